/*
 * Tests that the four planning reports print the database's report rows correctly: the
 * contribution schedule, the future value table, the catch-up projection and the total account
 * value page. They check the printed texts, fonts, positions and formats, and that each report
 * fits one Letter page. Each test fills the report tables zorschrpt and brannix with SQL updates.
 * render() then runs a layout's command through OrmellDE and hands the rows to a ReportRenderer,
 * and the helpers find placed items by name and compare them. The fixture writes a three-year
 * schedule and the table and catch-up lookups; tests needing the total page apply kTotal
 * themselves, which overwrites the shared projection fields for every later render in that test.
 */
#include "engine/Numbers.h"
#include "engine/ZorSchedule.h"
#include "engine/tests/LargestFigures.h"
#include "reports/OrmellDE.h"
#include "reports/ProjectionReports.h"
#include "reports/ReportCatalog.h"
#include "reports/ReportRenderer.h"
#include "reports/ScheduleReport.h"
#include "reports/tests/ReportTestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QRegularExpression>
#include <gtest/gtest.h>

// The catch-up schedule report and the three projection reports, rendered from the database
// file's rows through the reports' own read-only connection.

namespace
{

// Letter paper is 8.5 by 11 inches, which at 1440 twips per inch is 12240 by 15840. The page
// checks compare margins, band heights and placed rectangles against these, and the renderer's
// paper size must equal them exactly.
constexpr double kLetterWidth = 12240, kLetterHeight = 15840; // twips

// A schedule over three years as the schedule worksheet writes its report row: the first year
// 23 deductions of 600.00 and a cut 24th of 200.00, the second 19 of 600.00 and a cut one of
// 150.50, the third 5 of 600.00.
const char *kThreeYears = R"(UPDATE zorschrpt SET paydate = '1/9/2026',
    yr1 = '2026', payno1 = '24', numpayd1 = 'No.1-No.23', numpayd1l = 'No.24',
    eachpay1 = '$600.00', eachpay1l = '$200.00', yrpay1 = '14000', yrgoal1 = '$49,000.00',
    yr2 = '2027', payno2 = '20', numpayd2 = 'No.25-No.43', numpayd2l = 'No.44',
    eachpay2 = '$600.00', eachpay2l = '$150.50', yrpay2 = '11550.5', yrgoal2 = '$50,000.00',
    yr3 = '2028', payno3 = '5', numpayd3 = 'No.45-No.49', numpayd3l = '',
    eachpay3 = '$600.00', eachpay3l = '', yrpay3 = '3000', yrgoal3 = '$51,000.00',
    paynototal = '49', yrpaytotal = '$28,550.50')";

// A schedule of one year, the later years as the worksheet leaves them.
const char *kOneYear = R"(UPDATE zorschrpt SET paydate = '7/10/2026',
    yr1 = '2026', payno1 = '13', numpayd1 = 'No.1-No.13', numpayd1l = '',
    eachpay1 = '$1,000.00', eachpay1l = '', yrpay1 = '13000', yrgoal1 = '$49,000.00',
    yr2 = '', payno2 = '0', numpayd2 = '', numpayd2l = '', eachpay2 = '', eachpay2l = '',
    yrpay2 = '', yrgoal2 = '',
    yr3 = '', payno3 = '0', numpayd3 = '', numpayd3l = '', eachpay3 = '', eachpay3l = '',
    yrpay3 = '', yrgoal3 = '', paynototal = '13', yrpaytotal = '$13,000.00')";

// The report row after a lookup of the future value table for 10 years at the first rate.
const char *kFutureTable = R"(UPDATE brannix SET eachpay = '$200.00', "Year" = 10, age = '65',
    "Rate" = ' 6%', "current" = 15000, fsave = '$26,862.72', savinggrowth = 11862.72,
    payval = '$52,000.00', fcont = '$70,118.40', contrigrowth = 18118.4,
    fvalue = '$96,981.12', paycycle = 'Biweekly')";

// The catch-up figures of the catch-up future value page for the same lookup.
const char *kCatchUp = R"(UPDATE brannix SET dcont = '$1,000.00', dContriGrowth = '357.01',
    dvalue = '1357.01')";

// The total account value page's figures (it rewrites the shared fields for its own lookup).
const char *kTotal = R"(UPDATE brannix SET eachpay = '100.00', "Year" = 12, age = '67',
    "Rate" = ' 7%', "current" = 15000, fsave = '$33,785.37', savinggrowth = 18785.37,
    payval = '$31,200.00', fcont = '$46,310.12', contrigrowth = 15110.12,
    dcont = '$1,000.00', dContriGrowth = '$1,252.19', dvalue = '$2,252.19', total = '52000',
    paycycle = 'Semi-Monthly')";

// Renders one layout against the test database: OrmellDE opens the file at t.path(), run()
// executes the layout's named command, and the rows feed a new ReportRenderer. A new OrmellDE is
// built on every call, so a render made after a t.exec() update reads the rows as they stand,
// which the mid-test kTotal checks depend on.
ReportRenderer render(const ReportTestDatabase &t, const ReportLayout &layout)
{
    const OrmellDE de(t.path());
    return ReportRenderer(layout, de.run(layout.command));
}

// Scans the pages in order and returns the first placed item with this exact name, or nullptr when
// the renderer placed none. Tests use a null result to show that an item was left off, such as a
// cut-deduction box for a year with no cut deduction.
const PlacedItem *find(const ReportRenderer &r, const QString &name)
{
    for (int p = 0; p < r.pageCount(); ++p)
        for (const PlacedItem &item : r.page(p))
            if (item.name == name) return &item;
    return nullptr;
}

// Gives the placed text of the named item, or the marker "<not placed>" when it is absent. A
// missing item then fails an equality check with a readable value instead of being dereferenced.
QString textOf(const ReportRenderer &r, const char *name)
{
    const PlacedItem *item = find(r, QString::fromLatin1(name));
    return item ? item->text : QStringLiteral("<not placed>");
}

// One expected text: the item's name in the layout and the exact string it must print, dollar
// signs, separators and leading spaces included.
struct Expect {
    const char *name;
    const char *text;
};

// Checks every case with EXPECT_EQ rather than ASSERT, so one wrong text does not hide the rest;
// each failure message names the layout and the item.
void expectTexts(const ReportRenderer &r, std::initializer_list<Expect> cases)
{
    for (const Expect &c : cases)
        EXPECT_EQ(textOf(r, c.name), QString::fromLatin1(c.text))
            << r.layout().name.toStdString() << " " << c.name;
}

// The top of a band on the first page, worked out from the layout's margins and band heights.
double bandTop(const ReportLayout &layout, BandKind kind)
{
    // Missing bands count as 0 high, so without a report header the page header starts at the top
    // margin. For rptZorSche, whose report header is 2010 and page header 705, the detail band
    // starts at marginTop + 2715.
    auto height = [&](BandKind k) {
        const ReportBand *b = layout.band(k);
        return b ? b->height : 0;
    };
    // The page footer is measured up from the bottom margin, not down from the detail: rptFuture's
    // 4875-high footer starts at 15840 - marginBottom - 4875. The report footer has no fixed
    // first-page position here, so it falls through to -1 and no expected place uses it.
    switch (kind) {
    case BandKind::ReportHeader:
        return layout.marginTop;
    case BandKind::PageHeader:
        return layout.marginTop + height(BandKind::ReportHeader);
    case BandKind::Detail:
        return layout.marginTop + height(BandKind::ReportHeader) + height(BandKind::PageHeader);
    case BandKind::PageFooter:
        return kLetterHeight - layout.marginBottom - height(BandKind::PageFooter);
    case BandKind::ReportFooter:
        break;
    }
    return -1;
}

// An expected position: the item's band, and its offsets from that band's left edge and top as the
// layout states them. expectPlaces adds the left margin and the band's computed top to turn them
// into page twips.
struct Place {
    const char *name;
    BandKind band;
    int left, top; // within the band
};

// For each place the item must exist, lie in the stated band and have its top-left corner exactly
// at (marginLeft + left, bandTop + top). For example, rptZorSche's txtPaydate at (3024, 288) in
// the detail lands at marginLeft + 3024, marginTop + 2010 + 705 + 288.
void expectPlaces(const ReportRenderer &r, std::initializer_list<Place> places)
{
    const ReportLayout &layout = r.layout();
    for (const Place &p : places) {
        const PlacedItem *item = find(r, QString::fromLatin1(p.name));
        // A fatal assertion here returns only from this helper, so the places listed after a
        // missing item go unchecked while the test itself carries on.
        ASSERT_NE(item, nullptr) << layout.name.toStdString() << " " << p.name;
        EXPECT_EQ(item->band, p.band) << layout.name.toStdString() << " " << p.name;
        EXPECT_EQ(item->rect.topLeft(),
                  QPointF(layout.marginLeft + p.left, bandTop(layout, p.band) + p.top))
            << layout.name.toStdString() << " " << p.name;
    }
}

