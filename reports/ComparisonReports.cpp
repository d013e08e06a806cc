/*
 * Lays out the two paycheck comparison reports as bands of positioned report items, measured in
 * twips. detailItems builds the detail band both reports share from a Rows value. Each helper
 * takes its left from a column constant plus Rows::dx and its top from the row's field. It names
 * its item after the lowercased data field, with "_p" or "_c" for the projected or current column.
 * rptCur and RptDCur each fill their own Rows, only the second sets catchup, and each places the
 * pleaseNote disclaimer in a footer band.
 */
#include "reports/ComparisonReports.h"

#include "reports/ReportItems.h"

#include <Qt>

using namespace report_items;

namespace
{

// Both comparison reports print the same detail; the catch-up one stands 144 twips further
// right, has its own row tops, a catch-up row and takes its projected results from the
// catch-up run's fields.
struct Rows {
    // Only the helpers and the subtitle items add dx; the FICA marks, the ZOR note and the note
    // line sit at fixed lefts whatever dx is.
    int dx = 0; // shift of every left position
    int subtitle = 0, headings = 0, gross = 0, pension = 0, commute = 0, flex = 0;
    // zor stays -1 in the plain report and is read only when catchup is set, as is zorNote below.
    int vel = 0, k401 = 0, b403 = 0, zor = -1, rule1 = 0;
    int adjusted = 0, tax = 0, fica = 0, other = 0, roth457 = 0, roth401k = 0, rule2 = 0;
    int net = 0, zorNote = -1, note = 0;
    // When set, detailItems adds the ZOR row and its note and splits the FICA mark in two. It also
    // takes projected gross, tax and net and current tax and net from the fields ending in "1".
    bool catchup = false;
};

constexpr int kCaptionLeft = 432;
constexpr int kPlanLeft = 2880;
constexpr int kProjectedLeft = 4176;
constexpr int kCurrentLeft = 7200;
constexpr int kValueWidth = 1440;
constexpr int kRowHeight = 285;
// 2880 − 432 + 144 = 2592, so a caption at 432 ends at 3024, where the plain report's FICA mark
// starts; shifted by dx 144 it ends at 3168, where the catch-up marks start.
constexpr int kCaptionWidth = kPlanLeft - kCaptionLeft + 144; // up to the FICA row's mark
// 4176 − 2880 = 1296, so a plan name ends exactly where the projected column begins.
constexpr int kPlanWidth = kProjectedLeft - kPlanLeft;
constexpr int kHeadingWidth = 2016;
// The FICA note takes three lines of 9.75 pt bold in its width.
constexpr int kNoteHeight = 690;
// "(" value "%)" beside a plan's amount, offsets from the column's left. The closing "%)"
// stands clear of the value's right edge (1584 + 380) in both columns.
constexpr int kOpenOffset = 1440, kPercentOffset = 1584;
// From a column's left, the group runs from "(" at 1440 to the end of "%)" at 2280. In the
// projected column that is 4176 + 2280 = 6456 plus dx, short of the current column at 7200 plus
// dx.
constexpr int kCloseOffsetProjected = 1980, kCloseOffsetCurrent = 1980;
constexpr int kOpenWidth = 144, kPercentWidth = 380, kCloseWidth = 300;

const FontSpec kBody = arial(9);
const FontSpec kCaption = arial(9, true);

// The disclaimer block: "Please Note:" and the three notes, word for word.
QList<ReportItem> pleaseNote(int labelLeft, int labelTop, int notesLeft, int top1, int top2,
                             int top3)
{
    // Every size is fixed and only positions are passed, so each report can put the block in a
    // different band: rptCur in its report footer, RptDCur in its page footer.
    QList<ReportItem> items;
    items << label(QStringLiteral("lblPleaseNote"), labelLeft, labelTop, 1290, 240,
                   QStringLiteral("Please Note:"), std::nullopt);
    ReportItem n1 = label(
        QStringLiteral("lblNote1"), notesLeft, top1, 6912, 720,
        QStringLiteral("The projections made on this sheet are only estimates of tax information "
                       "and should not be assumed to be tax advice. Be sure to consult a tax "
                       "advisor to determine the appropriate tax advice for your financial "
                       "situation."),
        std::nullopt);
    ReportItem n2 = label(
        QStringLiteral("lblNote2"), notesLeft, top2, 6900, 435,
        QStringLiteral("This worksheet is not intended nor shall it in any way be construed as a "
                       "guarantee of rate of return, account value or tax treatment."),
        std::nullopt);
    ReportItem n3 = label(
        QStringLiteral("lblNote3"), notesLeft, top3, 6765, 435,
        QStringLiteral("Any changes made in your deferral percentage on this software program are "
                       "for illustrative purposes only and will not affect your account. "),
        std::nullopt);
    // All three wrap, so their text stays inside the fixed widths and heights instead of running
    // on one line.
    for (ReportItem *n : {&n1, &n2, &n3})
        n->wordWrap = true;
    items << n1 << n2 << n3;
    return items;
}

// One money value in a column: `side` is "p" (projected) or "c" (current).
ReportItem money(const Rows &r, const QString &side, const QString &fieldName, int top,
                 const QString &picture = QStringLiteral("#,##0.00"))
{
    // Any side other than "p" falls to the current column. E.g. "GROSS" with "p" gives the item
    // "gross_p" at 4176 + dx, 1440 wide, right-aligned with the default picture "#,##0.00".
    const int left = (side == u"p" ? kProjectedLeft : kCurrentLeft) + r.dx;
    return field(fieldName.toLower() + u'_' + side, fieldName, left, top, kValueWidth, kRowHeight,
                 picture, kBody, Qt::AlignRight);
}

// A plan's percentage beside its amount: "(" value "%)".
QList<ReportItem> percent(const Rows &r, const QString &side, const QString &fieldName, int top)
{
    // The three items share the top and are named after base. For VELRATE1 in the projected column
    // they are "velrate1_p_open", "velrate1_p" and "velrate1_p_close", with the value shown with
    // the picture "0.0".
    const bool projected = side == u"p";
    const int left = (projected ? kProjectedLeft : kCurrentLeft) + r.dx;
    const int closeOffset = projected ? kCloseOffsetProjected : kCloseOffsetCurrent;
    const QString base = fieldName.toLower() + u'_' + side;
    return {label(base + QStringLiteral("_open"), left + kOpenOffset, top, kOpenWidth, kRowHeight,
                  QStringLiteral("("), kBody),
            field(base, fieldName, left + kPercentOffset, top, kPercentWidth, kRowHeight,
                  QStringLiteral("0.0"), kBody, Qt::AlignRight),
            label(base + QStringLiteral("_close"), left + closeOffset, top, kCloseWidth, kRowHeight,
                  QStringLiteral("%)"), kBody)};
}

// Captions run from 432 + dx over kCaptionWidth; planName below puts its text between the captions
// and the projected values.
ReportItem caption(const Rows &r, const QString &name, int top, const QString &text)
{
    return label(name, kCaptionLeft + r.dx, top, kCaptionWidth, kRowHeight, text, kCaption);
}

ReportItem planName(const Rows &r, const QString &name, int top, const QString &text)
{
    return label(name, kPlanLeft + r.dx, top, kPlanWidth, kRowHeight, text, kBody);
}

// A plan row: the amount and its percentage in both columns.
QList<ReportItem> planRow(const Rows &r, int top, const QString &amtProjected,
                          const QString &rateProjected, const QString &amtCurrent,
                          const QString &rateCurrent)
{
    // Projected amount and percent come first, then current; the 403(b) row calls money directly
    // and so shows no percentages.
    QList<ReportItem> items;
    items << money(r, QStringLiteral("p"), amtProjected, top);
    items << percent(r, QStringLiteral("p"), rateProjected, top);
    items << money(r, QStringLiteral("c"), amtCurrent, top);
    items << percent(r, QStringLiteral("c"), rateCurrent, top);
    return items;
}

// One rule under each value column, kValueWidth long.
QList<ReportItem> rules(const Rows &r, const QString &name, int top)
{
    return {rule(name + QStringLiteral("_p"), kProjectedLeft + r.dx, top, kValueWidth),
            rule(name + QStringLiteral("_c"), kCurrentLeft + r.dx, top, kValueWidth)};
}

// The items follow the page from top to bottom, and each row's top comes only from r, so a Rows
// field left at 0 puts that row at the band's top.
QList<ReportItem> detailItems(const Rows &r)
{
    const QString p = QStringLiteral("p"), c = QStringLiteral("c");
    const FontSpec subtitleFont = arial(11.25, true, true);
    const FontSpec headingFont = arial(9.75, true, true, true);
    const FontSpec noteFont = arial(9.75, true);
    QList<ReportItem> items;

    // The pay cycle is right-aligned and ends at 2448 + 1290 = 3738 plus dx, just before the
    // subtitle that starts at 3888 plus dx on the same top.
    items << field(QStringLiteral("paycycle"), QStringLiteral("PAYCYCLE"), 2448 + r.dx, r.subtitle,
                   1290, 240, QString(), subtitleFont, Qt::AlignRight);
    items << label(QStringLiteral("lblSubtitle"), 3888 + r.dx, r.subtitle, 4320, 285,
                   QStringLiteral("Paycheck Comparison Worksheet"), subtitleFont);
    items << label(QStringLiteral("lblProjected"), kProjectedLeft + r.dx, r.headings, kHeadingWidth,
                   285, QStringLiteral("Projected Paycheck"), headingFont);
    items << label(QStringLiteral("lblCurrent"), kCurrentLeft + r.dx, r.headings, kHeadingWidth,
                   285, QStringLiteral("Current Paycheck"), headingFont);

    items << caption(r, QStringLiteral("lblGross"), r.gross, QStringLiteral("Gross Income"));
    items << money(r, p, QStringLiteral("GROSS"), r.gross)
          << money(r, c, QStringLiteral("GROSS"), r.gross);
    items << caption(r, QStringLiteral("lblPension"), r.pension, QStringLiteral("Pension"));
    items << money(r, p, QStringLiteral("PENSION"), r.pension)
          << money(r, c, QStringLiteral("PENSION"), r.pension);
    items << caption(r, QStringLiteral("lblCommute"), r.commute, QStringLiteral("Commute Benefit"));
    items << money(r, p, QStringLiteral("COMMUTE"), r.commute)
          << money(r, c, QStringLiteral("COMMUTE"), r.commute);
    // The projected flexible spending prints without thousands separators.
    items << caption(r, QStringLiteral("lblFlex"), r.flex,
                     QStringLiteral("Flexible Spending Deductions"));
    items << money(r, p, QStringLiteral("FLEXAMT"), r.flex, QStringLiteral("0.00"))
          << money(r, c, QStringLiteral("FLEXAMT"), r.flex);

    items << caption(r, QStringLiteral("lblVel"), r.vel, QStringLiteral("VEL Deferral (pre-tax)"));
    items << planName(r, QStringLiteral("lbl457"), r.vel, QStringLiteral("457 Plan"));
    items << planRow(r, r.vel, QStringLiteral("VELAMT1"), QStringLiteral("VELRATE1"),
                     QStringLiteral("VELAMT"), QStringLiteral("VELRATE"));
    items << planName(r, QStringLiteral("lbl401k"), r.k401, QStringLiteral("401(k) Plan"));
    items << planRow(r, r.k401, QStringLiteral("401KAMT1"), QStringLiteral("401kRATE1"),
                     QStringLiteral("401kAMT"), QStringLiteral("401kRATE"));
    items << planName(r, QStringLiteral("lbl403b"), r.b403, QStringLiteral("403(b) Plan"));
    items << money(r, p, QStringLiteral("403BAMT"), r.b403)
          << money(r, c, QStringLiteral("403BAMT"), r.b403);

    // The ZOR row prints only in the projected column, with a dollar sign in its picture; its
    // label sits in the plan column in the caption font.
    if (r.catchup) {
        items << label(QStringLiteral("lblZor"), kPlanLeft + r.dx, r.zor, kPlanWidth, kRowHeight,
                       QStringLiteral("ZOR *"), kCaption);
        items << money(r, p, QStringLiteral("ZORAMT"), r.zor, QStringLiteral("$#,##0.00"));
    }
    items << rules(r, QStringLiteral("rule1"), r.rule1);

    // Only these five names change with catchup; adjusted gross, FICA and the other rows read the
    // same fields in both reports.
    const QString projGross = r.catchup ? QStringLiteral("NEWGROSS1") : QStringLiteral("NEWGROSS");
    const QString projTax = r.catchup ? QStringLiteral("NEWTAX1") : QStringLiteral("NEWTAX");
    const QString curTax = r.catchup ? QStringLiteral("OLDTAX1") : QStringLiteral("OLDTAX");
    const QString projNet = r.catchup ? QStringLiteral("NEWNET1") : QStringLiteral("NEWNET");
    const QString curNet = r.catchup ? QStringLiteral("OLDNET1") : QStringLiteral("OLDNET");

    items << caption(r, QStringLiteral("lblAdjusted"), r.adjusted,
                     QStringLiteral("Adjusted Gross Income"));
    items << money(r, p, projGross, r.adjusted)
          << money(r, c, QStringLiteral("ADJGROSS"), r.adjusted);
    items << caption(r, QStringLiteral("lblTax"), r.tax, QStringLiteral("Estimated Income Tax"));
    items << money(r, p, projTax, r.tax) << money(r, c, curTax, r.tax);

    items << caption(r, QStringLiteral("lblFica"), r.fica,
                     QStringLiteral("FICA & Medicare Deductions "));
    // The marks beside the FICA row print in the report's default font.
    if (r.catchup) {
        // The catch-up marks cover 3168 to 3290 and 3290 to 3434, the plain one 3024 to 3168; none
        // of these lefts adds dx.
        items << field(QStringLiteral("ficanote_row"), QStringLiteral("FICANOTE"), 3168, r.fica,
                       122, kRowHeight, QString(), std::nullopt);
        items << field(QStringLiteral("ficadnote_row"), QStringLiteral("ficadnote"), 3290, r.fica,
                       144, kRowHeight, QString(), std::nullopt);
    } else {
        items << field(QStringLiteral("ficanote_row"), QStringLiteral("FICANOTE"), 3024, r.fica,
                       144, kRowHeight, QString(), std::nullopt);
    }
    items << money(r, p, QStringLiteral("NEWFICA"), r.fica)
          << money(r, c, QStringLiteral("FICA_MED"), r.fica);
    items << caption(r, QStringLiteral("lblOther"), r.other, QStringLiteral("Other Deductions"));
    items << money(r, p, QStringLiteral("OTHER"), r.other)
          << money(r, c, QStringLiteral("OTHER"), r.other);

    items << caption(r, QStringLiteral("lblVelRoth"), r.roth457,
                     QStringLiteral("VEL Deferral (after-tax) "));
    items << planName(r, QStringLiteral("lblRoth457"), r.roth457, QStringLiteral("Roth 457 Plan"));
    items << planRow(r, r.roth457, QStringLiteral("ROTH457AMT1"), QStringLiteral("ROTH457RATE1"),
                     QStringLiteral("ROTH457AMT"), QStringLiteral("ROTH457RATE"));
    items << planName(r, QStringLiteral("lblRoth401k"), r.roth401k,
                      QStringLiteral("Roth 401k Plan"));
    items << planRow(r, r.roth401k, QStringLiteral("ROTHAMT1"), QStringLiteral("ROTHRATE1"),
                     QStringLiteral("ROTHAMT"), QStringLiteral("ROTHRATE"));
    items << rules(r, QStringLiteral("rule2"), r.rule2);

    items << caption(r, QStringLiteral("lblNet"), r.net, QStringLiteral("Net Pay"));
    items << money(r, p, projNet, r.net) << money(r, c, curNet, r.net);

    if (r.catchup)
        items << label(QStringLiteral("lblZorNote"), 576, r.zorNote, 8640, kRowHeight,
                       QStringLiteral("*  ZOR: Zorvance "), kBody);

    // The note line: the mark(s) and the FICA note, when it applies.
    ReportItem note;
    // Each mark ends where the next item starts, so the note text follows its marks. In the
    // catch-up report that is 576 + 104 = 680 and 680 + 184 = 864; in the plain one it is 432 +
    // 288 = 720.
    if (r.catchup) {
        items << field(QStringLiteral("ficanote_note"), QStringLiteral("FICANOTE"), 576, r.note,
                       104, kRowHeight, QString(), noteFont);
        items << field(QStringLiteral("ficadnote_note"), QStringLiteral("ficadnote"), 680, r.note,
                       184, kRowHeight, QString(), noteFont);
        note = field(QStringLiteral("note"), QStringLiteral("NOTE"), 864, r.note, 8340, kNoteHeight,
                     QString(), noteFont);
    } else {
        items << field(QStringLiteral("ficanote_note"), QStringLiteral("FICANOTE"), 432, r.note,
                       288, kRowHeight, QString(), noteFont);
        note = field(QStringLiteral("note"), QStringLiteral("NOTE"), 720, r.note, 8355, kNoteHeight,
                     QString(), noteFont);
    }
    // The note is kNoteHeight tall, and wrapping lets its text fill the three lines set aside for
    // it.
    note.wordWrap = true;
    items << note;
    return items;
}

} // namespace

