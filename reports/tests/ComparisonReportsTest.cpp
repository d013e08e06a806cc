/*
 * Renders the plain comparison report (rptCur) and the catch-up one (RptDCur) from a test database
 * whose report row has been computed, then checks the placed items: their texts, their positions
 * in twips, their fonts, the FICA marks and note that depend on the inputs, the thousands
 * separator of the flexible spending amounts, the bands' geometry, whether each text fits its box,
 * and the PDF each report prints. The fixture tests share one default computation made in SetUp.
 * The free tests build their own database, change its state and then call compute, because the
 * state must be set before the row is written. All checks go through item names, so a renamed item
 * shows up as "<not placed>" or as a null find.
 */
#include "reports/ComparisonReports.h"
#include "reports/OrmellDE.h"
#include "reports/ReportRenderer.h"
#include "reports/tests/ReportTestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace
{

// The expected text of the "note" item in both reports. The free FICA test below does not compare
// it whole; it only looks for its "FICA) tax" substring.
const QString kFicaNote = QStringLiteral(
    "If you contribute at least 7.5% of your annual salary to either the 401(k) or 457 Plan, "
    "and you are not a member in the Pension System, you will not have a deduction for "
    "Social Security(FICA) tax.");

// Renders a report from the report row the pay engine wrote, read through the reports' own
// read-only connection.
ReportRenderer render(const ReportTestDatabase &t, const ReportLayout &layout)
{
    // The data environment is opened on the same file the pay engine wrote, so the test reads the
    // row the way the reports do and not straight from the test's state.
    const OrmellDE de(t.path());
    return ReportRenderer(layout, de.CurrentReport());
}

// Scans the pages in order and returns the first item with that name. It returns nullptr when no
// page places the item, which the tests use to prove that an item belongs to the other report
// only.
const PlacedItem *find(const ReportRenderer &r, const QString &name)
{
    for (int p = 0; p < r.pageCount(); ++p)
        for (const PlacedItem &item : r.page(p))
            if (item.name == name) return &item;
    return nullptr;
}

// A missing item gives "<not placed>" rather than an empty string, so an item left out of the
// layout can never match an expected text, and it shows in the failure.
QString textOf(const ReportRenderer &r, const QString &name)
{
    const PlacedItem *item = find(r, name);
    return item ? item->text : QStringLiteral("<not placed>");
}

struct Expect {
    const char *name;
    const char *text;
};

// Each mismatch names the layout and the item, because several tests run the same cases against
// both reports.
void expectTexts(const ReportRenderer &r, std::initializer_list<Expect> cases)
{
    for (const Expect &c : cases)
        EXPECT_EQ(textOf(r, QString::fromLatin1(c.name)), QString::fromLatin1(c.text))
            << r.layout().name.toStdString() << " " << c.name;
}

// Each TEST_F gets a fresh database with the default state, computed before the test body runs.
class ComparisonReports : public ::testing::Test
{
  protected:
    void SetUp() override { t.compute(); }
    ReportTestDatabase t;
};

} // namespace