// Writes the schedule's report row into table zorschrpt as the schedule worksheet keeps it.
void writeScheduleRow(const ReportTestDatabase &t, const ZorScheduleReport &row)
{
    // Opens its own read-write connection and builds one UPDATE from two parallel lists, SET
    // clauses and bound values, that must stay in step. They hold the three whole-schedule columns
    // first, then for each year the six per-year columns and the two cut-line columns: 3 + 3 × 8 =
    // 27 placeholders in all.
    SQLite::Database conn(t.path().toStdString(), SQLite::OPEN_READWRITE);
    QStringList sets{QStringLiteral("paydate = ?"), QStringLiteral("paynototal = ?"),
                     QStringLiteral("yrpaytotal = ?")};
    QStringList values{row.paydate, row.paynototal, row.yrpaytotal};
    for (int i = 0; i < 3; ++i) {
        // Year suffix 1, 2 or 3 appended to each column stem, so eachpay with year 2 becomes
        // eachpay2; the cut-line columns put an "l" after the digit, as in numpayd2l.
        const QString k = QString::number(i + 1);
        for (const auto &[name, value] : {std::pair{QStringLiteral("yr"), row.yr[i]},
                                          {QStringLiteral("payno"), row.payno[i]},
                                          {QStringLiteral("numpayd"), row.numpayd[i]},
                                          {QStringLiteral("eachpay"), row.eachpay[i]},
                                          {QStringLiteral("yrpay"), row.yrpay[i]},
                                          {QStringLiteral("yrgoal"), row.yrgoal[i]}}) {
            sets << name + k + QStringLiteral(" = ?");
            values << value;
        }
        // The cut-line columns come after the six per-year ones, and their values are appended in
        // the same order so each value stays paired with its clause.
        sets << QStringLiteral("numpayd") + k + QStringLiteral("l = ?");
        values << row.numpaydl[i];
        sets << QStringLiteral("eachpay") + k + QStringLiteral("l = ?");
        values << row.eachpayl[i];
    }
    // The UPDATE has no WHERE clause, so it rewrites every row of zorschrpt.
    SQLite::Statement update(
        conn, (QStringLiteral("UPDATE zorschrpt SET ") + sets.join(u", ")).toStdString());
    // SQLite numbers placeholders from 1, hence i + 1; every value is bound as text, like the
    // stored strings the reports read back.
    for (int i = 0; i < values.size(); ++i)
        update.bind(i + 1, values[i].toStdString());
    update.exec();
}

// The four layouts in a fixed order with rptTotal last. EachReportPrintsOnePdfPage depends on
// this: it writes kTotal just before the total report, so the three earlier reports still print
// the fixture's rows.
QList<ReportLayout> allFour()
{
    return {rptZorSche(), rptFuture(), rptdFuture(), rptTotal()};
}

// A database whose report rows hold a three-year schedule and the projection lookups.
class PlanningReports : public ::testing::Test
{
  protected:
    // Applies the schedule row, then the table lookup, then the catch-up figures. The catch-up
    // update sets only dcont, dContriGrowth and dvalue, so the table lookup's fields survive.
    // kTotal is left out because it rewrites the shared projection fields.
    void SetUp() override
    {
        t.exec(kThreeYears);
        t.exec(kFutureTable);
        t.exec(kCatchUp);
    }
    // gtest builds a new fixture object for each test, so every test gets its own
    // ReportTestDatabase instance.
    ReportTestDatabase t;
};

} // namespace

// Texts stored with a dollar sign print unchanged, while the year totals stored as plain numbers
// (yrpay1 = '14000') print in the currency picture ($14,000.00). The row is consistent: 23 ×
// 600.00 + 200.00 = 14,000.00, 19 × 600.00 + 150.50 = 11,550.50 and 5 × 600.00 = 3,000.00. Their
// sum, 28,550.50, is the stored total, with 24 + 20 + 5 = 49 deductions.
TEST_F(PlanningReports, ScheduleReportPrintsTheStoredTextsAndTheYearTotalsAsMoney)
{
    const ReportRenderer r = render(t, rptZorSche());
    expectTexts(r,
                {
                    {"lblTitle", "Velmont Plan"},
                    {"lblSubTitle", "ZOR Contribution Schedule"},
                    {"lblpaydate", "First deduction date:"},
                    {"txtPaydate", "1/9/2026"},
                    {"lblyear", "Year"},
                    {"lblNumPerYear", "Number of deductions per year"},
                    {"lblEach", "Each deduction amount"},
                    {"lblTotalEach", "Total deduction amount for the year"},
                    {"txtYear1", "2026"},
                    {"txtPayNo1", "24"},
                    {"txtnumpayd1", "No.1-No.23"},
                    {"txteachpay1", "$600.00"},
                    {"txtyrpay1", "$14,000.00"},
                    {"txtnumoayd1l", "No.24"},
                    {"txteachpay1l", "$200.00"},
                    {"Text2", "2027"},
                    {"txtPayNo2", "20"},
                    {"txtnumpayd2", "No.25-No.43"},
                    {"txteachpay2", "$600.00"},
                    {"txtyrpay2", "$11,550.50"},
                    {"txtnumpayd2l", "No.44"},
                    {"txteachpay2l", "$150.50"},
                    {"Text3", "2028"},
                    {"Text5", "5"},
                    {"txtnumpayd3", "No.45-No.49"},
                    {"txteachpay3", "$600.00"},
                    {"txtyrpay3", "$3,000.00"},
                    {"lblTotal", "Total"},
                    {"txt", "49"},
                    {"Text1", "$28,550.50"},
                    {"lblnote", "Note"},
                    {"lblnote1", "The maximum contribution to ZOR for the 457 plan is as follows:"},
                    {"lblyear0", "Year"},
                    {"txtYear1l", "2026"},
                    {"txtyear2l", "2027"},
                    {"txtyear3l", "2028"},
                    {"lblamount", "Amount"},
                    {"txtgoal1", "$49,000.00"},
                    {"txtgoal2", "$50,000.00"},
                    {"txtgoal3", "$51,000.00"},
                });
    // The third year has no cut deduction: its second line prints nothing.
    EXPECT_EQ(find(r, "txtnumoayd3l"), nullptr);
    // find() compares the whole name, so these absence checks hold only while the names match the
    // layout's spelling exactly; a misspelt name would return null and pass however the layout
    // prints.
    EXPECT_EQ(find(r, "txteachpay3l"), nullptr);
    // The logo and the plan's name print once, above the subtitle.
    int titles = 0;
    // Counts every placed text equal to the title, so a second copy anywhere on the page would
    // make the count 2.
    for (const PlacedItem &item : r.texts())
        titles += item.text == u"Velmont Plan";
    EXPECT_EQ(titles, 1);
    // Rectangles are in page twips with y growing downward, so a smaller bottom than the
    // subtitle's top means the logo and title stand entirely above the subtitle.
    EXPECT_LT(find(r, "imgVEL")->rect.bottom(), find(r, "lblSubTitle")->rect.top());
    EXPECT_LT(find(r, "lblTitle")->rect.bottom(), find(r, "lblSubTitle")->rect.top());
}

