/*
 * Tests the page that sums a ZOR deduction schedule by year and feeds the printed schedule report.
 * Before each test the fixture writes 44 deductions into the catch-up store and sets the shared
 * state. Each test then opens the page alone, or through showFlow's chain of pages. The tests
 * check the per-year labels, the limits note, the report fields, the navigation panel, printing
 * through a capturing presenter, and what happens when the database file is taken away.
 */
#include "catchup/FrmZorSheet1.h"
#include "catchup/tests/CatchupFixture.h"
#include "data/Database.h"
#include "data/tests/ScheduleReportRecord.h"
#include "engine/CatchupStore.h"
#include "reports/ReportPrinter.h"
#include "reports/tests/CapturePresenter.h"
#include "testsupport/CaseNames.h"
#include "ui/Twips.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>

namespace
{

// The page's registered name: it is what open, showFlow and isLoaded look up, and it is the page a
// help request must carry.
const QString kPage = QStringLiteral("frmzorsheet1");

// A schedule from 14 January 2005: 23 deductions of 600 and a cut one of 200 reach the 2005
// limit of 14,000; 20 deductions of 600 in 2006 use up the total of 26,000.
class ZorSheet1Page : public CatchupFixture
{
  protected:
    // Passes the fixture its fixed date, eleven days before the first deduction, so the schedule
    // starts in the future.
    ZorSheet1Page() : CatchupFixture(QDate(2005, 1, 3)) {}

    void SetUp() override
    {
        // The base SetUp must run first: it creates app, whose state and database are written
        // below.
        CatchupFixture::SetUp();
        SharedState &s = app->state;
        s.birthdate = QDate(1950, 3, 1);
        s.retireage = 65;
        s.zorstartyr = 2005;
        s.zorstartdate = QDate(2005, 1, 14);
        s.zorperamt = 600;
        s.zorcontrib = 26000;
        QList<ZorSheetRow> rows;
        QDate d = s.zorstartdate;
        // 24 rows in 2005: 23 of 600 with Flag 0, then a cut 24th of 200 flagged 1, so 23 x 600 +
        // 200 = 14,000, the 2005 goal.
        for (int k = 1; k <= 24; ++k, d = d.addDays(14))
            rows << ZorSheetRow{k, d, k < 24 ? 600.0 : 200.0, k < 24 ? 0 : 1, 2005, 0, 14000};
        // After 24 steps of 14 days, d is 16 December 2005. This loop steps through 30 December to
        // 13 January 2006, so 2006 keeps the biweekly cycle and 30 December gets no deduction.
        while (d.year() == 2005)
            d = d.addDays(14);
        // 20 x 600 = 12,000 against the 2006 goal of 15,000. With 2005's 14,000 that makes the
        // 26,000 set in zorcontrib.
        for (int k = 1; k <= 20; ++k, d = d.addDays(14))
            rows << ZorSheetRow{k, d, 600.0, 0, 2006, 24, 15000};
        // Replaces whatever schedule the store held with exactly these 44 rows.
        app->db.catchup().rebuild_schedule(rows);
    }

    void TearDown() override { CatchupFixture::TearDown(); }

    // Shows the pages in this order, each over the one before, as the flow reaches them.
    void showFlow(const QStringList &flow)
    {
        // Each name is shown over the page before it, so the last one ends up on top. A failed
        // settle returns from this helper only, so callers go on.
        for (const QString &name : flow)
            app->pages.show(name);
        ASSERT_TRUE(settle());
    }