// The plain comparison: logo and title print once in the report header, and the disclaimer once in
// the report footer after the detail.
ReportLayout rptCur()
{
    ReportLayout layout;
    layout.name = QStringLiteral("rptCur");
    layout.caption = QStringLiteral("ORMELL Current Report");
    layout.command = QStringLiteral("CurrentReport");
    layout.width = 10305;
    layout.marginLeft = 100;
    layout.marginRight = 105;
    layout.marginTop = 100;
    layout.marginBottom = 100;
    layout.font = arial(8.25);

    // Rows mostly step by 288, with wider gaps after the subtitle and headings; net sits only 144
    // below rule2. zor and zorNote keep -1 and are not used.
    Rows r;
    r.subtitle = 0;
    r.headings = 720;
    r.gross = 1152;
    r.pension = 1440;
    r.commute = 1728;
    r.flex = 2016;
    r.vel = 2304;
    r.k401 = 2592;
    r.b403 = 2880;
    r.rule1 = 3168;
    r.adjusted = 3456;
    r.tax = 3744;
    r.fica = 4032;
    r.other = 4320;
    r.roth457 = 4608;
    r.roth401k = 4896;
    r.rule2 = 5184;
    r.net = 5328;
    r.note = 6048;

    layout.bands << ReportBand{BandKind::ReportHeader, 1785, {logo(864, 144), title(3456, 576)}};
    layout.bands << ReportBand{BandKind::PageHeader, 0, {}};
    // 6906 leaves room for the note line at 6048 plus its 690 height, which ends at 6738.
    layout.bands << ReportBand{BandKind::Detail, 6906, detailItems(r)};
    layout.bands << ReportBand{BandKind::ReportFooter, 3294,
                               pleaseNote(432, 288, 2304, 288, 1152, 1728)};
    layout.bands << ReportBand{BandKind::PageFooter, 0, {}};
    return layout;
}