// The worked example, with numbers that can be traced. 190.00 is 10.0% of 1,900.00 (the gross less
// the commute benefit), and 95.00 is 5.0% of the same. Adjusted gross is 2,000 − 100 − 50 − 190 =
// 1,660 in the projected column and 2,000 − 100 − 50 − 95 = 1,755 in the current one. Projected
// net: 1,660.00 − 295.80 − 26.83 − 20.00 gives 1,317.37, a cent from the printed 1,317.38, so the
// net is not the sum of the printed amounts.
TEST_F(ComparisonReports, PlainReportPrintsTheWorkedExample)
{
    const ReportRenderer r = render(t, rptCur());
    expectTexts(
        r,
        {
            {"lblTitle", "Velmont Plan"},
            {"paycycle", "Biweekly"},
            {"lblSubtitle", "Paycheck Comparison Worksheet"},
            {"lblProjected", "Projected Paycheck"},
            {"lblCurrent", "Current Paycheck"},
            {"lblGross", "Gross Income"},
            {"gross_p", "2,000.00"},
            {"gross_c", "2,000.00"},
            {"lblPension", "Pension"},
            {"pension_p", "0.00"},
            {"pension_c", "0.00"},
            {"lblCommute", "Commute Benefit"},
            {"commute_p", "100.00"},
            {"commute_c", "100.00"},
            {"lblFlex", "Flexible Spending Deductions"},
            {"flexamt_p", "50.00"},
            {"flexamt_c", "50.00"},
            {"lblVel", "VEL Deferral (pre-tax)"},
            {"lbl457", "457 Plan"},
            {"velamt1_p", "190.00"},
            {"velrate1_p_open", "("},
            {"velrate1_p", "10.0"},
            {"velrate1_p_close", "%)"},
            {"velamt_c", "95.00"},
            {"velrate_c", "5.0"},
            {"lbl401k", "401(k) Plan"},
            {"401kamt1_p", "0.00"},
            {"401krate1_p", "0.0"},
            {"401kamt_c", "0.00"},
            {"401krate_c", "0.0"},
            {"lbl403b", "403(b) Plan"},
            {"403bamt_p", "0.00"},
            {"403bamt_c", "0.00"},
            {"lblAdjusted", "Adjusted Gross Income"},
            {"newgross_p", "1,660.00"},
            {"adjgross_c", "1,755.00"},
            {"lblTax", "Estimated Income Tax"},
            {"newtax_p", "295.80"},
            {"oldtax_c", "317.65"},
            {"lblFica", "FICA & Medicare Deductions "},
            {"ficanote_row", "*"},
            {"newfica_p", "26.83"},
            {"fica_med_c", "104.53"},
            {"lblOther", "Other Deductions"},
            {"other_p", "20.00"},
            {"other_c", "20.00"},
            {"lblVelRoth", "VEL Deferral (after-tax) "},
            {"lblRoth457", "Roth 457 Plan"},
            {"roth457amt1_p", "0.00"},
            {"roth457rate1_p", "0.0"},
            {"roth457amt_c", "0.00"},
            {"roth457rate_c", "0.0"},
            {"lblRoth401k", "Roth 401k Plan"},
            {"rothamt1_p", "0.00"},
            {"rothrate1_p", "0.0"},
            {"rothamt_c", "0.00"},
            {"rothrate_c", "0.0"},
            {"lblNet", "Net Pay"},
            {"newnet_p", "1,317.38"},
            {"oldnet_c", "1,312.83"},
            {"ficanote_note", "*"},
            {"lblPleaseNote", "Please Note:"},
            {"lblNote1",
             "The projections made on this sheet are only estimates of tax information and "
             "should not be assumed to be tax advice. Be sure to consult a tax advisor to "
             "determine the appropriate tax advice for your financial situation."},
            {"lblNote2", "This worksheet is not intended nor shall it in any way be construed as a "
                         "guarantee of rate of return, account value or tax treatment."},
            {"lblNote3",
             "Any changes made in your deferral percentage on this software program are "
             "for illustrative purposes only and will not affect your account. "},
        });
    // The long note is compared against the shared constant, and the catch-up report's own items
    // must be absent from the plain layout.
    EXPECT_EQ(textOf(r, "note"), kFicaNote);
    // Items that belong to the other report only.
    for (const char *name : {"lblZor", "zoramt_p", "lblZorNote", "ficadnote_row", "ficadnote_note"})
        EXPECT_EQ(find(r, QString::fromLatin1(name)), nullptr) << name;
}

