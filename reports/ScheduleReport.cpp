/*
 * Builds the layout of rptZorSche, which is fed by the zorReport command. It has a report header
 * with the logo and title, a page header with a subtitle over a rule, and one detail band per
 * record. That band holds a three-year contribution schedule table, its totals and the yearly 457
 * limits. Each detail field reads a record field whose name joins a stem to the year number 1 to
 * 3, and the renderer throws ReportError for any such field a record lacks. The page footer and
 * report footer carry no items.
 */
#include "reports/ScheduleReport.h"

#include "reports/ReportItems.h"

using namespace report_items;

namespace
{

// All one-line texts use this height; the two wrapped column heads use 570 instead.
constexpr int kLine = 240; // height of a line of text

// The year totals are stored as plain numbers; the report shows them as money.
const QString kCurrency = QStringLiteral("$#,##0.00");

QString n(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

ReportLayout rptZorSche()
{
    const FontSpec body = arial(9);
    const FontSpec head = arial(9, true);

    ReportLayout layout;
    layout.name = QStringLiteral("rptZorSche");
    layout.caption = QStringLiteral("ZOR Schedule");
    layout.command = QStringLiteral("zorReport");
    // Margins of 720 are half an inch; the renderer adds marginLeft to every item's left and
    // starts the first band at marginTop.
    layout.width = 10485;
    layout.marginLeft = 720;
    layout.marginRight = 720;
    layout.marginTop = 720;
    layout.marginBottom = 720;
    layout.font = body;

    // Section4: the logo and the plan's name, once.
    layout.bands << ReportBand{BandKind::ReportHeader, 2010, {logo(1008, 288), title(3600, 720)}};

    // Section2: the subtitle over a rule.
    layout.bands << ReportBand{
        BandKind::PageHeader,
        705,
        {label(n("lblSubTitle"), 576, 288, 2880, kLine, QStringLiteral("ZOR Contribution Schedule"),
               arial(9.75, true, true)),
         rule(n("Line1"), 576, 576, 9504)}};

    // Section1: the schedule.
    QList<ReportItem> d;
    d << label(n("lblpaydate"), 576, 288, 2310, kLine, QStringLiteral("First deduction date:"),
               head);
    d << field(n("txtPaydate"), n("paydate"), 3024, 288, 1875, kLine, QString());

    // The table's frame and rules.
    d << box(n("Shape1"), 576, 720, 9504, 3312);
    d << upright(n("Line2"), 2016, 720, 3315) << upright(n("Line3"), 4464, 720, 3315)
      << upright(n("Line4"), 8064, 720, 3315);
    d << upright(n("Line8"), 6336, 1440, 2580);
    d << rule(n("Line5"), 576, 1440, 9504) << rule(n("Line6"), 576, 2304, 9504)
      << rule(n("Line7"), 576, 3168, 9504);

    // Column heads; the two long ones break over two lines.
    d << label(n("lblyear"), 720, 864, 870, kLine, QStringLiteral("Year"), head);
    ReportItem perYear = label(n("lblNumPerYear"), 2448, 864, 1875, 570,
                               QStringLiteral("Number of deductions per year"), head);
    // The last column runs from Line4 to the frame's right edge (8064 to 10080): its head keeps
    // clear of both rules.
    ReportItem totalEach = label(n("lblTotalEach"), 8208, 864, 1728, 570,
                                 QStringLiteral("Total deduction amount for the year"), head);
    // Both wrapped heads are 570 tall, enough for two lines of 240.
    perYear.wordWrap = totalEach.wordWrap = true;
    d << perYear;
    d << label(n("lblEach"), 5184, 864, 2295, kLine, QStringLiteral("Each deduction amount"), head);
    d << totalEach;

    // One row per schedule year, the cut last deduction on the line below.
    struct Row {
        int top;
        const char *year, *count, *numbers, *amount, *total;
        const char *cutNumbers, *cutAmount;
    };
    const Row rows[] = {
        {1728, "txtYear1", "txtPayNo1", "txtnumpayd1", "txteachpay1", "txtyrpay1", "txtnumoayd1l",
         "txteachpay1l"},
        {2592, "Text2", "txtPayNo2", "txtnumpayd2", "txteachpay2", "txtyrpay2", "txtnumpayd2l",
         "txteachpay2l"},
        {3456, "Text3", "Text5", "txtnumpayd3", "txteachpay3", "txtyrpay3", "txtnumoayd3l",
         "txteachpay3l"},
    };
    for (int i = 0; i < 3; ++i) {
        const Row &r = rows[i];
        const QString k = QString::number(i + 1);
        d << field(n(r.year), QStringLiteral("yr") + k, 720, r.top, 1005, kLine, QString());
        d << field(n(r.count), QStringLiteral("payno") + k, 2448, r.top, 1440, kLine, QString());
        d << field(n(r.numbers), QStringLiteral("numpayd") + k, 4896, r.top, 1440, kLine,
                   QString());
        d << field(n(r.amount), QStringLiteral("eachpay") + k, 6480, r.top, 1440, kLine, QString());
        // Only the year totals take the currency picture. The other fields have an empty picture,
        // so numbers print in the general form and text prints as stored.
        d << field(n(r.total), QStringLiteral("yrpay") + k, 8352, r.top, 1440, kLine, kCurrency);
        d << field(n(r.cutNumbers), QStringLiteral("numpayd") + k + u'l', 4896, r.top + 288, 1440,
                   kLine, QString());
        d << field(n(r.cutAmount), QStringLiteral("eachpay") + k + u'l', 6480, r.top + 288, 1440,
                   kLine, QString());
    }

    // Totals.
    d << label(n("lblTotal"), 720, 4320, 720, kLine, QStringLiteral("Total"), head);
    // The grand totals have no picture, so they print like the other plain fields.
    d << field(n("txt"), n("paynototal"), 2448, 4320, 1440, kLine, QString());
    d << field(n("Text1"), n("yrpaytotal"), 8496, 4320, 1584, 288, QString());

    // The 457 limit of each schedule year.
    d << label(n("lblnote"), 720, 4896, 570, kLine, QStringLiteral("Note"), head);
    d << label(n("lblnote1"), 1440, 4896, 5190, kLine,
               QStringLiteral("The maximum contribution to ZOR for the 457 plan is as follows:"));
    d << label(n("lblyear0"), 1440, 5184, 1005, kLine, QStringLiteral("Year"));
    d << label(n("lblamount"), 1440, 5472, 1005, kLine, QStringLiteral("Amount"));
    const int lefts[] = {3168, 5040, 6912};
    const char *years[] = {"txtYear1l", "txtyear2l", "txtyear3l"};
    const char *goals[] = {"txtgoal1", "txtgoal2", "txtgoal3"};
    // The year fields yr1 to yr3 are read again here, so each limit sits under the year it belongs
    // to.
    for (int i = 0; i < 3; ++i) {
        const QString k = QString::number(i + 1);
        d << field(n(years[i]), QStringLiteral("yr") + k, lefts[i], 5184, 1440, kLine, QString());
        d << field(n(goals[i]), QStringLiteral("yrgoal") + k, lefts[i], 5472, 1440, kLine,
                   QString());
    }
    // The height of 6225 leaves room below the lowest items, which end at 5472 + 240 = 5712.
    layout.bands << ReportBand{BandKind::Detail, 6225, d};

    // Section3x and Section5: nothing to print.
    layout.bands << ReportBand{BandKind::PageFooter, 0, {}};
    // The renderer places this empty footer only while 180 twips still fit above the page foot, so
    // it never forces a page of its own.
    layout.bands << ReportBand{BandKind::ReportFooter, 180, {}};
    return layout;
}
