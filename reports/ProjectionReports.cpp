/*
 * Builds the three projection layouts as plain data. Each sets the width and margins in twips
 * (1440 to the inch), a report header with logo and title, a page header with the report's
 * question, and one tall detail band whose captions, bound value boxes, rules and notes sit at
 * fixed twip offsets. The helpers here fix the line height, value-box width and pictures, so the
 * value columns line up the same way in every report. Nothing is drawn; the returned ReportLayout
 * values are what the catalog's builders hand out.
 */
#include "reports/ProjectionReports.h"

#include "reports/ReportItems.h"

#include <Qt>

using namespace report_items;

namespace
{

// 240 twips is a sixth of an inch, room for a 9-point line (180 twips) with leading; the rows
// below sit 288 apart.
constexpr int kLine = 240; // height of a line of text
// Width of a value box: a century at the highest rate grows the largest balance to tens of
// trillions, "$33,293,704,153,677.80", which prints whole in 9-point bold with room to spare.
// The boxes keep their left edges and reach to the right, where the page has room.
constexpr int kValueW = 2160;
// Width of a number of years inside a line of text: room for "100", the longest horizon.
constexpr int kYearsW = 336;

// The dollar pictures of the value boxes: the texts the pages wrote ("$1,000.00", "100.00",
// "52000") print alike.
const QString kCurrency = QStringLiteral("$#,##0.00");
// Years and ages use kWhole and rates use kRate; the dollar boxes use kCurrency.
const QString kWhole = QStringLiteral("0");
const QString kRate = QStringLiteral("0.00");

// The light grey rules divide the blocks of a report, and the mid grey rule sets the footnote
// apart in rptTotal.
const QColor kLightGrey(192, 192, 192);
const QColor kMidGrey(128, 128, 128);

// Names and captions here are ASCII C strings; Latin-1 turns each byte into one character.
QString n(const char *text)
{
    return QString::fromLatin1(text);
}

// The value column's box: right-aligned so every amount ends at the same edge, one line high, in
// the layout's font. The bold summary boxes are built with field() directly because they need
// their own font.
ReportItem value(const char *name, const char *fieldName, int left, int top, const QString &picture,
                 int width = kValueW)
{
    return field(n(name), n(fieldName), left, top, width, kLine, picture, std::nullopt,
                 Qt::AlignRight);
}

ReportItem text(const char *name, int left, int top, int width, const char *caption)
{
    return label(n(name), left, top, width, kLine, QString::fromLatin1(caption));
}

// A bound value set inside a line of text. Unlike value(), no alignment is given, and the caller
// chooses the width to fit the words around it.
ReportItem inlineField(const char *name, const char *fieldName, int left, int top, int width,
                       const QString &picture)
{
    return field(n(name), n(fieldName), left, top, width, kLine, picture);
}

// A number of years inside a line of text and the words after it, which begin where the
// number's box ends, so that they keep clear of "100" printed in it.
QList<ReportItem> yearsThen(const QString &name, int left, int top, const QString &wordsName,
                            int wordsWidth, const QString &words)
{
    // For example, a number at left 864 fills 864 to 1200, so the words start at 1200.
    return {field(name, n("Year"), left, top, kYearsW, kLine, kWhole),
            label(wordsName, left + kYearsW, top, wordsWidth, kLine, words)};
}

// The pay frequency between "Deferred Amount (" and ")": a point smaller than the line, so the
// longest name ("Semi-Monthly") fits its box, and standing on the line's baseline rather than
// hanging from its top. Arial's ascent is 0.905 and its descent 0.212 of the size: the 9-point
// line's baseline lies 163 twips below its top, and an 8-point text whose foot rests 197 below
// the top stands on it.
ReportItem payCycle(int left, int top)
{
    // The box is 1008 wide. In rptFuture the closing ")" label starts at 3456 = 2448 + 1008, and
    // in rptTotal at x + 2592 = x + 1584 + 1008, right where this box ends.
    return field(n("txtPaycycle"), n("paycycle"), left, top, 1008, 197, QString(), arial(8),
                 Qt::AlignLeft | Qt::AlignBottom);
}

// Page headers: the question the report answers.
const FontSpec kHeading = arial(11.25, true, true);
// The notes at the foot of the projection reports.
const FontSpec kNote = arial(8);
// The two-line footnote where its lines stand closer than a line of body text.
const FontSpec kSmallNote = arial(7.5);

} // namespace