    QVariant reportField(const QString &name)
    {
        // Reads one named field of the report record the page fills.
        return app->db.report().read_record("brannix").value(name);
    }
};

TEST_F(ZorSheet1Page, SummarisesTheScheduleByYearAndFillsTheReportRows)
{
    open(kPage);
    shoot(QStringLiteral("frmzorsheet1.png"));
    EXPECT_TRUE(app->messages.all.isEmpty()) << app->messages.all.join('|').toStdString();
    // The start date shows as m/d/yy, while the printed report below uses a four-digit year.
    EXPECT_EQ(text(QStringLiteral("lblstart")), QStringLiteral("1/14/05"));
    const QStringList years{"2005", "2006", "2007"};
    // Three year labels start at zorstartyr, even though 2007 has no deductions.
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(text(QStringLiteral("lblzoryear"), j), years[j]);
    struct Row {
        const char *number, *times, *amount, *cutTimes, *cutAmount, *total;
    };
    // Each row: count, range of full deductions, full amount, cut deduction, cut amount, year
    // total. 2007's row is blank.
    const Row want[] = {{"24", "No.1 ~ No.23", "$600.00", "No.24", "$200.00", "$14,000.00"},
                        {"20", "No.25 ~ No.44", "$600.00", "", "", "$12,000.00"},
                        {"", "", "", "", "", ""}};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(text(QStringLiteral("lblnumber"), j), QString::fromLatin1(want[j].number)) << j;
        EXPECT_EQ(text(QStringLiteral("lbltimes"), j), QString::fromLatin1(want[j].times)) << j;
        EXPECT_EQ(text(QStringLiteral("lblamount"), j), QString::fromLatin1(want[j].amount)) << j;
        // The cut-deduction column is the same controls at indices 3 to 5, offset by three from
        // the row's own.
        EXPECT_EQ(text(QStringLiteral("lbltimes"), j + 3), QString::fromLatin1(want[j].cutTimes));
        EXPECT_EQ(text(QStringLiteral("lblamount"), j + 3), QString::fromLatin1(want[j].cutAmount));
        EXPECT_EQ(text(QStringLiteral("lbltotal"), j), QString::fromLatin1(want[j].total)) << j;
    }
    // Index 3 holds the grand totals: 24 + 20 = 44 deductions and 14,000 + 12,000 = 26,000.
    EXPECT_EQ(text(QStringLiteral("lblnumber"), 3), QStringLiteral("44"));
    EXPECT_EQ(text(QStringLiteral("lbltotal"), 3), QStringLiteral("$26,000.00"));

    // The limits note.
    EXPECT_TRUE(control(QStringLiteral("note"), 0)->isVisible());
    EXPECT_EQ(text(QStringLiteral("note"), 1),
              QStringLiteral("The maximum contribution to ZOR for the 457 Plan is as follows:"));
    const QStringList limits{"$14,000", "$15,000", "$15,500"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(control(QStringLiteral("Lbl8000y"), i)->isVisible());
        EXPECT_EQ(text(QStringLiteral("Lbl8000y"), i), years[i]);
        EXPECT_EQ(text(QStringLiteral("Lbl8000a"), i), limits[i]);
    }

    // The schedule report's row and the schedule fields of the report row.
    const ZorScheduleReport r = printed_schedule_report(app->db);
    // The report row uses "-" between deduction numbers and leaves yearly totals unformatted
    // ("14000").
    EXPECT_EQ(r.paydate, QStringLiteral("1/14/2005"));
    EXPECT_EQ(r.yr[0], QStringLiteral("2005"));
    EXPECT_EQ(r.payno[0], QStringLiteral("24"));
    EXPECT_EQ(r.numpayd[0], QStringLiteral("No.1-No.23"));
    EXPECT_EQ(r.numpaydl[0], QStringLiteral("No.24"));
    EXPECT_EQ(r.eachpay[0], QStringLiteral("$600.00"));
    EXPECT_EQ(r.eachpayl[0], QStringLiteral("$200.00"));
    EXPECT_EQ(r.yrpay[0], QStringLiteral("14000"));
    EXPECT_EQ(r.numpayd[1], QStringLiteral("No.25-No.44"));
    EXPECT_EQ(r.numpaydl[1], QString());
    EXPECT_EQ(r.eachpayl[1], QString());
    EXPECT_EQ(r.yrpay[1], QStringLiteral("12000"));
    EXPECT_EQ(r.yr[2], QString());
    // A year without deductions prints an empty year but a count of "0".
    EXPECT_EQ(r.payno[2], QStringLiteral("0"));
    EXPECT_EQ(r.paynototal, QStringLiteral("44"));
    EXPECT_EQ(r.yrpaytotal, QStringLiteral("$26,000.00"));
    const QStringList goals{"14000", "15000", "15500"};
    for (int n = 1; n <= 3; ++n) {
        // yr1goal to yr3goal and yr1 to yr3 receive each year's limit and year, in window order.
        EXPECT_EQ(reportField(QStringLiteral("yr%1goal").arg(n)).toString(), goals[n - 1]);
        EXPECT_EQ(reportField(QStringLiteral("yr%1").arg(n)).toString(), years[n - 1]);
    }