// The catch-up column takes the 100.00 ZOR amount off the taxable pay: 1,660.00 − 100.00 =
// 1,560.00. Tax falls by 23.00 (295.80 to 272.80), so net pay falls by 77.00 (1,317.38 to
// 1,240.38). FICA and the current column's amounts are unchanged.
TEST_F(ComparisonReports, CatchUpReportPrintsTheCatchUpRun)
{
    const ReportRenderer r = render(t, RptDCur());
    expectTexts(
        r,
        {
            {"lblTitle", "Velmont Plan"},
            {"paycycle", "Biweekly"},
            {"gross_p", "2,000.00"},
            {"gross_c", "2,000.00"},
            {"velamt1_p", "190.00"},
            {"velrate1_p", "10.0"},
            {"velamt_c", "95.00"},
            {"lblZor", "ZOR *"},
            {"zoramt_p", "$100.00"},
            // Taxable pay, tax and net pay of the catch-up column; the current taxable pay stays.
            {"newgross1_p", "1,560.00"},
            {"adjgross_c", "1,755.00"},
            {"newtax1_p", "272.80"},
            {"oldtax1_c", "317.65"},
            {"newfica_p", "26.83"},
            {"fica_med_c", "104.53"},
            {"newnet1_p", "1,240.38"},
            {"oldnet1_c", "1,312.83"},
            {"ficanote_row", "*"},
            {"ficadnote_row", "*"},
            {"lblZorNote", "*  ZOR: Zorvance "},
            {"ficanote_note", "*"},
            {"ficadnote_note", "*"},
            {"lblPleaseNote", "Please Note:"},
        });
    EXPECT_EQ(textOf(r, "note"), kFicaNote);
    // The catch-up amount prints in the projected column only.
    EXPECT_EQ(find(r, "zoramt_c"), nullptr);
    // The catch-up report prints its "1" variants in place of the plain report's taxable pay, tax
    // and net items, so the plain names must not be placed at all.
    for (const char *name : {"newgross_p", "newtax_p", "oldtax_c", "newnet_p", "oldnet_c"})
        EXPECT_EQ(find(r, QString::fromLatin1(name)), nullptr) << name;
}