// The future table: one detail band of 6030 twips per record. Each input row pairs a caption at
// 864 with a value box at 7056, and the rows run 288 apart from 576.
ReportLayout rptFuture()
{
    ReportLayout layout;
    layout.name = QStringLiteral("rptFuture");
    layout.caption = QStringLiteral("Future Report");
    layout.command = QStringLiteral("CurrentReport");
    layout.width = 10305;
    layout.marginLeft = 720;
    layout.marginRight = 720;
    layout.marginTop = 720;
    layout.marginBottom = 720;
    layout.font = arial(9);

    layout.bands << ReportBand{BandKind::ReportHeader, 1710, {logo(864, 60), title(3600, 432)}};
    layout.bands << ReportBand{
        BandKind::PageHeader,
        390,
        {label(n("Label5"), 864, 144, 8340, kLine,
               QStringLiteral("How Will My 457 and/or 401(k) Velmont Look in the Future?"),
               kHeading)}};

    // The box at 7056 plus kValueW of 2160 reaches 9216.
    constexpr int v = 7056; // the value column
    QList<ReportItem> d;
    d << text("Label1", 864, 576, 1728, "Deferred Amount (") << payCycle(2448, 576)
      << text("Label19", 3456, 576, 285, ")") << value("txtEachpay", "eachpay", v, 576, kCurrency);
    d << text("Label2", 864, 864, 3600, "Year(s) until separation from City service")
      << value("txtYear", "Year", v, 864, kWhole);
    d << text("Label3", 864, 1152, 3600, "At Age") << value("txtAge", "age", v, 1152, kWhole);
    d << text("Label4", 864, 1440, 5184, "Assumed Annual Rate of Return for the Future*")
      << value("txtRate", "Rate", v, 1440, kRate);
    // The grey rules span 288 to 9504; Line3 below, at 864 by 8640, ends at the same 9504.
    d << rule(n("Line1"), 288, 1728, 9216, kLightGrey);

    d << text("Label6", 864, 2016, 3015, "Existing Savings")
      << value("txtCurrent", "current", v, 2016, kCurrency);
    // The growth line: the years box fills 864 to 1200, its words run to 2910, and the rate starts
    // at 2990.
    d << yearsThen(n("Text2"), 864, 2304, n("Label7"), 1710, n("year(s) of growth at "))
      << inlineField("txtRate1", "Rate", 2990, 2304, 1005, kRate)
      << value("txtsavingGrowth", "savinggrowth", v, 2304, kCurrency);
    // The caption fills 864 to 3484 and the year count begins at 3500, just after it.
    d << text("Label8", 864, 2592, 2620, "Value of existing savings after ")
      << yearsThen(n("txtYear2"), 3500, 2592, n("Label9"), 1440, n("year(s)"))
      << value("txtSave", "fsave", v, 2592, kCurrency);
    d << rule(n("Line2"), 288, 2880, 9216, kLightGrey);

    // Here the years are an inline field 380 wide rather than a yearsThen box, and "year(s)"
    // begins at 3280.
    d << text("Label10", 864, 3312, 2060, "Contributions over next ")
      << inlineField("Text1", "Year", 2940, 3312, 380, kWhole)
      << text("Label11", 3280, 3312, 1440, "year(s)")
      << value("txtPayval", "payval", v, 3312, kCurrency);
    d << yearsThen(n("Text5"), 864, 3600, n("Label12"), 1740, n("year(s) of growth at "))
      << inlineField("Text3", "Rate", 2990, 3600, 864, kRate)
      << value("Text4", "contrigrowth", v, 3600, kCurrency);
    d << text("Label13", 864, 3888, 2360, "Value of contributions after ")
      << yearsThen(n("Text6"), 3260, 3888, n("Label14"), 1440, n("year(s)"))
      << value("txtFcont", "fcont", v, 3888, kCurrency);
    d << rule(n("Line3"), 864, 4608, 8640);

    // The summary row is bold throughout, including its value box.
    d << label(n("Label15"), 864, 4896, 1155, kLine, QStringLiteral("Summary"), arial(9, true))
      << label(n("Label16"), 3456, 4896, 2445, kLine, QStringLiteral("Total Account Value"),
               arial(9, true))
      << field(n("txtfValue"), n("fvalue"), v, 4896, kValueW, kLine, kCurrency, arial(9, true),
               Qt::AlignRight);
    // This footnote's two lines stand at 5472 and 5760, 288 apart, against 172 apart in
    // rptdFuture.
    d << ratesFootnote(864, 5472, 864, 5760, 8505, kLine, kNote);
    layout.bands << ReportBand{BandKind::Detail, 6030, d};

    QList<ReportItem> foot = projectionNotes(864, 288, 2592, 6615, 7050, kNote);
    foot.first().font = arial(8, true); // "Please Note"
    // The notes sit in the page footer, so they print at the foot of every page, in a band 4875
    // twips high.
    layout.bands << ReportBand{BandKind::PageFooter, 4875, foot};
    // A 45-twip report footer holds no items and only adds a sliver after the last record.
    layout.bands << ReportBand{BandKind::ReportFooter, 45, {}};
    return layout;
}