    // From the menu: no Next, the short panel.
    EXPECT_FALSE(control(QStringLiteral("cmdnewsheet"))->isVisible());
    EXPECT_FALSE(control(QStringLiteral("picnext"))->isVisible());
    EXPECT_EQ(control(QStringLiteral("picnewmnu"))->height(), px(2100));
    EXPECT_EQ(top_of(app->pages.top(), QStringLiteral("Cmdprint")), 540);
    EXPECT_EQ(top_of(app->pages.top(), QStringLiteral("cmdclose")), 1420);
}

TEST_F(ZorSheet1Page, RetirementInsideTheWindowShortensTheYearsWithItsMessage)
{
    // Born March 1941 at retirement age 65 gives 2006, inside the 2005 to 2007 window. Only 2005
    // stays, and the report's second year is zeroed.
    app->state.birthdate = QDate(1941, 3, 1); // retires in 2006
    open(kPage);
    EXPECT_EQ(
        app->messages.errors,
        QStringList{QStringLiteral("Your retirement year is in 2006. You may not use ZOR in the "
                                   "same year in which you retire.")});
    EXPECT_EQ(text(QStringLiteral("lblzoryear"), 0), QStringLiteral("2005"));
    EXPECT_EQ(text(QStringLiteral("lblzoryear"), 1), QString());
    EXPECT_EQ(text(QStringLiteral("lblzoryear"), 2), QString());
    EXPECT_TRUE(control(QStringLiteral("Lbl8000y"), 0)->isVisible());
    EXPECT_FALSE(control(QStringLiteral("Lbl8000y"), 1)->isVisible());
    EXPECT_EQ(reportField(QStringLiteral("yr2goal")).toString(), QStringLiteral("0"));
    EXPECT_EQ(reportField(QStringLiteral("yr2")).toString(), QStringLiteral("0"));
}

TEST_F(ZorSheet1Page, PaycheckRouteNextGoesToTheCatchUpWorksheet)
{
    // nwhichnew = 2 is the paycheck route. Reached through the whole flow, the page offers Next.
    app->state.nwhichnew = 2;
    showFlow({"frmcursheet", "frmzor", "frmzorcontr", "frmzorsheet", kPage});
    app->messages.clear();
    EXPECT_TRUE(control(QStringLiteral("cmdnewsheet"))->isVisible());
    EXPECT_TRUE(control(QStringLiteral("picnext"))->isVisible());
    // The panel grows by 500 twips for Next and pushes Print from 540 to 1000 and Close from 1420
    // to 1860.
    EXPECT_EQ(control(QStringLiteral("picnewmnu"))->height(), px(2600));
    EXPECT_EQ(top_of(app->pages.top(), QStringLiteral("Cmdprint")), 1000);
    EXPECT_EQ(top_of(app->pages.top(), QStringLiteral("cmdhelp")), 1420);
    EXPECT_EQ(top_of(app->pages.top(), QStringLiteral("cmdclose")), 1860);

    // Next sets zornext and leaves only the current sheet and the comparison worksheet loaded, the
    // latter loaded once.
    click(QStringLiteral("cmdnewsheet"));
    EXPECT_EQ(app->state.zornext, 1);
    EXPECT_EQ(app->pages.loadedNames(), QStringList({"frmcursheet", "frmdcursheet"}));
    EXPECT_EQ(loads["frmdcursheet"], 1);
}