// The schedule of 26,000.00 at 600.00 every two weeks from 7 January 2005, laid out by the
// schedule, written to its report row and printed by both reports that show it.
TEST_F(PlanningReports, BuiltScheduleReachesBothReports)
{
    // 26,000.00 at 600.00 per deduction with 26 periods a year. The expected output splits it into
    // 24 deductions in the first year (23 × 600.00 plus a cut 200.00 = 14,000.00) and 20 in the
    // second (20 × 600.00 = 12,000.00). That gives 44 deductions for 26,000.00, with none in the
    // third year.
    ZorScheduleInput in;
    in.zorstartdate = QDate(2005, 1, 7);
    in.zorperamt = 600;
    in.zorcontrib = 26000;
    in.zorstartyr = 2005;
    in.retireyr = 2025;
    in.nperiods = 26;
    // Builds the schedule rows, turns them into the report row with add_RptSheet and overwrites
    // the fixture's three-year row, so both reports below print this schedule instead.
    writeScheduleRow(t, add_RptSheet(add_zorsheet(in).rows, QDate(2004, 12, 1)));
    // The two layouts name their boxes differently (txtYear1 in one, txtyr1 in the other). The
    // check therefore goes by each item's bound field, lowercased and paired with its printed text
    // as "field=text".
    for (const ReportLayout &layout : {rptZorSche(), rptdFuture()}) {
        const ReportRenderer r = render(t, layout);
        const std::string name = layout.name.toStdString();
        QStringList placed;
        for (const PlacedItem &item : r.texts())
            if (!item.field.isEmpty()) placed << item.field.toLower() + u'=' + item.text;
        // payno3=0 must still print: a year without deductions keeps its count of 0 even though
        // its other boxes print nothing.
        for (const char *expected :
             {"paydate=1/7/2005", "yr1=2005", "payno1=24", "numpayd1=No.1-No.23",
              "eachpay1=$600.00", "numpayd1l=No.24", "eachpay1l=$200.00", "yrpay1=$14,000.00",
              "yr2=2006", "payno2=20", "numpayd2=No.25-No.44", "eachpay2=$600.00",
              "yrpay2=$12,000.00", "payno3=0", "paynototal=44", "yrpaytotal=$26,000.00"})
            EXPECT_TRUE(placed.contains(QString::fromLatin1(expected))) << name << " " << expected;
        // No second line in the second year, nothing of a third year but its count.
        for (const QString &entry : placed)
            EXPECT_FALSE(entry.startsWith(u"numpayd2l") || entry.startsWith(u"eachpay2l") ||
                         entry.startsWith(u"yr3") || entry.startsWith(u"numpayd3") ||
                         entry.startsWith(u"eachpay3") || entry.startsWith(u"yrpay3"))
                << name << " " << entry.toStdString();
    }
}

TEST_F(PlanningReports, OneYearScheduleLeavesTheLaterYearsEmptyWithACountOfZero)
{
    // Replaces the three-year row with the one-year row, in which the later years' texts are empty
    // and their counts are '0'. 13 × 1,000.00 = 13,000.00 is both the first year's total and the
    // whole schedule's.
    t.exec(kOneYear);
    for (const ReportLayout &layout : {rptZorSche(), rptdFuture()}) {
        const ReportRenderer r = render(t, layout);
        const std::string name = layout.name.toStdString();
        QStringList placed;
        for (const PlacedItem &item : r.texts())
            if (!item.field.isEmpty()) placed << item.field.toLower() + u'=' + item.text;
        // Year 1 and the totals print; of years 2 and 3 only the counts of 0.
        for (const char *expected :
             {"yr1=2026", "payno1=13", "numpayd1=No.1-No.13", "eachpay1=$1,000.00",
              "yrpay1=$13,000.00", "yrgoal1=$49,000.00", "payno2=0", "payno3=0", "paynototal=13",
              "yrpaytotal=$13,000.00"})
            EXPECT_TRUE(placed.contains(QString::fromLatin1(expected))) << name << " " << expected;
        // The field name is the part before the first '='. Any name ending in 2, 3, 2l or 3l
        // belongs to a later year, and of those only the two zero counts may print.
        for (const QString &entry : placed) {
            const QString fieldName = entry.section(u'=', 0, 0);
            if (fieldName.endsWith(u'2') || fieldName.endsWith(u'3') || fieldName.endsWith(u"2l") ||
                fieldName.endsWith(u"3l")) {
                EXPECT_TRUE(entry == u"payno2=0" || entry == u"payno3=0")
                    << name << " " << entry.toStdString();
            }
        }
        // The limits note keeps its labels; its second and third columns are empty.
        EXPECT_EQ(textOf(r, "lblnote1"),
                  QStringLiteral("The maximum contribution to ZOR for the 457 plan is as follows:"))
            << name;
    }
}

TEST_F(PlanningReports, ScheduleReportItemsStandWhereTheLayoutPlacesThem)
{
    const ReportRenderer r = render(t, rptZorSche());
    using B = BandKind;
    expectPlaces(
        r, {
               {"imgVEL", B::ReportHeader, 1008, 288},   {"lblTitle", B::ReportHeader, 3600, 720},
               {"lblSubTitle", B::PageHeader, 576, 288}, {"Line1", B::PageHeader, 576, 576},
               {"lblpaydate", B::Detail, 576, 288},      {"txtPaydate", B::Detail, 3024, 288},
               {"Shape1", B::Detail, 576, 720},          {"Line2", B::Detail, 2016, 720},
               {"Line3", B::Detail, 4464, 720},          {"Line4", B::Detail, 8064, 720},
               {"Line8", B::Detail, 6336, 1440},         {"Line5", B::Detail, 576, 1440},
               {"Line6", B::Detail, 576, 2304},          {"Line7", B::Detail, 576, 3168},
               {"lblyear", B::Detail, 720, 864},         {"lblNumPerYear", B::Detail, 2448, 864},
               {"lblEach", B::Detail, 5184, 864},        {"lblTotalEach", B::Detail, 8208, 864},
               {"txtYear1", B::Detail, 720, 1728},       {"txtPayNo1", B::Detail, 2448, 1728},
               {"txtnumpayd1", B::Detail, 4896, 1728},   {"txteachpay1", B::Detail, 6480, 1728},
               {"txtyrpay1", B::Detail, 8352, 1728},     {"txtnumoayd1l", B::Detail, 4896, 2016},
               {"txteachpay1l", B::Detail, 6480, 2016},  {"Text2", B::Detail, 720, 2592},
               {"txtnumpayd2l", B::Detail, 4896, 2880},  {"Text3", B::Detail, 720, 3456},
               {"Text5", B::Detail, 2448, 3456},         {"txtyrpay3", B::Detail, 8352, 3456},
               {"lblTotal", B::Detail, 720, 4320},       {"txt", B::Detail, 2448, 4320},
               {"Text1", B::Detail, 8496, 4320},         {"lblnote", B::Detail, 720, 4896},
               {"lblnote1", B::Detail, 1440, 4896},      {"lblyear0", B::Detail, 1440, 5184},
               {"txtYear1l", B::Detail, 3168, 5184},     {"txtyear2l", B::Detail, 5040, 5184},
               {"txtyear3l", B::Detail, 6912, 5184},     {"lblamount", B::Detail, 1440, 5472},
               {"txtgoal1", B::Detail, 3168, 5472},      {"txtgoal2", B::Detail, 5040, 5472},
               {"txtgoal3", B::Detail, 6912, 5472},
           });
    // The frame and its rules.
    EXPECT_EQ(find(r, "Shape1")->rect.size(), QSizeF(9504, 3312));
    // A line has zero size across its direction: vertical rules are 0 wide, horizontal ones 0
    // high. The frame starts at detail offset 720 and is 9504 by 3312, and Line1 and Line6 span
    // its full 9504 width.
    EXPECT_EQ(find(r, "Line2")->rect.size(), QSizeF(0, 3315));
    EXPECT_EQ(find(r, "Line8")->rect.size(), QSizeF(0, 2580));
    EXPECT_EQ(find(r, "Line6")->rect.size(), QSizeF(9504, 0));
    EXPECT_EQ(find(r, "Line1")->rect.size(), QSizeF(9504, 0));
}