// Expected top-left corners of the items on the page, in twips: the left margin plus the item's
// left, and the band's top plus the item's top. In rptCur the detail band starts at d = 100 + 1785
// = 1885.
TEST_F(ComparisonReports, ItemsStandWhereTheLayoutPlacesThem)
{
    struct Place {
        const char *name;
        int left, top; // on the page, twips
    };
    // rptCur: left margin 100; the detail starts below the 1,785 report header at 100 + 1785.
    const int d = 100 + 1785;
    const ReportRenderer cur = render(t, rptCur());
    for (const Place &p : std::initializer_list<Place>{
             {"imgVEL", 100 + 864, 100 + 144},
             {"lblTitle", 100 + 3456, 100 + 576},
             {"paycycle", 100 + 2448, d},
             {"lblSubtitle", 100 + 3888, d},
             {"lblProjected", 100 + 4176, d + 720},
             {"lblCurrent", 100 + 7200, d + 720},
             {"lblGross", 100 + 432, d + 1152},
             {"gross_p", 100 + 4176, d + 1152},
             {"gross_c", 100 + 7200, d + 1152},
             {"flexamt_p", 100 + 4176, d + 2016},
             {"lbl457", 100 + 2880, d + 2304},
             {"velrate1_p_open", 100 + 5616, d + 2304},
             {"velrate1_p", 100 + 5760, d + 2304},
             {"velrate1_p_close", 100 + 6156, d + 2304},
             {"velrate_c_open", 100 + 8640, d + 2304},
             {"velrate_c", 100 + 8784, d + 2304},
             {"velrate_c_close", 100 + 9180, d + 2304},
             {"403bamt_c", 100 + 7200, d + 2880},
             {"rule1_p", 100 + 4176, d + 3168},
             {"rule1_c", 100 + 7200, d + 3168},
             {"newgross_p", 100 + 4176, d + 3456},
             {"ficanote_row", 100 + 3024, d + 4032},
             {"rothrate_c", 100 + 8784, d + 4896},
             {"rule2_c", 100 + 7200, d + 5184},
             {"oldnet_c", 100 + 7200, d + 5328},
             {"ficanote_note", 100 + 432, d + 6048},
             {"note", 100 + 720, d + 6048},
             // The report footer follows the 6,906 detail.
             {"lblPleaseNote", 100 + 432, d + 6906 + 288},
             {"lblNote1", 100 + 2304, d + 6906 + 288},
             {"lblNote2", 100 + 2304, d + 6906 + 1152},
             {"lblNote3", 100 + 2304, d + 6906 + 1728},
         }) {
        const PlacedItem *item = find(cur, QString::fromLatin1(p.name));
        ASSERT_NE(item, nullptr) << p.name;
        EXPECT_EQ(item->rect.topLeft(), QPointF(p.left, p.top)) << "rptCur " << p.name;
    }

    // RptDCur: left margin 105, top margin 1440, page header 2085; the page footer stands at
    // the foot of the page, 2910 above the bottom margin.
    const int h = 1440, e = 1440 + 2085, f = 15840 - 1440 - 2910;
    const ReportRenderer dcur = render(t, RptDCur());
    for (const Place &p : std::initializer_list<Place>{
             {"imgVEL", 105 + 1008, h + 288},
             {"lblTitle", 105 + 3600, h + 720},
             {"paycycle", 105 + 2592, e + 144},
             {"lblSubtitle", 105 + 4032, e + 144},
             {"lblProjected", 105 + 4320, e + 864},
             {"lblGross", 105 + 576, e + 1296},
             {"gross_p", 105 + 4320, e + 1296},
             {"gross_c", 105 + 7344, e + 1296},
             {"flexamt_c", 105 + 7344, e + 2160},
             {"lbl457", 105 + 3024, e + 2448},
             {"velrate1_p_open", 105 + 5760, e + 2448},
             {"velrate1_p", 105 + 5904, e + 2448},
             {"velrate1_p_close", 105 + 6300, e + 2448},
             {"velrate_c_open", 105 + 8784, e + 2448},
             {"velrate_c", 105 + 8928, e + 2448},
             {"velrate_c_close", 105 + 9324, e + 2448},
             {"403bamt_p", 105 + 4320, e + 3024},
             {"lblZor", 105 + 3024, e + 3312},
             {"zoramt_p", 105 + 4320, e + 3312},
             {"rule1_c", 105 + 7344, e + 3744},
             {"newgross1_p", 105 + 4320, e + 4464},
             {"oldtax1_c", 105 + 7344, e + 4752},
             {"ficanote_row", 105 + 3168, e + 5040},
             {"ficadnote_row", 105 + 3290, e + 5040},
             {"other_c", 105 + 7344, e + 5328},
             {"lblRoth457", 105 + 3024, e + 5616},
             {"rothamt1_p", 105 + 4320, e + 5904},
             {"rule2_p", 105 + 4320, e + 6192},
             {"newnet1_p", 105 + 4320, e + 6336},
             {"lblZorNote", 105 + 576, e + 6912},
             {"ficanote_note", 105 + 576, e + 7200},
             {"ficadnote_note", 105 + 680, e + 7200},
             {"note", 105 + 864, e + 7200},
             {"lblPleaseNote", 105 + 576, f + 144},
             {"lblNote1", 105 + 2160, f + 144},
             {"lblNote2", 105 + 2160, f + 1008},
             {"lblNote3", 105 + 2160, f + 1584},
         }) {
        const PlacedItem *item = find(dcur, QString::fromLatin1(p.name));
        ASSERT_NE(item, nullptr) << p.name;
        EXPECT_EQ(item->rect.topLeft(), QPointF(p.left, p.top)) << "RptDCur " << p.name;
    }

    // Every closing "%)" stands clear of its value, in both columns of both reports.
    for (const ReportRenderer *r : {&cur, &dcur})
        for (int page = 0; page < r->pageCount(); ++page)
            for (const PlacedItem &close : r->page(page)) {
                // chopped(6) drops the six characters of "_close", so velrate1_p_close is paired
                // with velrate1_p. Velrate1_p starts at 5760 and its closing mark at 6156 in
                // rptCur, so the value's box may be at most 396 twips wide.
                if (!close.name.endsWith(QLatin1String("_close"))) continue;
                const PlacedItem *value = find(*r, close.name.chopped(6));
                ASSERT_NE(value, nullptr) << close.name.toStdString();
                EXPECT_GE(close.rect.left(), value->rect.right()) << close.name.toStdString();
            }
}