// The catch-up report: the projection, the three-year deduction schedule and the notes all share
// one detail band. The page footer and report footer are 0 high, so they print nothing.
ReportLayout rptdFuture()
{
    ReportLayout layout;
    layout.name = QStringLiteral("rptdFuture");
    layout.caption = QStringLiteral("ZOR Future Report");
    layout.command = QStringLiteral("zorFuture");
    layout.width = 10305;
    layout.marginLeft = 720;
    layout.marginRight = 720;
    // Header, page header and detail fill most of a Letter page.
    layout.marginTop = 360;
    layout.marginBottom = 360;
    layout.font = arial(9);
    const FontSpec head = arial(9, true);

    layout.bands << ReportBand{BandKind::ReportHeader, 1935, {logo(576, 144), title(3168, 576)}};
    layout.bands << ReportBand{
        BandKind::PageHeader,
        510,
        {label(n("lblSubTitle"), 720, 144, 8640, kLine,
               QStringLiteral(" How Will My Zorvance (ZOR) Account Look In The Future?"),
               kHeading)}};

    constexpr int v = 6480; // the value column
    QList<ReportItem> d;
    // The catch-up projection.
    d << text("lblYears", 720, 288, 3456, "Years until separation from City service")
      << field(n("txtYear"), n("Year"), 4176, 288, kValueW, kLine, QString(), std::nullopt,
               Qt::AlignRight)
      << text("lblAge", 6480, 288, 864, "At Age")
      << value("txtAge", "age", 7344, 288, kWhole, 1440);
    d << text("lblRate", 720, 720, 5184, "Assumed Annual Rate of Return for the Future*")
      << value("txtRate", "Rate", v, 720, QString());
    d << text("lblContrib", 720, 1152, 2060, "Contributions over next ")
      << inlineField("txtYear1", "Year", 2796, 1152, 380, kWhole)
      << text("lblContribYears", 3136, 1152, 1440, "year(s)")
      << value("txtdcont", "dcont", v, 1152, kCurrency);
    d << yearsThen(n("txtYear2"), 720, 1584, n("lblGrowth"), 1740, n("year(s) of growth at "))
      << inlineField("txtRate1", "Rate", 2846, 1584, 864, kRate)
      << value("txtdContriGrowth", "dContriGrowth", v, 1584, kCurrency);
    d << text("lblValue", 720, 2016, 2360, "Value of contributions after ")
      << yearsThen(n("txtYear3"), 3116, 2016, n("lblValueYears"), 1440, n("year(s)"))
      << value("txtdvalue", "dvalue", v, 2016, kCurrency);
    // The footnote's lines stand 172 apart: a smaller font.
    d << ratesFootnote(720, 2448, 864, 2620, 8505, 172, kSmallNote);

    // The deduction schedule, as the schedule report prints it.
    d << label(n("lblpaydate"), 720, 3312, 2310, kLine, QStringLiteral("First deduction date:"),
               head)
      << inlineField("txtPaydate", "paydate", 3024, 3312, 1875, QString());
    // The schedule grid's frame spans 3744 to 6768. The uprights split the columns at 2016, 4320
    // and 7920. Line8 at 6192 starts at 4464, under the header row, and also ends at 6768.
    d << box(n("Shape1"), 720, 3744, 9216, 3024);
    d << upright(n("Line2"), 2016, 3744, 3024) << upright(n("Line3"), 4320, 3744, 3024)
      << upright(n("Line4"), 7920, 3744, 3024) << upright(n("Line8"), 6192, 4464, 2304);
    // The rules at 4464, 5184 and 6048 close the header row and each year row; the year rows'
    // items begin at 4608, 5472 and 6192.
    d << rule(n("Line5"), 720, 4464, 9216) << rule(n("Line6"), 720, 5184, 9216)
      << rule(n("Line7"), 720, 6048, 9216);
    ReportItem perYear = label(n("lblNumPerYear"), 2304, 3888, 1875, 570,
                               QStringLiteral("Number of deductions per year"), head);
    ReportItem totalEach = label(n("lblTotalEach"), 8064, 3888, 1740, 570,
                                 QStringLiteral("Total deduction amount for the year"), head);
    // Both long headings wrap inside labels 570 high, room for two lines of 240.
    perYear.wordWrap = totalEach.wordWrap = true;
    d << label(n("lblyear"), 1152, 3888, 870, kLine, QStringLiteral("Year"), head) << perYear
      << label(n("lblEach"), 4608, 3888, 2295, kLine, QStringLiteral("Each deduction amount"), head)
      << totalEach;
    const int tops[] = {4608, 5472, 6192};
    // Row k binds the fields with suffix k. For k = 2: yr2, payno2, numpayd2 and eachpay2 at 5472;
    // numpayd2l and eachpay2l 288 lower at 5760; and yrpay2 in the last column.
    for (int i = 0; i < 3; ++i) {
        const QString k = QString::number(i + 1);
        const int top = tops[i];
        d << field(QStringLiteral("txtyr") + k, QStringLiteral("yr") + k, 1152, top, 864, kLine,
                   QString());
        d << field(QStringLiteral("txtpayno") + k, QStringLiteral("payno") + k, 2304, top, 1440,
                   kLine, QString());
        d << field(QStringLiteral("txtnumpayd") + k, QStringLiteral("numpayd") + k, 4608, top, 1440,
                   kLine, QString());
        d << field(QStringLiteral("txteachpay") + k, QStringLiteral("eachpay") + k, 6336, top, 1440,
                   kLine, QString());
        d << field(QStringLiteral("txtnumpayd") + k + u'l', QStringLiteral("numpayd") + k + u'l',
                   4608, top + 288, 1440, kLine, QString());
        d << field(QStringLiteral("txteachpay") + k + u'l', QStringLiteral("eachpay") + k + u'l',
                   6336, top + 288, 1440, kLine, QString());
        // Centred in the last column.
        d << field(QStringLiteral("txtyrpay") + k, QStringLiteral("yrpay") + k, 7920, top, 2016,
                   kLine, kCurrency, std::nullopt, Qt::AlignHCenter);
    }
    // The total is centred on 8928, the same point as the yearly totals above: 8208 + 1440/2 =
    // 7920 + 2016/2.
    d << label(n("lblTotal"), 1152, 6912, 720, kLine, QStringLiteral("Total"), head)
      << inlineField("txtpaynototal", "paynototal", 2304, 6912, 1440, QString())
      << field(n("txtyrpaytotal"), n("yrpaytotal"), 8208, 6912, 1440, kLine, kCurrency,
               std::nullopt, Qt::AlignHCenter);

    // The 457 limit of each schedule year.
    d << label(n("lblnote"), 1152, 7344, 570, kLine, QStringLiteral("Note"), head)
      << text("lblnote1", 1872, 7344, 5190,
              "The maximum contribution to ZOR for the 457 plan is as follows:");
    d << text("lblyear0", 1872, 7632, 1005, "Year")
      << text("lblamount", 1872, 7920, 1005, "Amount");
    // The limit table binds yr1 to yr3 again, under item names txtyear1l to txtyear3l that differ
    // from the schedule's txtyr1 to txtyr3.
    const int lefts[] = {3600, 5472, 7344};
    for (int i = 0; i < 3; ++i) {
        const QString k = QString::number(i + 1);
        d << field(QStringLiteral("txtyear") + k + u'l', QStringLiteral("yr") + k, lefts[i], 7632,
                   1440, kLine, QString());
        d << field(QStringLiteral("txtgoal") + k, QStringLiteral("yrgoal") + k, lefts[i], 7920,
                   1440, kLine, kCurrency);
    }

    // The notes start at 8640, inside the detail band rather than a footer.
    QList<ReportItem> notes = projectionNotes(1152, 8640, 2448, 7050, 7050, kNote);
    notes.first().font = arial(8, true); // "Please Note"
    d << notes;
    // 12555 twips of detail plus the 1935 header, the 510 page header and the two 360 margins make
    // 15720 twips. That is just under the 15840 twips of an 11-inch page.
    layout.bands << ReportBand{BandKind::Detail, 12555, d};
    layout.bands << ReportBand{BandKind::PageFooter, 0, {}};
    layout.bands << ReportBand{BandKind::ReportFooter, 0, {}};
    return layout;
}