ReportLayout RptDCur()
{
    ReportLayout layout;
    layout.name = QStringLiteral("RptDCur");
    layout.caption = QStringLiteral("Current Sheet with ZOR");
    layout.command = QStringLiteral("CurrentReport");
    layout.width = 10305;
    layout.marginLeft = 105;
    layout.marginRight = 105;
    layout.marginTop = 1440;
    layout.marginBottom = 1440;
    layout.font = arial(8.25);

    // Through b403 every top sits 144 below rptCur's. The ZOR row then puts rule1 at 3744 and
    // adjusted gross at 4464, 720 below rule1 against 288 in rptCur.
    Rows r;
    r.catchup = true;
    r.dx = 144;
    r.subtitle = 144;
    r.headings = 864;
    r.gross = 1296;
    r.pension = 1584;
    r.commute = 1872;
    r.flex = 2160;
    r.vel = 2448;
    r.k401 = 2736;
    r.b403 = 3024;
    r.zor = 3312;
    r.rule1 = 3744;
    r.adjusted = 4464;
    r.tax = 4752;
    r.fica = 5040;
    r.other = 5328;
    r.roth457 = 5616;
    r.roth401k = 5904;
    r.rule2 = 6192;
    r.net = 6336;
    r.zorNote = 6912;
    r.note = 7200;

    // The detail band ends below its last line, the FICA note at 7200, so that the page
    // header, the detail and the page footer share one Letter page inside the margins. (The
    // empty report footer after it does not fit and is left out.)
    constexpr int kDetailHeight = 7200 + kNoteHeight;

    layout.bands << ReportBand{BandKind::ReportHeader, 0, {}};
    // Logo and title sit in the page header and the disclaimer in the page footer, so both print
    // on every page rather than once.
    layout.bands << ReportBand{BandKind::PageHeader, 2085, {logo(1008, 288), title(3600, 720)}};
    // Page header 2085 + detail 7890 + page footer 2910 = 12885 twips, inside the 15840 − 2 × 1440
    // = 12960 a Letter page leaves between the margins. Adding the 360 report footer would make it
    // 13245.
    layout.bands << ReportBand{BandKind::Detail, kDetailHeight, detailItems(r)};
    layout.bands << ReportBand{BandKind::ReportFooter, 360, {}};
    layout.bands << ReportBand{BandKind::PageFooter, 2910,
                               pleaseNote(576, 144, 2160, 144, 1008, 1584)};
    return layout;
}