TEST_F(ZorSheet1Page, PreviousReturnsToTheEntryAndCloseToTheMenu)
{
    showFlow({"frmzor", "frmzorcontr", "frmzorsheet"});
    // Both previous controls are tried. Each unloads this page, so each round shows it again over
    // frmzorsheet.
    for (const char *previous : {"Cmdperv", "picprev"}) {
        showFlow({kPage});
        click(QString::fromLatin1(previous));
        EXPECT_EQ(app->pages.top(), app->pages.page(QStringLiteral("frmzorsheet"))) << previous;
        EXPECT_FALSE(app->pages.isLoaded(kPage)) << previous;
    }
    showFlow({kPage});
    click(QStringLiteral("cmdhelp"));
    ASSERT_EQ(app->help.requests.size(), 1);
    EXPECT_EQ(app->help.requests[0].page, kPage);
    // Close unloads every catch-up page and leaves only the menu.
    click(QStringLiteral("cmdclose"));
    EXPECT_EQ(app->pages.loadedNames(), QStringList{"frmnewmn"});
}

TEST_F(ZorSheet1Page, PrintShowsTheScheduleReportAndReopensTheDatabase)
{
    CapturePresenter presenter;
    ReportPrinter printer(app->db, app->state, presenter);
    app->reports.printer = &printer;
    open(kPage);
    // An optional folder, taken from the environment, where the presenter writes the report as a
    // PDF.
    const QString pdf = qEnvironmentVariable("ORMELL_SHOT_DIR");
    if (!pdf.isEmpty()) presenter.pdfFolder = pdf;
    // Runs while the report is on show: the database must be closed then and reopened once
    // printing returns.
    presenter.whileOpen = [&] { EXPECT_FALSE(app->db.isOpen()); };
    click(QStringLiteral("Cmdprint"));
    EXPECT_EQ(presenter.shown, QStringList{"rptZorSche"});
    EXPECT_TRUE(app->db.isOpen());
    ASSERT_TRUE(presenter.last);
    QStringList texts;
    for (const PlacedItem &item : presenter.last->texts())
        texts << item.text;
    for (const char *t :
         {"No.1-No.23", "No.24", "No.25-No.44", "$200.00", "$26,000.00", "1/14/2005"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
    // The page goes on working with the reopened file.
    EXPECT_EQ(app->db.catchup().schedule().size(), 44);
}

// The heads of the printed schedule's table, wrapped as they print, keep clear of the rules
// around their cells: nothing touches the frame or a column's rule.
TEST_F(ZorSheet1Page, PrintedTableHeadsKeepClearOfTheRules)
{
    CapturePresenter presenter;
    ReportPrinter printer(app->db, app->state, presenter);
    app->reports.printer = &printer;
    open(kPage);
    click(QStringLiteral("Cmdprint"));
    ASSERT_TRUE(presenter.last);
    const QList<PlacedItem> &items = presenter.last->page(0);
    const auto find = [&](const char *name) {
        for (const PlacedItem &item : items)
            if (item.name == QLatin1String(name)) return item;
        ADD_FAILURE() << name << " is not printed";
        return PlacedItem();
    };
    // The head row lies between the frame's top and the first rule across; the columns between
    // the frame's sides and the rules down.
    const QRectF frame = find("Shape1").rect;
    // The head row lies between the frame's top and the top of Line5, the first rule across.
    const double headBottom = find("Line5").rect.top();
    // The column edges are the frame's sides plus the three vertical rules, sorted so that
    // upper_bound finds a head's neighbours.
    QList<double> columns{frame.left(), frame.right()};
    for (const char *rule : {"Line2", "Line3", "Line4"})
        columns << find(rule).rect.left();
    std::sort(columns.begin(), columns.end());

    // One device pixel is one twip.
    QImage device(1, 1, QImage::Format_RGB32);
    // 1440 twips per inch over 0.0254 metres per inch gives about 56,693 dots per metre, so
    // metrics come out in twips like the placed rectangles.
    device.setDotsPerMeterX(qRound(1440 / 0.0254));
    device.setDotsPerMeterY(qRound(1440 / 0.0254));
    // 20 twips make a point, so 40 twips is the required gap.
    const double clear = 40; // two points
    for (const char *name : {"lblyear", "lblNumPerYear", "lblEach", "lblTotalEach"}) {
        SCOPED_TRACE(name);
        const PlacedItem head = find(name);
        const QFontMetricsF metrics(ReportRenderer::font_of(head.font), &device);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip |
                          (head.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
        // Measures where the wrapped text actually inks, which can overrun the placed box.
        const QRectF ink = metrics.boundingRect(head.rect, flags, head.text);
        // The first edge strictly right of the head's left is its right rule, and the edge before
        // it is its left one. A head sitting outside the frame fails the two asserts.
        const auto right = std::upper_bound(columns.begin(), columns.end(), head.rect.left());
        ASSERT_NE(right, columns.begin());
        ASSERT_NE(right, columns.end());
        EXPECT_GE(ink.left(), *(right - 1) + clear);
        EXPECT_LE(ink.right(), *right - clear) << "ends at " << ink.right();
        EXPECT_LE(head.rect.right(), *right) << "the head's box passes the rule";
        EXPECT_GE(ink.top(), frame.top() + clear);
        EXPECT_LE(ink.bottom(), headBottom - clear) << "ends at " << ink.bottom();
    }
}

// The catch-up comparison worksheet writes the report row as it loads, as the real one does.
class WritingWorksheet : public Page
{
  public:
    // Replaces the comparison worksheet with one whose loading writes to the report row, so
    // loading it needs the database file.
    explicit WritingWorksheet(AppContext &ctx) : Page(ctx, QStringLiteral("frmdcursheet")) {}
    // Writes yr1 = 2005 into the report record.
    void load() override { ctx().db.report().update_report({{QStringLiteral("yr1"), 2005}}); }
};

// With the file deleted under the worksheet, Next cannot make the comparison worksheet: the
// fault is told once, in the words every page uses for it, and the catch-up pages stay.
TEST_F(ZorSheet1Page, NextWithTheFileGoneTellsItAndTheWorksheetStays)
{
    // The factory returns a new page each time the name is loaded.
    app->pages.registerPage(QStringLiteral("frmdcursheet"),
                            [this] { return new WritingWorksheet(app->ctx); });
    app->state.nwhichnew = 2;
    showFlow({"frmcursheet", "frmzor", "frmzorcontr", "frmzorsheet", kPage});
    const QStringList loaded = app->pages.loadedNames();
    // Removes the database file after the flow is built, so only Next meets the failure.
    ASSERT_NO_FATAL_FAILURE(takeFileAway());
    // Both Next controls must fail the same way and leave the loaded pages as they were.
    for (const char *next : {"cmdnewsheet", "picnext"}) {
        SCOPED_TRACE(next);
        app->messages.clear();
        click(QString::fromLatin1(next));
        ASSERT_NO_FATAL_FAILURE(expectOneFileGoneMessage());
        EXPECT_EQ(app->pages.top(), app->pages.page(kPage));
        EXPECT_EQ(app->pages.loadedNames(), loaded);
        // zornext is still 0, so the move to the comparison worksheet did not begin.
        EXPECT_EQ(app->state.zornext, 0) << "the comparison worksheet still offers the catch-up";
    }
    // Once the file is back, the same Next goes on.
    ASSERT_NO_FATAL_FAILURE(putFileBack());
    app->messages.clear();
    click(QStringLiteral("picnext"));
    EXPECT_TRUE(app->messages.errors.isEmpty()) << app->messages.errors.join('|').toStdString();
    EXPECT_EQ(app->pages.loadedNames(), QStringList({"frmcursheet", "frmdcursheet"}));
    EXPECT_EQ(app->state.zornext, 1);
}

} // namespace