// The table report prints the brannix row's last lookup. Numeric columns such as current = 15000
// and contrigrowth = 18118.4 come out as money with two decimals ($15,000.00, $18,118.40). The
// figures agree: 15,000.00 + 11,862.72 = 26,862.72 and 52,000.00 + 18,118.40 = 70,118.40, and
// their sum is the stored 96,981.12.
TEST_F(PlanningReports, FutureReportPrintsTheLastLookup)
{
    const ReportRenderer r = render(t, rptFuture());
    expectTexts(
        r, {
               {"lblTitle", "Velmont Plan"},
               {"Label5", "How Will My 457 and/or 401(k) Velmont Look in the Future?"},
               {"Label1", "Deferred Amount ("},
               {"txtPaycycle", "Biweekly"},
               {"Label19", ")"},
               {"txtEachpay", "$200.00"},
               {"Label2", "Year(s) until separation from City service"},
               {"Label3", "At Age"},
               {"txtAge", "65"},
               {"Label4", "Assumed Annual Rate of Return for the Future*"},
               {"Label6", "Existing Savings"},
               {"txtCurrent", "$15,000.00"},
               {"Label7", "year(s) of growth at "},
               {"txtsavingGrowth", "$11,862.72"},
               {"Label8", "Value of existing savings after "},
               {"Label9", "year(s)"},
               {"txtSave", "$26,862.72"},
               {"Label10", "Contributions over next "},
               {"Label11", "year(s)"},
               {"txtPayval", "$52,000.00"},
               {"Label12", "year(s) of growth at "},
               {"Text4", "$18,118.40"},
               {"Label13", "Value of contributions after "},
               {"Label14", "year(s)"},
               {"txtFcont", "$70,118.40"},
               {"Label15", "Summary"},
               {"Label16", "Total Account Value"},
               {"txtfValue", "$96,981.12"},
               {"Label30", "* The Assumed Rates of Returns for the Future are based on historical "
                           "returns, volatility and correlations,"},
               {"Label31", "but not exclusively. They are forward-looking, therefore, they will "
                           "not match historical returns."},
               {"Label27", "Please Note"},
               {"Label26",
                "The information on this sheet assumes that your contribution and estimated rate "},
               {"Label28", "of return remains constant over the years you expect to be in the "
                           "Velmont"},
               {"Label29", "Plan. Also, this illustration does not include administrative fees."},
               {"Label32", "Since this illustration is only an estimate of the future value of "
                           "your account, you should"},
               {"Label33", "contact your financial advisor before making any investment decision."},
               {"Label34", "This worksheet is not intended nor shall it in any way be construed as "
                           "a guarantee of rate"},
               {"Label17", "of return, account value or tax treatment."},
               {"Label18", "Any changes made in your deferral percentage on this software program "
                           "are for illustrative"},
               {"Label20", "purposes only and will not affect your account."},
           });
    // The year in all six year boxes, the rate entry (with its "%") in all three rate boxes.
    for (const char *year : {"txtYear", "txtYear2", "Text1", "Text2", "Text5", "Text6"})
        EXPECT_EQ(textOf(r, year), QStringLiteral("10")) << year;
    // The rate keeps its stored text, leading space and percent sign included, rather than being
    // formatted as a number.
    for (const char *rate : {"txtRate", "txtRate1", "Text3"})
        EXPECT_EQ(textOf(r, rate), QStringLiteral(" 6%")) << rate;
}

// Values form a column at detail offset 7056. Labels and the year or rate boxes that make up one
// sentence, such as Label8, txtYear2 and Label9, share one top so they read as one line. The
// notice's lines are measured from the page footer's own top.
TEST_F(PlanningReports, FutureReportItemsStandWhereTheLayoutPlacesThem)
{
    const ReportRenderer r = render(t, rptFuture());
    using B = BandKind;
    expectPlaces(r, {
                        {"lblTitle", B::ReportHeader, 3600, 432},
                        {"Label5", B::PageHeader, 864, 144},
                        {"Label1", B::Detail, 864, 576},
                        {"txtPaycycle", B::Detail, 2448, 576},
                        {"Label19", B::Detail, 3456, 576},
                        {"txtEachpay", B::Detail, 7056, 576},
                        {"txtYear", B::Detail, 7056, 864},
                        {"txtAge", B::Detail, 7056, 1152},
                        {"txtRate", B::Detail, 7056, 1440},
                        {"Line1", B::Detail, 288, 1728},
                        {"txtCurrent", B::Detail, 7056, 2016},
                        {"Text2", B::Detail, 864, 2304},
                        {"Label7", B::Detail, 1200, 2304},
                        {"txtRate1", B::Detail, 2990, 2304},
                        {"txtsavingGrowth", B::Detail, 7056, 2304},
                        {"Label8", B::Detail, 864, 2592},
                        {"txtYear2", B::Detail, 3500, 2592},
                        {"Label9", B::Detail, 3836, 2592},
                        {"txtSave", B::Detail, 7056, 2592},
                        {"Line2", B::Detail, 288, 2880},
                        {"Label10", B::Detail, 864, 3312},
                        {"Text1", B::Detail, 2940, 3312},
                        {"Label11", B::Detail, 3280, 3312},
                        {"txtPayval", B::Detail, 7056, 3312},
                        {"Text5", B::Detail, 864, 3600},
                        {"Label12", B::Detail, 1200, 3600},
                        {"Text3", B::Detail, 2990, 3600},
                        {"Text4", B::Detail, 7056, 3600},
                        {"Label13", B::Detail, 864, 3888},
                        {"Text6", B::Detail, 3260, 3888},
                        {"Label14", B::Detail, 3596, 3888},
                        {"txtFcont", B::Detail, 7056, 3888},
                        {"Line3", B::Detail, 864, 4608},
                        {"Label15", B::Detail, 864, 4896},
                        {"Label16", B::Detail, 3456, 4896},
                        {"txtfValue", B::Detail, 7056, 4896},
                        {"Label30", B::Detail, 864, 5472},
                        {"Label31", B::Detail, 864, 5760},
                        {"Label27", B::PageFooter, 864, 288},
                        {"Label26", B::PageFooter, 2592, 288},
                        {"Label28", B::PageFooter, 2592, 576},
                        {"Label29", B::PageFooter, 2592, 864},
                        {"Label32", B::PageFooter, 2592, 1296},
                        {"Label33", B::PageFooter, 2592, 1584},
                        {"Label34", B::PageFooter, 2592, 2016},
                        {"Label17", B::PageFooter, 2592, 2304},
                        {"Label18", B::PageFooter, 2592, 2736},
                        {"Label20", B::PageFooter, 2592, 3024},
                    });
    // The two light grey rules and the black one above the summary.
    EXPECT_EQ(find(r, "Line1")->lineColor, QColor(192, 192, 192));
    EXPECT_EQ(find(r, "Line2")->lineColor, QColor(192, 192, 192));
    EXPECT_EQ(find(r, "Line3")->lineColor, QColor(Qt::black));
    // Line1 starts at detail offset 288 and runs 9216, and Line3 starts at 864 and runs 8640, so
    // both end 288 + 9216 = 864 + 8640 = 9504 twips from the left margin.
    EXPECT_EQ(find(r, "Line1")->rect.width(), 9216);
    EXPECT_EQ(find(r, "Line3")->rect.width(), 8640);
    // These box widths bound how far each line of the notice may run; expectTextsFit measures each
    // printed line against them.
    EXPECT_EQ(find(r, "Label26")->rect.width(), 6615);
    EXPECT_EQ(find(r, "Label28")->rect.width(), 7050);
    // The value column is right-aligned.
    EXPECT_EQ(find(r, "txtfValue")->alignment, int(Qt::AlignRight));
}