// The same table of fonts must hold for both layouts. An item without a font of its own, such as
// ficanote_row, prints in the report's default Arial 8.25.
TEST_F(ComparisonReports, ItemsPrintInTheirFonts)
{
    struct Font {
        const char *name;
        const char *family;
        double points;
        bool bold, italic, underline;
    };
    const std::initializer_list<Font> fonts = {
        {"lblTitle", "Times New Roman", 14.25, true, true, true},
        {"paycycle", "Arial", 11.25, true, true, false},
        {"lblSubtitle", "Arial", 11.25, true, true, false},
        {"lblProjected", "Arial", 9.75, true, true, true},
        {"lblCurrent", "Arial", 9.75, true, true, true},
        {"lblGross", "Arial", 9, true, false, false},
        {"lblFica", "Arial", 9, true, false, false},
        {"lbl457", "Arial", 9, false, false, false},
        {"gross_p", "Arial", 9, false, false, false},
        {"velrate1_p", "Arial", 9, false, false, false},
        {"ficanote_row", "Arial", 8.25, false, false, false}, // the report's default font
        {"ficanote_note", "Arial", 9.75, true, false, false},
        {"note", "Arial", 9.75, true, false, false},
        {"lblPleaseNote", "Arial", 8.25, false, false, false},
        {"lblNote2", "Arial", 8.25, false, false, false},
    };
    for (const ReportLayout &layout : {rptCur(), RptDCur()}) {
        const ReportRenderer r = render(t, layout);
        for (const Font &f : fonts) {
            const PlacedItem *item = find(r, QString::fromLatin1(f.name));
            ASSERT_NE(item, nullptr) << f.name;
            const std::string where = layout.name.toStdString() + " " + f.name;
            EXPECT_EQ(item->font.family, QString::fromLatin1(f.family)) << where;
            EXPECT_DOUBLE_EQ(item->font.points, f.points) << where;
            EXPECT_EQ(item->font.bold, f.bold) << where;
            EXPECT_EQ(item->font.italic, f.italic) << where;
            EXPECT_EQ(item->font.underline, f.underline) << where;
        }
    }
    // These two marks exist only in RptDCur, so they are checked apart from the shared table.
    const ReportRenderer dcur = render(t, RptDCur());
    EXPECT_DOUBLE_EQ(find(dcur, "ficadnote_row")->font.points, 8.25);
    EXPECT_TRUE(find(dcur, "ficadnote_note")->font.bold);
}

// The FICA note applies only with no pension deduction, no pension system membership and a
// plan percentage of 7.5 or more; otherwise no mark and no note line print.
TEST(ComparisonReportsFicaNote, MarksAndNotePrintOnlyWhenTheNoteApplies)
{
    struct Case {
        const char *what;
        double pensys, pension, velrate1;
        bool applies;
    };
    // Each case changes one of the note's three conditions away from the worked example, which is
    // the one case where the note applies.
    for (const Case &c :
         {Case{"worked example", 0, 0, 10, true}, Case{"pension system member", 1, 0, 10, false},
          Case{"pension deduction", 0, 50, 10, false}, Case{"below 7.5 percent", 0, 0, 7, false}}) {
        // A fresh database is built for each case, because the state must be set before compute
        // writes the report row.
        ReportTestDatabase t;
        t.state.pensys = SharedState::flag(c.pensys);
        t.state.pension = c.pension;
        t.state.velrate1 = c.velrate1;
        t.compute();
        for (const ReportLayout &layout : {rptCur(), RptDCur()}) {
            const ReportRenderer r = render(t, layout);
            const std::string where = layout.name.toStdString() + ", " + c.what;
            int stars = 0;
            bool note = false;
            for (const PlacedItem &item : r.texts()) {
                // Only items whose whole text is "*" are counted, so "ZOR *" and "*  ZOR: Zorvance
                // " never add to stars. That gives 2 marks in rptCur (ficanote_row, ficanote_note)
                // and 4 in RptDCur (adding ficadnote_row, ficadnote_note).
                stars += item.text == u"*";
                note = note || item.text.contains(QStringLiteral("FICA) tax"));
            }
            // The expected count of marks is keyed on the layout name, so a renamed layout falls
            // into the 4-mark branch.
            const int marks = layout.name == u"rptCur" ? 2 : 4;
            EXPECT_EQ(stars, c.applies ? marks : 0) << where;
            EXPECT_EQ(note, c.applies) << where;
            // The catch-up report's own marks ("ZOR *", "*  ZOR: ...") print in every case.
            if (layout.name == u"RptDCur") {
                EXPECT_EQ(textOf(r, "lblZorNote"), QStringLiteral("*  ZOR: Zorvance ")) << where;
            }
        }
    }
}