// The total report stacks the blocks that rptFuture and rptdFuture print separately: existing
// savings, regular contributions and catch-up contributions. A bold total and the notes follow
// them.
ReportLayout rptTotal()
{
    ReportLayout layout;
    layout.name = QStringLiteral("rptTotal");
    layout.caption = QStringLiteral("Total Account Value Report");
    layout.command = QStringLiteral("CurrentReport");
    layout.width = 10305;
    layout.marginLeft = 720;
    layout.marginRight = 720;
    layout.marginTop = 720;
    layout.marginBottom = 720;
    layout.font = arial(9);

    layout.bands << ReportBand{BandKind::ReportHeader, 2385, {logo(1152, 144), title(3744, 576)}};
    layout.bands << ReportBand{BandKind::PageHeader,
                               885,
                               {label(n("lblSubTitle"), 1152, 144, 8064, kLine,
                                      QStringLiteral("How Will My Velmont Account Look In The "
                                                     "Future?"),
                                      kHeading)}};

    constexpr int x = 1152; // the captions
    constexpr int v = 7344; // the value column
    QList<ReportItem> d;
    d << text("Label1", x, 144, 1728, "Deferred Amount (") << payCycle(x + 1584, 144)
      << text("Label19", x + 2592, 144, 285, ")")
      << value("txtEachpay", "eachpay", v, 144, kCurrency);
    d << text("Label2", x, 432, 3600, "Year(s) until separation from City service")
      << value("txtYear", "Year", v, 432, kWhole);
    d << text("Label3", x, 720, 3600, "At Age") << value("txtAge", "age", v, 720, kWhole);
    d << text("Label4", x, 1008, 5184, "Assumed Annual Rate of Return for the Future*")
      << value("txtRate", "Rate", v, 1008, kRate);
    d << rule(n("Line1"), 576, 1296, 9216, kLightGrey);

    // Three blocks: the existing savings, the regular contributions, the catch-up contributions.
    struct Block {
        const char *suffix;
        int top;
        const char *paid, *growth, *worth;
        bool savings;
    };
    const Block blocks[] = {
        {"s", 1584, "current", "savinggrowth", "fsave", true},
        {"c", 2880, "payval", "contrigrowth", "fcont", false},
        {"z", 4176, "dcont", "dContriGrowth", "dvalue", false},
    };
    for (const Block &b : blocks) {
        const QString s = QString::fromLatin1(b.suffix);
        const int t1 = b.top, t2 = b.top + 288, t3 = b.top + 576;
        if (b.savings) {
            d << label(QStringLiteral("lblExisting"), x, t1, 3015, kLine,
                       QStringLiteral("Existing Savings"));
        } else {
            d << label(QStringLiteral("lblOver_") + s, x, t1, 2060, kLine,
                       QStringLiteral("Contributions over next "))
              << field(QStringLiteral("txtYearOver_") + s, n("Year"), x + 2076, t1, 380, kLine,
                       kWhole)
              << label(QStringLiteral("lblOverYears_") + s, x + 2416, t1, 1440, kLine,
                       QStringLiteral("year(s)"));
        }
        // Each value item is named "txt_" plus its field, for example txt_fsave.
        d << field(QStringLiteral("txt_") + n(b.paid), n(b.paid), v, t1, kValueW, kLine, kCurrency,
                   std::nullopt, Qt::AlignRight);
        d << yearsThen(QStringLiteral("txtYearGrowth_") + s, x, t2,
                       QStringLiteral("lblGrowth_") + s, 1740,
                       QStringLiteral("year(s) of growth at "))
          << field(QStringLiteral("txtRateGrowth_") + s, n("Rate"), x + 2126, t2, 864, kLine, kRate)
          << field(QStringLiteral("txt_") + n(b.growth), n(b.growth), v, t2, kValueW, kLine,
                   kCurrency, std::nullopt, Qt::AlignRight);
        const QString after = b.savings ? QStringLiteral("Value of existing savings after ")
                                        : QStringLiteral("Value of contributions after ");
        // The year count starts where the caption ends, and the caption's width is cut to that
        // point. For savings it starts at x + 2636 = 3788; the shorter contributions caption gives
        // x + 2396.
        const int yearLeft = b.savings ? x + 2636 : x + 2396;
        d << label(QStringLiteral("lblAfter_") + s, x, t3, yearLeft - x, kLine, after)
          << yearsThen(QStringLiteral("txtYearAfter_") + s, yearLeft, t3,
                       QStringLiteral("lblAfterYears_") + s, 1440, QStringLiteral("year(s)"))
          << field(QStringLiteral("txt_") + n(b.worth), n(b.worth), v, t3, kValueW, kLine,
                   kCurrency, std::nullopt, Qt::AlignRight);
    }
    // Block s ends with its row at 2160 and block c starts at 2880, so the rule at 2448 falls
    // between them. The rule at 4032 falls between 3456 and 4176.
    d << rule(n("Line2"), 576, 2448, 9216, kLightGrey)
      << rule(n("Line3"), 576, 4032, 9216, kLightGrey);
    // The rule over the summary reaches the right edge of the value column.
    d << rule(n("Line4"), x, 5184, v + kValueW - x);

    d << label(n("lblSummary"), x, 5328, 1155, kLine, QStringLiteral("Summary"), arial(9, true))
      << label(n("lblTotalValue"), 4896, 5328, 2445, kLine, QStringLiteral("Total Account Value"),
               arial(9, true))
      << field(n("txttotal"), n("total"), v, 5328, kValueW, kLine, kCurrency, arial(9, true),
               Qt::AlignRight);
    // A mid grey rule sets the footnote apart from the summary above it.
    d << rule(n("Line5"), 576, 5760, 9216, kMidGrey);
    d << ratesFootnote(x, 5904, x + 144, 6192, 8505, kLine, kNote);

    QList<ReportItem> notes = projectionNotes(x, 7200, 2448, 7050, 7050, kNote);
    notes.first().font = arial(8, true); // "Please Note"
    d << notes;
    layout.bands << ReportBand{BandKind::Detail, 10890, d};
    layout.bands << ReportBand{BandKind::PageFooter, 0, {}};
    layout.bands << ReportBand{BandKind::ReportFooter, 0, {}};
    return layout;
}