// The catch-up report draws on both report rows: projection fields from brannix and the whole
// schedule from zorschrpt. Its figures agree, 1,000.00 + 357.01 = 1,357.01, and the stored dvalue
// '1357.01' prints as $1,357.01.
TEST_F(PlanningReports, CatchUpFutureReportPrintsTheProjectionAndTheSchedule)
{
    const ReportRenderer r = render(t, rptdFuture());
    expectTexts(
        r,
        {
            {"lblTitle", "Velmont Plan"},
            {"lblSubTitle", " How Will My Zorvance (ZOR) Account Look In The Future?"},
            {"lblYears", "Years until separation from City service"},
            {"txtYear", "10"},
            {"lblAge", "At Age"},
            {"txtAge", "65"},
            {"lblRate", "Assumed Annual Rate of Return for the Future*"},
            {"txtRate", " 6%"},
            {"lblContrib", "Contributions over next "},
            {"txtYear1", "10"},
            {"lblContribYears", "year(s)"},
            // A dollar text prints unchanged, a plain number in the currency picture.
            {"txtdcont", "$1,000.00"},
            {"txtYear2", "10"},
            {"lblGrowth", "year(s) of growth at "},
            {"txtRate1", " 6%"},
            {"txtdContriGrowth", "$357.01"},
            {"lblValue", "Value of contributions after "},
            {"txtYear3", "10"},
            {"lblValueYears", "year(s)"},
            {"txtdvalue", "$1,357.01"},
            {"Label30", "* The Assumed Rates of Returns for the Future are based on historical "
                        "returns, volatility and correlations,"},
            {"Label31", "but not exclusively. They are forward-looking, therefore, they will not "
                        "match historical returns."},
            {"lblpaydate", "First deduction date:"},
            {"txtPaydate", "1/9/2026"},
            {"lblyear", "Year"},
            {"lblNumPerYear", "Number of deductions per year"},
            {"lblEach", "Each deduction amount"},
            {"lblTotalEach", "Total deduction amount for the year"},
            {"txtyr1", "2026"},
            {"txtpayno1", "24"},
            {"txtnumpayd1", "No.1-No.23"},
            {"txteachpay1", "$600.00"},
            {"txtnumpayd1l", "No.24"},
            {"txteachpay1l", "$200.00"},
            {"txtyrpay1", "$14,000.00"},
            {"txtyr2", "2027"},
            {"txtpayno2", "20"},
            {"txtnumpayd2", "No.25-No.43"},
            {"txteachpay2", "$600.00"},
            {"txtnumpayd2l", "No.44"},
            {"txteachpay2l", "$150.50"},
            {"txtyrpay2", "$11,550.50"},
            {"txtyr3", "2028"},
            {"txtpayno3", "5"},
            {"txtnumpayd3", "No.45-No.49"},
            {"txteachpay3", "$600.00"},
            {"txtyrpay3", "$3,000.00"},
            {"lblTotal", "Total"},
            {"txtpaynototal", "49"},
            {"txtyrpaytotal", "$28,550.50"},
            {"lblnote", "Note"},
            {"lblnote1", "The maximum contribution to ZOR for the 457 plan is as follows:"},
            {"lblyear0", "Year"},
            {"txtyear1l", "2026"},
            {"txtyear2l", "2027"},
            {"txtyear3l", "2028"},
            {"lblamount", "Amount"},
            {"txtgoal1", "$49,000.00"},
            {"txtgoal2", "$50,000.00"},
            {"txtgoal3", "$51,000.00"},
            {"Label27", "Please Note"},
            {"Label26",
             "The information on this sheet assumes that your contribution and estimated rate "},
            {"Label20", "purposes only and will not affect your account."},
        });
    // As in the schedule report, the third year's empty cut-line columns leave no items behind.
    EXPECT_EQ(find(r, "txtnumpayd3l"), nullptr);
    EXPECT_EQ(find(r, "txteachpay3l"), nullptr);

    // The projection fields are whatever was written last: here the total account value page's.
    t.exec(kTotal);
    // A second render after kTotal picks up the total page's year, age, rate and catch-up figures
    // (12, 67, 7%, 1,252.19, 2,252.19). txtyrpay1 still shows 14,000.00 because kTotal leaves
    // zorschrpt untouched.
    const ReportRenderer after = render(t, rptdFuture());
    expectTexts(after, {{"txtYear", "12"},
                        {"txtYear3", "12"},
                        {"txtAge", "67"},
                        {"txtRate", " 7%"},
                        {"txtdContriGrowth", "$1,252.19"},
                        {"txtdvalue", "$2,252.19"},
                        {"txtyrpay1", "$14,000.00"}});
}

// Here the schedule grid sits below the projection: its frame starts at detail offset 3744 and its
// year rows stand at 4608, 5472 and 6192.
TEST_F(PlanningReports, CatchUpFutureReportItemsStandWhereTheLayoutPlacesThem)
{
    const ReportRenderer r = render(t, rptdFuture());
    using B = BandKind;
    expectPlaces(r, {
                        {"imgVEL", B::ReportHeader, 576, 144},
                        {"lblTitle", B::ReportHeader, 3168, 576},
                        {"lblSubTitle", B::PageHeader, 720, 144},
                        {"txtYear", B::Detail, 4176, 288},
                        {"lblAge", B::Detail, 6480, 288},
                        {"txtAge", B::Detail, 7344, 288},
                        {"txtRate", B::Detail, 6480, 720},
                        {"txtdcont", B::Detail, 6480, 1152},
                        {"txtdContriGrowth", B::Detail, 6480, 1584},
                        {"txtdvalue", B::Detail, 6480, 2016},
                        {"Label30", B::Detail, 720, 2448},
                        {"Label31", B::Detail, 864, 2620},
                        {"lblpaydate", B::Detail, 720, 3312},
                        {"Shape1", B::Detail, 720, 3744},
                        {"Line2", B::Detail, 2016, 3744},
                        {"Line3", B::Detail, 4320, 3744},
                        {"Line4", B::Detail, 7920, 3744},
                        {"Line8", B::Detail, 6192, 4464},
                        {"Line5", B::Detail, 720, 4464},
                        {"Line6", B::Detail, 720, 5184},
                        {"Line7", B::Detail, 720, 6048},
                        {"lblyear", B::Detail, 1152, 3888},
                        {"lblNumPerYear", B::Detail, 2304, 3888},
                        {"lblEach", B::Detail, 4608, 3888},
                        {"lblTotalEach", B::Detail, 8064, 3888},
                        {"txtyr1", B::Detail, 1152, 4608},
                        {"txtpayno1", B::Detail, 2304, 4608},
                        {"txtnumpayd1", B::Detail, 4608, 4608},
                        {"txteachpay1", B::Detail, 6336, 4608},
                        {"txtnumpayd1l", B::Detail, 4608, 4896},
                        {"txteachpay1l", B::Detail, 6336, 4896},
                        {"txtyrpay1", B::Detail, 7920, 4608},
                        {"txtyr2", B::Detail, 1152, 5472},
                        {"txtnumpayd2l", B::Detail, 4608, 5760},
                        {"txtyr3", B::Detail, 1152, 6192},
                        {"txteachpay3", B::Detail, 6336, 6192},
                        {"lblTotal", B::Detail, 1152, 6912},
                        {"txtpaynototal", B::Detail, 2304, 6912},
                        {"txtyrpaytotal", B::Detail, 8208, 6912},
                        {"lblnote", B::Detail, 1152, 7344},
                        {"lblnote1", B::Detail, 1872, 7344},
                        {"lblyear0", B::Detail, 1872, 7632},
                        {"txtyear1l", B::Detail, 3600, 7632},
                        {"txtyear2l", B::Detail, 5472, 7632},
                        {"txtyear3l", B::Detail, 7344, 7632},
                        {"lblamount", B::Detail, 1872, 7920},
                        {"txtgoal1", B::Detail, 3600, 7920},
                        {"txtgoal3", B::Detail, 7344, 7920},
                        {"Label27", B::Detail, 1152, 8640},
                        {"Label26", B::Detail, 2448, 8640},
                        {"Label20", B::Detail, 2448, 11376},
                    });
    // The frame runs from detail offset 3744 to 6768, so its height is 6768 - 3744 = 3024, and the
    // short divider Line8 must end exactly on the frame's bottom edge.
    EXPECT_EQ(find(r, "Shape1")->rect.size(), QSizeF(9216, 6768 - 3744));
    EXPECT_EQ(find(r, "Line8")->rect.bottom(), find(r, "Shape1")->rect.bottom());
    // The year totals are centred in the last column.
    const PlacedItem *total1 = find(r, "txtyrpay1");
    // The year total is centred between the last divider and the frame's right edge. Line4 is at
    // offset 7920 and the frame's right edge at 720 + 9216 = 9936, so the box centre must be 8928
    // twips from the left margin.
    EXPECT_EQ(total1->alignment, int(Qt::AlignHCenter));
    EXPECT_DOUBLE_EQ(total1->rect.center().x(),
                     (find(r, "Line4")->rect.left() + find(r, "Shape1")->rect.right()) / 2);
}