TEST(ComparisonReportsFlex, ThousandsSeparatorInTheCurrentColumnOnly)
{
    struct Case {
        double health;
        const char *projected;
        const char *current;
    };
    // 999.99 has no thousands digit, so both columns print it alike. From 1000 on, only the
    // current column inserts the comma: "1000.00" against "1,000.00".
    for (const Case &c : {Case{999.99, "999.99", "999.99"}, Case{1000, "1000.00", "1,000.00"},
                          Case{1250.5, "1250.50", "1,250.50"}}) {
        ReportTestDatabase t;
        t.state.annsalary = 130000; // room for the large deduction
        t.state.health = c.health;
        t.compute();
        // A computation that refused the inputs fails here with its own messages, instead of
        // showing up only as wrong amounts in the texts.
        EXPECT_TRUE(t.messages.errors.isEmpty()) << t.messages.errors.join(' ').toStdString();
        for (const ReportLayout &layout : {rptCur(), RptDCur()}) {
            const ReportRenderer r = render(t, layout);
            EXPECT_EQ(textOf(r, "flexamt_p"), QString::fromLatin1(c.projected))
                << layout.name.toStdString();
            EXPECT_EQ(textOf(r, "flexamt_c"), QString::fromLatin1(c.current))
                << layout.name.toStdString();
        }
    }
}

// Each report is one Letter page, every item lies inside its band and the report's width, and
// the bands fit between the margins.
TEST(ComparisonReportsLayout, OnePageWithEveryItemInsideItsBand)
{
    ReportTestDatabase t;
    t.compute();
    for (const ReportLayout &layout : {rptCur(), RptDCur()}) {
        const std::string name = layout.name.toStdString();
        EXPECT_EQ(layout.width, 10305) << name;
        // 12240 twips is the 8.5-inch Letter width, so the 10305-wide report plus both margins
        // must fit across the page.
        EXPECT_LE(layout.marginLeft + layout.width + layout.marginRight, 12240) << name;
        int total = 0; // bands that print something
        for (const ReportBand &band : layout.bands) {
            // Only bands that place something count toward the page height. RptDCur's empty
            // 360-twip report footer adds nothing: 2085 + 7890 + 2910 = 12885, within 15840 − 1440
            // − 1440 = 12960.
            if (!band.items.isEmpty()) total += band.height;
            for (const ReportItem &item : band.items) {
                EXPECT_GE(item.left, 0) << name << " " << item.name.toStdString();
                EXPECT_GE(item.top, 0) << name << " " << item.name.toStdString();
                EXPECT_LE(item.left + item.width, layout.width)
                    << name << " " << item.name.toStdString();
                EXPECT_LE(item.top + item.height, band.height)
                    << name << " " << item.name.toStdString();
            }
        }
        EXPECT_LE(total, 15840 - layout.marginTop - layout.marginBottom) << name;
        EXPECT_EQ(render(t, layout).pageCount(), 1) << name;
    }
    // The bands of the layouts.
    const ReportLayout cur = rptCur();
    EXPECT_EQ(cur.band(BandKind::ReportHeader)->height, 1785);
    EXPECT_EQ(cur.band(BandKind::Detail)->height, 6906);
    EXPECT_EQ(cur.band(BandKind::ReportFooter)->height, 3294);
    const ReportLayout dcur = RptDCur();
    EXPECT_EQ(dcur.band(BandKind::PageHeader)->height, 2085);
    EXPECT_EQ(dcur.band(BandKind::PageFooter)->height, 2910);
    EXPECT_EQ(dcur.band(BandKind::ReportFooter)->height, 360);
    EXPECT_TRUE(dcur.band(BandKind::ReportFooter)->items.isEmpty());
    // The detail's last line starts at 7200 (the note row at e + 7200 above), and the band ends
    // 690 below that.
    EXPECT_EQ(dcur.band(BandKind::Detail)->height, 7200 + 690); // trimmed to its last line
}