// The total page's report prints the figures kTotal writes: savings 15,000.00 + 18,785.37 =
// 33,785.37, contributions 31,200.00 + 15,110.12 = 46,310.12, and catch-up 1,000.00 + 1,252.19 =
// 2,252.19. The stored eachpay '100.00' gains its dollar sign, and the summary's '52000' prints as
// $52,000.00.
TEST_F(PlanningReports, TotalReportPrintsTheTotalPagesFigures)
{
    t.exec(kTotal);
    const ReportRenderer r = render(t, rptTotal());
    expectTexts(
        r,
        {
            {"lblTitle", "Velmont Plan"},
            {"lblSubTitle", "How Will My Velmont Account Look In The Future?"},
            {"Label1", "Deferred Amount ("},
            {"txtPaycycle", "Semi-Monthly"},
            {"Label19", ")"},
            {"txtEachpay", "$100.00"},
            {"Label2", "Year(s) until separation from City service"},
            {"txtYear", "12"},
            {"Label3", "At Age"},
            {"txtAge", "67"},
            {"Label4", "Assumed Annual Rate of Return for the Future*"},
            {"txtRate", " 7%"},
            // The existing savings.
            {"lblExisting", "Existing Savings"},
            {"txt_current", "$15,000.00"},
            {"txtYearGrowth_s", "12"},
            {"lblGrowth_s", "year(s) of growth at "},
            {"txtRateGrowth_s", " 7%"},
            {"txt_savinggrowth", "$18,785.37"},
            {"lblAfter_s", "Value of existing savings after "},
            {"txtYearAfter_s", "12"},
            {"lblAfterYears_s", "year(s)"},
            {"txt_fsave", "$33,785.37"},
            // The regular contributions.
            {"lblOver_c", "Contributions over next "},
            {"txtYearOver_c", "12"},
            {"lblOverYears_c", "year(s)"},
            {"txt_payval", "$31,200.00"},
            {"txtYearGrowth_c", "12"},
            {"txtRateGrowth_c", " 7%"},
            {"txt_contrigrowth", "$15,110.12"},
            {"lblAfter_c", "Value of contributions after "},
            {"txtYearAfter_c", "12"},
            {"txt_fcont", "$46,310.12"},
            // The catch-up contributions.
            {"lblOver_z", "Contributions over next "},
            {"txtYearOver_z", "12"},
            {"txt_dcont", "$1,000.00"},
            {"txtYearGrowth_z", "12"},
            {"txtRateGrowth_z", " 7%"},
            {"txt_dContriGrowth", "$1,252.19"},
            {"lblAfter_z", "Value of contributions after "},
            {"txtYearAfter_z", "12"},
            {"txt_dvalue", "$2,252.19"},
            {"lblSummary", "Summary"},
            {"lblTotalValue", "Total Account Value"},
            {"txttotal", "$52,000.00"},
            {"Label30", "* The Assumed Rates of Returns for the Future are based on historical "
                        "returns, volatility and correlations,"},
            {"Label31", "but not exclusively. They are forward-looking, therefore, they will not "
                        "match historical returns."},
            {"Label27", "Please Note"},
            {"Label29", "Plan. Also, this illustration does not include administrative fees."},
            {"Label20", "purposes only and will not affect your account."},
        });
    // The table page's total account value is not printed here.
    for (const PlacedItem &item : r.texts())
        EXPECT_NE(item.field.toLower(), QStringLiteral("fvalue")) << item.name.toStdString();
}

TEST_F(PlanningReports, TotalReportItemsStandWhereTheLayoutPlacesThem)
{
    t.exec(kTotal);
    const ReportRenderer r = render(t, rptTotal());
    using B = BandKind;
    expectPlaces(r, {
                        {"imgVEL", B::ReportHeader, 1152, 144},
                        {"lblTitle", B::ReportHeader, 3744, 576},
                        {"lblSubTitle", B::PageHeader, 1152, 144},
                        {"Label1", B::Detail, 1152, 144},
                        {"txtEachpay", B::Detail, 7344, 144},
                        {"txtYear", B::Detail, 7344, 432},
                        {"txtAge", B::Detail, 7344, 720},
                        {"txtRate", B::Detail, 7344, 1008},
                        {"Line1", B::Detail, 576, 1296},
                        {"txt_current", B::Detail, 7344, 1584},
                        {"txt_savinggrowth", B::Detail, 7344, 1872},
                        {"txt_fsave", B::Detail, 7344, 2160},
                        {"Line2", B::Detail, 576, 2448},
                        {"txt_payval", B::Detail, 7344, 2880},
                        {"txt_contrigrowth", B::Detail, 7344, 3168},
                        {"txt_fcont", B::Detail, 7344, 3456},
                        {"Line3", B::Detail, 576, 4032},
                        {"txt_dcont", B::Detail, 7344, 4176},
                        {"txt_dContriGrowth", B::Detail, 7344, 4464},
                        {"txt_dvalue", B::Detail, 7344, 4752},
                        {"Line4", B::Detail, 1152, 5184},
                        {"lblSummary", B::Detail, 1152, 5328},
                        {"lblTotalValue", B::Detail, 4896, 5328},
                        {"txttotal", B::Detail, 7344, 5328},
                        {"Line5", B::Detail, 576, 5760},
                        {"Label30", B::Detail, 1152, 5904},
                        {"Label31", B::Detail, 1296, 6192},
                        {"Label27", B::Detail, 1152, 7200},
                        {"Label26", B::Detail, 2448, 7200},
                        {"Label20", B::Detail, 2448, 9936},
                    });
    // Line4 starts at offset 1152 and runs 8352, ending at 9504 like the summary rule of the table
    // report. The rule below the summary, Line5, is a darker grey (128) than the three section
    // rules (192).
    EXPECT_EQ(find(r, "Line4")->rect.width(), 8352);
    for (const char *grey : {"Line1", "Line2", "Line3"})
        EXPECT_EQ(find(r, grey)->lineColor, QColor(192, 192, 192)) << grey;
    EXPECT_EQ(find(r, "Line4")->lineColor, QColor(Qt::black));
    EXPECT_EQ(find(r, "Line5")->lineColor, QColor(128, 128, 128));
    // Each checked value box is 2160 twips (1.5 inches) wide and right-aligned, so every figure
    // ends at offset 7344 + 2160 = 9504.
    for (const char *v : {"txtEachpay", "txt_current", "txt_dvalue", "txttotal"}) {
        EXPECT_EQ(find(r, v)->alignment, int(Qt::AlignRight)) << v;
        EXPECT_EQ(find(r, v)->rect.width(), 2160) << v;
    }
}

// The catalog hands each page's report to show_report.
TEST(PlanningReportsCatalog, EachPagePrintsItsReportFromItsCommand)
{
    // Each row pairs a page with the report it must open, that report's caption and the data
    // command it runs. Two pages share the command CurrentReport, so their reports run the same
    // query.
    struct Case {
        const char *page, *report, *caption, *command;
    };
    for (const Case &c :
         {Case{"FRMZORSHEET1", "rptZorSche", "ZOR Schedule", "zorReport"},
          Case{"FRMFTABLE", "rptFuture", "Future Report", "CurrentReport"},
          Case{"FRMZORFUTURE", "rptdFuture", "ZOR Future Report", "zorFuture"},
          Case{"FRMTOTAL", "rptTotal", "Total Account Value Report", "CurrentReport"}}) {
        const std::optional<QString> report =
            ReportCatalog::report_for_page(QString::fromLatin1(c.page));
        // ASSERT stops the test at the first page without its report, before *report below is read
        // from an empty optional.
        ASSERT_EQ(report.value_or(QString()), QString::fromLatin1(c.report)) << c.page;
        const std::optional<ReportLayout> layout = ReportCatalog::layout(*report);
        ASSERT_TRUE(layout.has_value()) << c.report;
        EXPECT_EQ(layout->name, QString::fromLatin1(c.report));
        EXPECT_EQ(layout->caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(layout->command, QString::fromLatin1(c.command));
        // The command must be one that OrmellDE recognises, since render() passes layout.command
        // straight to it.
        EXPECT_TRUE(OrmellDE::hasCommand(layout->command)) << c.report;
    }
}

// Each report is one Letter page: every item inside its band and the report's width, the bands
// in their order without overlapping, the whole inside the margins and the paper.
TEST_F(PlanningReports, EachReportFitsOneLetterPage)
{
    // Expected geometry per report: its printable width and the heights of the bands it must have.
    // The catch-up and total reports list only three bands, so only those three are required to
    // exist.
    struct Bands {
        const char *report;
        int width;
        std::initializer_list<std::pair<BandKind, int>> heights;
    };
    using B = BandKind;
    for (const Bands &b :
         {Bands{"rptZorSche",
                10485,
                {{B::ReportHeader, 2010},
                 {B::PageHeader, 705},
                 {B::Detail, 6225},
                 {B::PageFooter, 0},
                 {B::ReportFooter, 180}}},
          Bands{"rptFuture",
                10305,
                {{B::ReportHeader, 1710},
                 {B::PageHeader, 390},
                 {B::Detail, 6030},
                 {B::PageFooter, 4875},
                 {B::ReportFooter, 45}}},
          Bands{"rptdFuture",
                10305,
                {{B::ReportHeader, 1935}, {B::PageHeader, 510}, {B::Detail, 12555}}},
          Bands{"rptTotal",
                10305,
                {{B::ReportHeader, 2385}, {B::PageHeader, 885}, {B::Detail, 10890}}}}) {
        // The optional is dereferenced directly; the catalog test checks that these four names
        // resolve.
        const ReportLayout layout = *ReportCatalog::layout(QString::fromLatin1(b.report));
        EXPECT_EQ(layout.width, b.width) << b.report;
        EXPECT_EQ(layout.paper, QPageSize::Letter) << b.report;
        // ASSERT_NE ends this test at the first missing band, before the height check reads
        // through a null band pointer.
        for (const auto &[kind, height] : b.heights) {
            ASSERT_NE(layout.band(kind), nullptr) << b.report << " band " << int(kind);
            EXPECT_EQ(layout.band(kind)->height, height) << b.report << " band " << int(kind);
        }
        // The page and report footers of the projection's later reports print nothing.
        for (const ReportBand &band : layout.bands)
            if ((band.kind == B::PageFooter || band.kind == B::ReportFooter) &&
                layout.name != u"rptFuture") {
                EXPECT_TRUE(band.items.isEmpty()) << b.report;
            }

        // Sums the band heights the page must hold, skipping an empty report footer. For
        // rptZorSche that is 2010 + 705 + 6225 + 0 = 8940, with its 180-high report footer left
        // out when empty. The sum may not exceed 15840 less the top and bottom margins.
        int total = 0;
        for (const ReportBand &band : layout.bands) {
            total += band.kind == B::ReportFooter && band.items.isEmpty() ? 0 : band.height;
            // Every item must start at or below its band's top-left and end within the report
            // width and the band's height, in layout twips before any margin is added.
            for (const ReportItem &item : band.items) {
                const std::string where = layout.name.toStdString() + " " + item.name.toStdString();
                EXPECT_GE(item.left, 0) << where;
                EXPECT_GE(item.top, 0) << where;
                EXPECT_LE(item.left + item.width, layout.width) << where;
                EXPECT_LE(item.top + item.height, band.height) << where;
            }
        }
        EXPECT_LE(total, kLetterHeight - layout.marginTop - layout.marginBottom) << b.report;
        // With rptZorSche's width of 10485, the left and right margins together may take at most
        // 12240 - 10485 = 1755 twips.
        EXPECT_LE(layout.marginLeft + layout.width + layout.marginRight, kLetterWidth) << b.report;

        const ReportRenderer r = render(t, layout);
        EXPECT_EQ(r.pageCount(), 1) << b.report;
        EXPECT_EQ(r.paperTwips(), QSizeF(kLetterWidth, kLetterHeight)) << b.report;
        // Bands print top to bottom in the order report header, page header, detail, page
        // footer; nothing leaves the margins.
        const QList<B> order = {B::ReportHeader, B::PageHeader, B::Detail, B::PageFooter};
        double lastBottom = 0;
        for (B kind : order) {
            // top starts far below the page and bottom at 0, so the band's first item sets both. A
            // bottom still at 0 afterwards means the band placed nothing; it is then skipped
            // without moving lastBottom.
            double top = 1e9, bottom = 0;
            for (const PlacedItem &item : r.page(0)) {
                if (item.band != kind) continue;
                top = std::min(top, item.rect.top());
                bottom = std::max(bottom, item.rect.bottom());
                EXPECT_GE(item.rect.left(), layout.marginLeft)
                    << b.report << " " << item.name.toStdString();
                EXPECT_LE(item.rect.right(), kLetterWidth - layout.marginRight)
                    << b.report << " " << item.name.toStdString();
                EXPECT_GE(item.rect.top(), layout.marginTop) << item.name.toStdString();
                EXPECT_LE(item.rect.bottom(), kLetterHeight - layout.marginBottom)
                    << b.report << " " << item.name.toStdString();
            }
            if (bottom == 0) continue; // a band with nothing in it
            // A band's highest item may not start above the lowest item of the band before it, so
            // bands never overlap even when their items don't fill them.
            EXPECT_GE(top, lastBottom) << b.report << " band " << int(kind);
            lastBottom = bottom;
        }
    }
}

// Every text of the four reports fits the box it stands in, measured in its printing font at
// printer resolution.
void expectTextsFit(const ReportTestDatabase &t)
{
    // Measures against a high-resolution PDF printer so the font metrics match printed output.
    // twipsPerDot converts its dots to twips; at 1200 dots per inch, for example, it would be 1440
    // / 1200 = 1.2.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const double twipsPerDot = 1440.0 / printer.resolution();
    for (const ReportLayout &layout : allFour()) {
        const ReportRenderer r = render(t, layout);
        for (const PlacedItem &item : r.texts()) {
            // font_of turns the item's font description into the QFont the renderer prints with,
            // measured on the printer device.
            const QFontMetricsF metrics(ReportRenderer::font_of(item.font), &printer);
            const std::string where = layout.name.toStdString() + " " + item.name.toStdString() +
                                      " \"" + item.text.toStdString() + "\"";
            // A wrapping box is laid out at its width in dots with a practically unlimited height
            // of 1e6, and the wrapped height, converted back to twips, must fit the box. A
            // single-line box must hold the text's advance width. Both allow 1 twip for rounding.
            if (item.wordWrap) {
                const QRectF box =
                    metrics.boundingRect(QRectF(0, 0, item.rect.width() / twipsPerDot, 1e6),
                                         Qt::TextWordWrap, item.text);
                EXPECT_LE(box.height() * twipsPerDot, item.rect.height() + 1) << where;
            } else {
                EXPECT_LE(metrics.horizontalAdvance(item.text) * twipsPerDot, item.rect.width() + 1)
                    << where;
            }
        }
    }
}

// Every text fits the box it stands in, measured in its printing font at printer resolution,
// with the widest texts the pages write.
TEST_F(PlanningReports, TextsFitTheirBoxes)
{
    // The widest schedule texts each box may get, for instance a six-digit count range, $23,500.00
    // deductions and $999,999.99 in all. yrpay1 is stored as a plain number so it is also widened
    // by the currency picture.
    t.exec(R"(UPDATE zorschrpt SET paydate = '12/31/2026', numpayd1 = 'No.100-No.123',
        numpayd1l = 'No.124', eachpay1 = '$23,500.00', eachpay1l = '$23,500.00',
        yrpay1 = '99999.99', yrgoal1 = '$99,999.00', paynototal = '999',
        yrpaytotal = '$999,999.99')");
    // The widest projection texts: nine-digit dollar amounts, a two-digit horizon, a three-digit
    // age and a rate text with a decimal place.
    t.exec(R"(UPDATE brannix SET eachpay = '$99,999.00', "Year" = 50, age = '100',
        "Rate" = ' 12.5%', "current" = 9999999.99, fsave = '$999,999,999.99',
        savinggrowth = 99999999.99, payval = '$99,999,999.99', fcont = '$999,999,999.99',
        contrigrowth = 99999999.99, fvalue = '$999,999,999.99', dcont = '$9,999,999.99',
        dContriGrowth = '$99,999,999.99', dvalue = '$99,999,999.99', total = '999999999.99',
        paycycle = 'Semi-Monthly')");
    expectTextsFit(t);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const double twipsPerDot = 1440.0 / printer.resolution();
    // The catch-up report's footnote lines stand 172 apart: their font must not overlap.
    const ReportRenderer r = render(t, rptdFuture());
    // In rptdFuture, Label30 stands at detail offset 2448 and Label31 at 2620, 172 twips lower.
    // The first line's top plus its font height in twips must not pass the second line's top.
    const PlacedItem *first = find(r, "Label30");
    const PlacedItem *second = find(r, "Label31");
    ASSERT_TRUE(first && second);
    const QFontMetricsF metrics(ReportRenderer::font_of(first->font), &printer);
    EXPECT_LE(first->rect.top() + metrics.height() * twipsPerDot, second->rect.top());
}

// The largest figures a projection reaches (a century at the highest rate on the largest
// balance, found with the program's own rules) print whole in every report, with the longest
// horizon and the widest rate.
TEST_F(PlanningReports, LargestProjectedFiguresFitTheirBoxes)
{
    // largest() finds the biggest figures the projection rules reach from the database's state on
    // the given day; the test needs its horizon to be 100 years, the value written to "Year"
    // below.
    const largest::Figures f = largest::largest(t.state, QDate(2025, 6, 15));
    ASSERT_EQ(f.years, 100);
    // Formats a figure the way the reports show money, after rounding to cents; the checks after
    // the render compare printed texts against it.
    const auto money = [](double v) { return num::money(num::round_to(v, 2)); };
    SQLite::Database sql(t.path().toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement update(sql, R"(UPDATE brannix SET eachpay = ?, "Year" = 100, age = '100',
        "Rate" = '-9.75%', "current" = ?, fsave = ?, savinggrowth = ?, payval = ?, fcont = ?,
        contrigrowth = ?, fvalue = ?, dcont = ?, dContriGrowth = ?, dvalue = ?, total = ?,
        paycycle = 'Semi-Monthly')");
    // Placeholders are bound by position with ++i, from 1 to 12, in the order of the SET list:
    // eachpay, current, fsave, savinggrowth, payval, fcont, contrigrowth, fvalue, dcont,
    // dContriGrowth, dvalue, total. Binding out of order would put a figure under the wrong
    // column.
    int i = 0;
    update.bind(++i, money(f.deferral).toStdString());
    // current and the two growth columns are bound as numbers, like the fixture's numeric columns,
    // so they pass through the currency picture; the rest are bound as ready-made money text.
    update.bind(++i, projection::kMaxBalance);
    update.bind(++i, money(f.savings).toStdString());
    // The savings growth is the final savings less the largest starting balance, rounded to cents.
    update.bind(++i, num::round_to(f.savings - projection::kMaxBalance, 2));
    update.bind(++i, money(f.contributed).toStdString());
    update.bind(++i, money(f.contributions).toStdString());
    // The contribution growth is the contributions' future value less the amount contributed,
    // rounded to cents.
    update.bind(++i, num::round_to(f.contributions - f.contributed, 2));
    update.bind(++i, money(f.total).toStdString());
    // The catch-up figures never come near the whole account's: tried as wide as the total.
    update.bind(++i, money(f.contributed).toStdString());
    update.bind(++i, money(f.total).toStdString());
    update.bind(++i, money(f.total).toStdString());
    // total is bound as twice the projected total in plain number form, so the summary box is
    // measured with a figure wider than the whole projection.
    update.bind(++i, num::general(num::round_to(2 * f.total, 2)).toStdString());
    update.exec();

    // The table report must print the total and the savings growth whole, equal to the money texts
    // built above, and the hundred-year horizon in Text6.
    const ReportRenderer r = render(t, rptFuture());
    EXPECT_EQ(textOf(r, "txtfValue"), money(f.total));
    EXPECT_EQ(textOf(r, "txtsavingGrowth"), money(f.savings - projection::kMaxBalance));
    EXPECT_EQ(textOf(r, "Text6"), QStringLiteral("100"));
    expectTextsFit(t);
    // For looking at: the reports with these figures when ORMELL_SHOT_DIR names a folder.
    const QString shots = qEnvironmentVariable("ORMELL_SHOT_DIR");
    // Only when the variable names a folder is one PDF per layout written there as "<layout
    // name>-largest.pdf"; otherwise nothing is saved.
    if (!shots.isEmpty())
        for (const ReportLayout &layout : allFour())
            render(t, layout).save_pdf(
                QDir(shots).filePath(layout.name + QStringLiteral("-largest.pdf")));
}

// The pay frequency is printed smaller than the words around it, on the same baseline: not
// raised above "Deferred Amount (" and ")".
TEST_F(PlanningReports, PayCycleStandsOnTheLineOfItsCaption)
{
    // Makes the table lookup's fields, with pay cycle Biweekly, the ones printed by both layouts
    // below.
    t.exec(kFutureTable);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const double twipsPerDot = 1440.0 / printer.resolution();
    // Where the drawn text's baseline lies, in twips, as the renderer aligns a single line.
    const auto baseline = [&](const PlacedItem &item) {
        const QFontMetricsF m(ReportRenderer::font_of(item.font), &printer);
        if (item.alignment & Qt::AlignBottom) return item.rect.bottom() - m.descent() * twipsPerDot;
        return item.rect.top() + m.ascent() * twipsPerDot;
    };
    for (const ReportLayout &layout : {rptFuture(), rptTotal()}) {
        const ReportRenderer r = render(t, layout);
        const PlacedItem *open = find(r, "Label1");
        const PlacedItem *cycle = find(r, "txtPaycycle");
        const PlacedItem *close = find(r, "Label19");
        ASSERT_TRUE(open && cycle && close) << layout.name.toStdString();
        EXPECT_EQ(cycle->text, QStringLiteral("Biweekly"));
        // The cycle must use a smaller point size than the caption, yet its baseline may differ
        // from the caption's by at most 6 twips; the closing parenthesis must match within 1.
        EXPECT_LT(ReportRenderer::font_of(cycle->font).pointSizeF(),
                  ReportRenderer::font_of(open->font).pointSizeF());
        EXPECT_NEAR(baseline(*cycle), baseline(*open), 6) << layout.name.toStdString();
        EXPECT_NEAR(baseline(*close), baseline(*open), 1) << layout.name.toStdString();
    }
}

// Prints the four reports into PDF files beside the test program (report-pdfs/) for looking at.
TEST_F(PlanningReports, EachReportPrintsOnePdfPage)
{
    // ORMELL_BIN_DIR is a path fixed at compile time; the PDFs go to a report-pdfs folder next to
    // it, created when missing.
    const QString folder = QStringLiteral(ORMELL_BIN_DIR "/../report-pdfs");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const ReportLayout &layout : allFour()) {
        // The total report as its own page leaves the report row.
        if (layout.name == u"rptTotal") t.exec(kTotal);
        const QString path = QDir(folder).filePath(layout.name + QStringLiteral(".pdf"));
        // Removing an older file first means the open and the checks below can pass only on what
        // this render wrote.
        QFile::remove(path);
        render(t, layout).save_pdf(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        // Reads the PDF bytes as Latin-1 so its header and page objects can be matched as text.
        const QString pdf = QString::fromLatin1(file.readAll());
        EXPECT_TRUE(pdf.startsWith(QStringLiteral("%PDF")));
        // Counts page objects, "/Type /Page" followed by any character but "s", which leaves out
        // the "/Type /Pages" tree node. A count of 1 means the report printed on one page.
        EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 1)
            << layout.name.toStdString();
    }
}

// kTotal is applied first so the total report prints its own figures. Each row then renders its
// report and compares the named item's family, point size and bold, italic and underline flags
// exactly; fractional sizes such as 14.25 and 9.75 go through EXPECT_DOUBLE_EQ.
TEST_F(PlanningReports, ItemsPrintInTheirFonts)
{
    t.exec(kTotal);
    struct Font {
        const char *report, *name, *family;
        double points;
        bool bold, italic, underline;
    };
    for (const Font &f : {
             Font{"rptZorSche", "lblTitle", "Times New Roman", 14.25, true, true, true},
             Font{"rptZorSche", "lblSubTitle", "Arial", 9.75, true, true, false},
             Font{"rptZorSche", "lblNumPerYear", "Arial", 9, true, false, false},
             Font{"rptZorSche", "txtnumpayd1", "Arial", 9, false, false, false},
             Font{"rptFuture", "lblTitle", "Times New Roman", 14.25, true, true, true},
             Font{"rptFuture", "Label5", "Arial", 11.25, true, true, false},
             Font{"rptFuture", "Label2", "Arial", 9, false, false, false},
             Font{"rptFuture", "txtPaycycle", "Arial", 8, false, false, false},
             Font{"rptFuture", "txtfValue", "Arial", 9, true, false, false},
             Font{"rptFuture", "Label27", "Arial", 8, true, false, false},
             Font{"rptFuture", "Label26", "Arial", 8, false, false, false},
             Font{"rptdFuture", "lblSubTitle", "Arial", 11.25, true, true, false},
             Font{"rptdFuture", "txtdvalue", "Arial", 9, false, false, false},
             Font{"rptdFuture", "Label30", "Arial", 7.5, false, false, false},
             Font{"rptdFuture", "lblTotalEach", "Arial", 9, true, false, false},
             Font{"rptTotal", "lblSubTitle", "Arial", 11.25, true, true, false},
             Font{"rptTotal", "txttotal", "Arial", 9, true, false, false},
             Font{"rptTotal", "Label30", "Arial", 8, false, false, false},
         }) {
        // The report is rendered again for every row; the catalog lookup is dereferenced directly,
        // the four names being ones the catalog test resolves.
        const ReportRenderer r = render(t, *ReportCatalog::layout(QString::fromLatin1(f.report)));
        const PlacedItem *item = find(r, QString::fromLatin1(f.name));
        ASSERT_NE(item, nullptr) << f.report << " " << f.name;
        const std::string where = std::string(f.report) + " " + f.name;
        EXPECT_EQ(item->font.family, QString::fromLatin1(f.family)) << where;
        EXPECT_DOUBLE_EQ(item->font.points, f.points) << where;
        EXPECT_EQ(item->font.bold, f.bold) << where;
        EXPECT_EQ(item->font.italic, f.italic) << where;
        EXPECT_EQ(item->font.underline, f.underline) << where;
    }
}