// Every text fits the box it stands in, measured in the printing font at printer resolution:
// single lines across its width, wrapped notes within its height.
TEST(ComparisonReportsLayout, TextsFitTheirBoxes)
{
    ReportTestDatabase t;
    // Together with the health amount of 1000, this gives the flex amounts their thousands digit,
    // as in the flex test.
    t.state.annsalary = 1234567.89; // the widest amounts a plain salary gives
    t.state.health = 1000;
    t.compute();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Converts printer dots to twips; at 1200 dots per inch, for example, one dot is 1.2 twips.
    // Boxes are measured in dots and compared in twips.
    const double twipsPerDot = 1440.0 / printer.resolution();
    for (const ReportLayout &layout : {rptCur(), RptDCur()}) {
        const ReportRenderer r = render(t, layout);
        for (const PlacedItem &item : r.texts()) {
            const QFontMetricsF metrics(ReportRenderer::font_of(item.font), &printer);
            const std::string where = layout.name.toStdString() + " " + item.name.toStdString() +
                                      " \"" + item.text.toStdString() + "\"";
            if (item.wordWrap) {
                // The height of 1e6 dots leaves the wrapping bound only by the box's width, so the
                // returned height is the full height of the wrapped note.
                const QRectF box =
                    metrics.boundingRect(QRectF(0, 0, item.rect.width() / twipsPerDot, 1e6),
                                         Qt::TextWordWrap, item.text);
                // One twip of slack covers rounding between twips and dots, so a box that fits
                // exactly is not failed.
                EXPECT_LE(box.height() * twipsPerDot, item.rect.height() + 1) << where;
            } else {
                EXPECT_LE(metrics.horizontalAdvance(item.text) * twipsPerDot, item.rect.width() + 1)
                    << where;
            }
        }
    }
}

// Prints both reports into PDF files beside the test program (report-pdfs/) for looking at.
TEST(ComparisonReportsPdf, BothReportsPrintOnePdfPage)
{
    ReportTestDatabase t;
    t.compute();
    const QString folder = QStringLiteral(ORMELL_BIN_DIR "/../report-pdfs");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const ReportLayout &layout : {rptCur(), RptDCur()}) {
        const QString path = QDir(folder).filePath(layout.name + QStringLiteral(".pdf"));
        // An earlier run's file is removed first, so a save that writes nothing cannot pass on a
        // stale PDF.
        QFile::remove(path);
        render(t, layout).save_pdf(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        // Latin-1 keeps every byte of the binary file as one character, so the PDF markers can be
        // searched for in the text.
        const QString pdf = QString::fromLatin1(file.readAll());
        EXPECT_TRUE(pdf.startsWith(QStringLiteral("%PDF")));
        // [^s] keeps "/Type /Pages", the page tree, from being counted, so the count is the number
        // of page objects, which must be exactly one.
        EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 1)
            << layout.name.toStdString();
    }
}
