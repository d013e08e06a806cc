/*
 * Tests the two paycheck comparison worksheets (the plain one and the catch-up one) and the chart
 * page each opens, all driven through the shared application state and page stack that
 * ComparisonFixture provides. Each test enters figures in app->state, opens a page with
 * openWorksheet or app->pages.show, clicks controls by page and control name, and then checks
 * label texts, button positions, messages, help requests, printed reports and PDF files. The chart
 * is only reachable from a loaded worksheet through its chart button, and the catch-up worksheet
 * reads zornext and zorperamt from the state when it loads. The helpers near the top record report
 * names instead of previewing them, send chart printing to a PDF file, and scan the raw PDF bytes
 * with regular expressions.
 */
#include "comparison/tests/ComparisonFixture.h"

#include "charts/BarChart.h"
#include "comparison/CurSheetPage.h"
#include "comparison/PayChartPage.h"
#include "comparison/WorksheetBuilder.h"
#include "engine/NetPay.h"
#include "reports/ReportPresenter.h"
#include "reports/ReportPrinter.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/Pointer.h"
#include "ui/HandlerGuard.h"
#include "ui/Twips.h"

#include <QFile>
#include <QFontMetrics>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace
{

// Object names of the plain worksheet, the catch-up worksheet and the chart each of them opens;
// text, click and control find pages and their controls by these names.
const QString kSheet = QStringLiteral("frmcursheet");
const QString kDSheet = QStringLiteral("frmdcursheet");
const QString kChart = QStringLiteral("frmcurpie");
const QString kDChart = QStringLiteral("frmdcurpie");

// Keeps the name of each report shown, instead of opening the preview window.
class RecordingPresenter : public ReportPresenter
{
  public:
    // Only the layout's name is kept; the records and the parent are ignored, so no preview window
    // opens and a test can compare which reports were printed, and in what order.
    void present(const ReportLayout &layout, const QList<ReportRecord> &, QWidget *) override
    {
        shown << layout.name;
    }
    // Names in the order they were presented, duplicates kept.
    QStringList shown;
};

// Fixture for the single-case tests; the frequency tests use their own parameterised fixture
// below.
class WorksheetPages : public ComparisonFixture
{
  protected:
    // The worked paycheck's chart, opened from its worksheet.
    PayChartPage *openChart()
    {
        // cmdchart pushes the chart onto the page stack, so the top page is the chart;
        // qobject_cast yields null if some other page ended on top, which is why callers ASSERT on
        // the result.
        openWorksheet();
        click(kSheet, "cmdchart");
        return qobject_cast<PayChartPage *>(app->pages.top());
    }
};

// Print on `chart` writes a PDF at `path`, without the print dialog.
void printInto(PayChartPage *chart, const QString &path)
{
    // The path is captured by value, so the chooser still holds it after the caller's string is
    // gone; returning true lets printing go on into the PDF file instead of stopping.
    chart->setPrinterChooser([path](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
}

bool shown(QWidget *w)
{
    // Null-safe; isVisible is true only while the widget and all of its ancestors are shown.
    return w && w->isVisible();
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file yields an empty array, so the checks that follow fail instead
    // of crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int pdfPages(const QString &path)
{
    // Latin-1 maps each byte to one character, so binary streams survive the conversion; anything
    // without the %PDF header, an empty file included, gives -1.
    const QString pdf = QString::fromLatin1(contentOf(path));
    if (!pdf.startsWith(QStringLiteral("%PDF"))) return -1;
    // "[^s]" keeps the page-tree node "/Type /Pages" out of the count: a one-page file holds one
    // of each and counts 1. A "/Page" at the very end of the file, with no character after it, is
    // not counted.
    return int(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// The width in dots of each picture a PDF holds.
QList<int> imageWidths(const QByteArray &pdf)
{
    QList<int> widths;
    // "[^>]*?" keeps the match inside one dictionary, so a width is taken only when /Width comes
    // after /Subtype /Image with no '>' between them; captured group 1 holds its digits.
    const QRegularExpression image(QStringLiteral("/Subtype\\s*/Image[^>]*?/Width\\s+(\\d+)"));
    auto it = image.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext())
        widths << it.next().captured(1).toInt();
    return widths;
}

// The worked paycheck from the entry page to the chart and back, then the catch-up worksheet.
TEST_F(WorksheetPages, WorkedPaycheckThroughWorksheetChartAndCatchUp)
{
    // Opens the entry page's worksheet with the worked paycheck that ComparisonFixture enters,
    // which is 2,000.00 gross a pay period, 26 a year.
    Page *sheet = openWorksheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(app->pages.top(), sheet);
    EXPECT_EQ(app->messages.notes, 1) << "the disclaimer note shows over the worksheet";
    EXPECT_TRUE(app->messages.errors.isEmpty()) << app->messages.errors.join('|').toStdString();

    EXPECT_EQ(text(kSheet, "lblnewtitle"), "Biweekly Paycheck Comparison Worksheet");
    // Column 1 is the desired deferral and column 0 the current one: 2,000 less health 50,
    // commuter 100 and the 457's 190 gives 1,660, and with 95 deferred it gives 1,755.
    EXPECT_EQ(text(kSheet, "lblnewgross"), "$1,660.00");
    EXPECT_EQ(text(kSheet, "lbladjgross"), "$1,755.00");
    EXPECT_EQ(text(kSheet, "lbltax", 1), "$295.80");
    EXPECT_EQ(text(kSheet, "lbltax", 0), "$317.65");
    EXPECT_EQ(text(kSheet, "lblficamed", 1), "$26.83");
    EXPECT_EQ(text(kSheet, "lblficamed", 4), "*");
    EXPECT_EQ(text(kSheet, "lblficamed", 0), "$104.53");
    EXPECT_EQ(text(kSheet, "lblficamed", 2), "");
    EXPECT_EQ(text(kSheet, "lblficamed", 3), "*" + app->state.ficamsg);
    // Net is taxable pay less tax, FICA and the 20 of post-tax deductions (the overdrawn test
    // shows the net rising by 20 when they go): 1,660 - 295.80 - 26.825 - 20 = 1,317.375, against
    // 1,755 - 317.65 - 104.525 - 20 = 1,312.825, so the difference is +4.55.
    EXPECT_EQ(text(kSheet, "lblnet", 1), "$1,317.38");
    EXPECT_EQ(text(kSheet, "lblnet", 0), "$1,312.83");
    EXPECT_EQ(text(kSheet, "lblnetdif"), "increased");
    EXPECT_EQ(text(kSheet, "lblnetdifamt"), "$4.55");
    EXPECT_EQ(text(kSheet, "lblveld", 0), "$190.00");
    EXPECT_EQ(text(kSheet, "lblvelc", 0), "$95.00");
    // The desired row of the second plan stays hidden, since only the 457 is selected.
    EXPECT_FALSE(control(kSheet, "lblveld", 1)->isVisible());
    EXPECT_EQ(text(kSheet, "lbltax1", 0), " Federal Tax:      $183.62");
    EXPECT_EQ(text(kSheet, "lbltax0", 0), " Federal Tax:      $197.87");
    EXPECT_EQ(text(kSheet, "lbltax0", 1), " State Tax:           $74.87");
    EXPECT_EQ(text(kSheet, "lbltax0", 2), " City Tax:             $44.92");
    shoot(kSheet, "frmcursheet.png");

    // First worksheet of the run with a desired 457 deferral: the catch-up button is offered.
    EXPECT_TRUE(shown(control(kSheet, "cmdzor")));
    EXPECT_TRUE(control(kSheet, "cmdzor")->isEnabled());
    EXPECT_FALSE(shown(control(kSheet, "Cmdnewnext")));
    // The button column with the catch-up button shown. The later checks after the catch-up run
    // show print through close moving down by 420 each once Next takes this place.
    EXPECT_EQ(top_of(sheet, "Cmdprev"), 0);
    EXPECT_EQ(top_of(sheet, "cmdprint"), 440);
    EXPECT_EQ(top_of(sheet, "cmdchart"), 860);
    EXPECT_EQ(top_of(sheet, "cmdhelp"), 1280);
    EXPECT_EQ(top_of(sheet, "cmdclose"), 1690);

    // The chart shows the same paychecks.
    click(kSheet, "cmdchart");
    auto *chartPage = qobject_cast<PayChartPage *>(app->pages.top());
    ASSERT_TRUE(chartPage);
    EXPECT_EQ(chartPage->objectName(), kChart);
    EXPECT_EQ(text(kChart, "lblbartitle"), "Biweekly Paycheck Comparison Chart");
    EXPECT_EQ(text(kChart, "txtgross"), "Gross Income: $2,000.00");
    EXPECT_EQ(text(kChart, "txtlabel", 0), "457 - 5.0%");
    EXPECT_EQ(text(kChart, "txtlabel", 1), "457 - 10.0%");
    EXPECT_EQ(text(kChart, "txtmark"), "*VEL: Velmont Plan  = 457 Plan");
    BarChart *chart = chartPage->chart();
    EXPECT_EQ(chart->drawnCategories(),
              QStringList({"*VEL Current Deferral(%)", "*VEL Desired Deferral(%)"}));
    // One row per bar group, each holding [current, desired]: the plan deferral, FICA & Medicare,
    // tax and net. The chart keeps the unrounded values that the worksheet rounds to cents, such
    // as 104.525 shown as $104.53.
    const auto bars = chart->drawnValues();
    ASSERT_EQ(bars.size(), 4);
    EXPECT_DOUBLE_EQ(bars[0][0], 95.0);
    EXPECT_DOUBLE_EQ(bars[0][1], 190.0);
    EXPECT_NEAR(bars[1][0], 104.525, 1e-9);
    EXPECT_NEAR(bars[1][1], 26.825, 1e-9);
    EXPECT_NEAR(bars[2][0], 317.65, 1e-9);
    EXPECT_NEAR(bars[2][1], 295.80, 1e-9);
    EXPECT_NEAR(bars[3][0], 1312.825, 1e-9);
    EXPECT_NEAR(bars[3][1], 1317.375, 1e-9);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(control(kChart, "txtLegend", i)->isVisible()) << i;
    EXPECT_EQ(text(kChart, "txtLegend", 1), "FICA&Medicare");
    shoot(kChart, "frmcurpie.png");

    // Previous returns to the same worksheet, not computed again.
    app->state.oldnet = 1.0;
    click(kChart, "Cmdprev");
    EXPECT_EQ(app->pages.top(), sheet);
    EXPECT_FALSE(app->pages.isLoaded(kChart));
    EXPECT_EQ(text(kSheet, "lblnet", 0), "$1,312.83");
    EXPECT_EQ(app->messages.notes, 1);
    app->state.oldnet = 1312.825;

    // The catch-up button opens the catch-up flow over the worksheet.
    click(kSheet, "cmdzor");
    EXPECT_EQ(app->pages.top(), app->pages.page("frmzor"));
    EXPECT_TRUE(app->pages.isLoaded(kSheet));
    EXPECT_FALSE(sheet->isEnabled()) << "the worksheet below takes no input";

    // The flow ends with a schedule of 100 a pay period: the catch-up worksheet.
    app->pages.unload(QStringLiteral("frmzor"));
    app->state.zornext = 1;
    app->state.zorperamt = 100;
    Page *dsheet = app->pages.show(kDSheet);
    ASSERT_TRUE(dsheet);
    EXPECT_EQ(app->messages.notes, 1) << "no disclaimer note over the catch-up worksheet";
    // Another 100 comes off the desired taxable pay, 1,660 - 100 = 1,560. The tax falls by 23, to
    // 272.80, so the net is 1,317.375 - 100 + 23 = 1,240.375.
    EXPECT_EQ(text(kDSheet, "lblnewgross"), "$1,560.00");
    EXPECT_EQ(text(kDSheet, "lbladjgross"), "$1,755.00");
    EXPECT_EQ(text(kDSheet, "lbltax", 1), "$272.80");
    EXPECT_EQ(text(kDSheet, "lblnet", 1), "$1,240.38");
    EXPECT_EQ(text(kDSheet, "lblnet", 0), "$1,312.83");
    EXPECT_EQ(text(kDSheet, "lblzor"), " ZOR for 457 Plan");
    EXPECT_EQ(text(kDSheet, "lblzord", 0), "$100.00");
    EXPECT_EQ(text(kDSheet, "lblzorc", 0), "$0.00");
    EXPECT_EQ(text(kDSheet, "lblinczor"), "increased");
    EXPECT_EQ(text(kDSheet, "lblinczoramt"), "$100.00");
    EXPECT_EQ(text(kDSheet, "lblveld", 0), "$190.00") << "the plan rows keep the desired deferral";
    EXPECT_EQ(text(kDSheet, "lbldesired"), "Projected Paycheck");
    EXPECT_FALSE(find_control(dsheet, "cmdzor"));
    EXPECT_FALSE(find_control(dsheet, "Cmdnewnext"));
    EXPECT_FALSE(sheet->isEnabled()) << "the wider plain worksheet takes no input";
    EXPECT_TRUE(dsheet->isEnabled());
    // Its panel shows beside the narrower catch-up worksheet; a click there does nothing.
    QWidget *plainClose = control(kSheet, "cmdclose");
    // From the last test, the plain page is 13,680 wide and the catch-up page 11,200, so the plain
    // close button lies outside the catch-up page and a click reaches the disabled plain page; the
    // loaded pages stay the same.
    ASSERT_GT(plainClose->mapTo(app->area, QPoint(0, 0)).x(), dsheet->width());
    click(kSheet, "cmdclose");
    EXPECT_EQ(app->pages.loadedNames(), QStringList({"frmcur", kSheet, kDSheet}));
    shoot(kDSheet, "frmdcursheet.png");

    // Its chart carries the catch-up column.
    click(kDSheet, "cmdchart");
    auto *dchart = qobject_cast<PayChartPage *>(app->pages.top());
    ASSERT_TRUE(dchart);
    EXPECT_EQ(dchart->objectName(), kDChart);
    EXPECT_EQ(text(kDChart, "lblbartitle"), "Biweekly Paycheck Comparison Chart With ZOR**");
    EXPECT_EQ(text(kDChart, "txtmark1"), "**ZOR: Zorvance");
    const auto dbars = dchart->chart()->drawnValues();
    // The catch-up chart adds the ZOR row as row 1, current 0 and desired 100, so the tax and net
    // rows move down to 3 and 4.
    ASSERT_EQ(dbars.size(), 5);
    EXPECT_DOUBLE_EQ(dbars[1][0], 0.0);
    EXPECT_DOUBLE_EQ(dbars[1][1], 100.0);
    EXPECT_NEAR(dbars[3][1], 272.80, 1e-9);
    EXPECT_NEAR(dbars[4][1], 1240.375, 1e-9);
    EXPECT_EQ(text(kDChart, "txtLegend", 1), "ZOR**");
    shoot(kDChart, "frmdcurpie.png");

    // Back to the plain worksheet: it now offers Next instead of the catch-up button.
    click(kDChart, "picnext");
    click(kDSheet, "Cmdprev");
    EXPECT_EQ(app->pages.top(), sheet);
    EXPECT_FALSE(shown(control(kSheet, "cmdzor")));
    EXPECT_TRUE(shown(control(kSheet, "Cmdnewnext")));
    EXPECT_TRUE(control(kSheet, "Cmdnewnext")->isEnabled());
    // With Next in the catch-up button's place, the column is laid out from the lower slots and
    // the chart picture sits next to the chart button.
    EXPECT_EQ(top_of(sheet, "cmdprint"), 860);
    EXPECT_EQ(top_of(sheet, "cmdchart"), 1280);
    EXPECT_EQ(top_of(sheet, "picchart"), 1290);
    EXPECT_EQ(top_of(sheet, "cmdhelp"), 1690);
    EXPECT_EQ(top_of(sheet, "cmdclose"), 2100);
    EXPECT_EQ(control(kSheet, "cmdzor")->width(), px(1000));
    shoot(kSheet, "frmcursheet-next.png");
    // The plain results are back in force: its chart, and a new catch-up plan's ceiling.
    EXPECT_NEAR(app->state.newnet, 1317.375, 1e-9);
    EXPECT_NEAR(app->state.newtax, 295.80, 1e-9);
    EXPECT_NEAR(app->state.newgross, 1660, 1e-9);
    click(kSheet, "cmdchart");
    auto *plainChart = qobject_cast<PayChartPage *>(app->pages.top());
    ASSERT_TRUE(plainChart);
    EXPECT_NEAR(plainChart->chart()->drawnValues()[3][1], 1317.375, 1e-9);
    click(kChart, "Cmdprev");
    EXPECT_EQ(app->pages.top(), sheet);

    // The picture beside Next opens the catch-up worksheet directly, with the 100 schedule still
    // in the state.
    click(kSheet, "picnext");
    EXPECT_EQ(app->pages.top(), app->pages.page(kDSheet));
    EXPECT_EQ(text(kDSheet, "lblzord", 1), "$100.00");
}

TEST_F(WorksheetPages, HoverNotesShowOverTheirValueAndHideOverTheBackgroundOnly)
{
    Page *sheet = openWorksheet();
    ASSERT_TRUE(sheet);
    // Each hover note is three labels, indices 0 to 2; this counts how many of one note are
    // visible, so 3 means the whole note is shown.
    auto visible = [&](const QString &name) {
        int n = 0;
        for (int j = 0; j < 3; ++j)
            n += control(kSheet, name, j)->isVisible() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(visible("lbltax0") + visible("lbltax1") + visible("lblflex0"), 0) << "hidden at load";

    // Hovering over the desired tax shows the desired tax breakdown and hides the current one, and
    // the next move does the reverse.
    pointer::moveTo(control(kSheet, "lbltax", 1));
    EXPECT_EQ(visible("lbltax1"), 3);
    EXPECT_EQ(visible("lbltax0"), 0);
    shoot(kSheet, "frmcursheet-hover-tax.png");

    pointer::moveTo(control(kSheet, "lbltax", 0));
    EXPECT_EQ(visible("lbltax0"), 3);
    EXPECT_EQ(visible("lbltax1"), 0);

    // Another label is not the background: the notes stay.
    pointer::moveTo(control(kSheet, "lblnewsheet", 0));
    EXPECT_EQ(visible("lbltax0"), 3);

    pointer::moveTo(control(kSheet, "lblflex", 1));
    EXPECT_EQ(visible("lblflex0"), 3);
    EXPECT_EQ(visible("lbltax0") + visible("lbltax1"), 0);
    EXPECT_EQ(text(kSheet, "lblflex0", 0),
              " Health Insurance Premium:                        $50.00");
    shoot(kSheet, "frmcursheet-hover-flex.png");

    // The page background, where no control lies.
    const QPoint empty(px(200), px(7800));
    // Guards the premise: if a control ever covered this point, the move would not reach the page
    // background and the check below would prove nothing.
    ASSERT_EQ(sheet->childAt(empty), nullptr);
    pointer::moveTo(sheet, empty);
    EXPECT_EQ(visible("lbltax0") + visible("lbltax1") + visible("lblflex0"), 0);
}

TEST_F(WorksheetPages, CatchUpButtonNeedsADesired457DeferralAndDeductionsWithinPay)
{
    // No desired 457 amount: the catch-up button is still shown but disabled, and clicks on the
    // disabled button and picture open nothing.
    app->state.velamt1 = 0;
    Page *sheet = openWorksheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(shown(control(kSheet, "cmdzor")));
    EXPECT_FALSE(control(kSheet, "cmdzor")->isEnabled());
    EXPECT_FALSE(control(kSheet, "piczor")->isEnabled());
    click(kSheet, "piczor");
    click(kSheet, "cmdzor");
    EXPECT_FALSE(app->pages.isLoaded(QStringLiteral("frmzor")));
    app->pages.unload(kSheet);
    // The unloaded page is removed only when deferred deletes run; openWorksheet would otherwise
    // meet the old page.
    TestApp::flushDeletes();

    // Deductions (without the deferrals) above the gross pay: the flow does not start.
    app->state.velamt1 = 190;
    // Pension 1,000, health 900, commuter 100 and FICA 56.50 pass the 2,000.00 a pay period.
    app->state.pension = 1000;
    app->state.health = 900;
    openWorksheet();
    // Clears the disclaimer and any messages from loading, so only the catch-up click's error is
    // compared.
    app->messages.clear();
    click(kSheet, "cmdzor");
    EXPECT_EQ(app->messages.errors,
              QStringList({"The deduction amount exceeds income. The data is invalid."}));
    EXPECT_EQ(app->pages.top(), app->pages.page(kSheet));
    EXPECT_FALSE(app->pages.isLoaded(QStringLiteral("frmzor")));

    // The picture starts the flow again from the start: zornext back to 0.
    app->state.pension = 0;
    app->state.health = 50;
    app->state.fica_med = 104.525;
    app->state.zornext = 1;
    click(kSheet, "piczor");
    EXPECT_EQ(app->state.zornext, 0);
    EXPECT_TRUE(app->pages.isLoaded(QStringLiteral("frmzor")));
}

TEST_F(WorksheetPages, PrintHelpAndClose)
{
    RecordingPresenter presenter;
    // A real ReportPrinter over the app's database and state, with only the preview replaced, so
    // the report name chosen for each worksheet can be checked.
    ReportPrinter printer(app->db, app->state, presenter);
    app->reports.printer = &printer;
    Page *sheet = openWorksheet();
    ASSERT_TRUE(sheet);
    click(kSheet, "cmdprint");
    EXPECT_EQ(presenter.shown, QStringList({"rptCur"}));
    // Printing must leave the application database open for the pages that follow.
    EXPECT_TRUE(app->db.isOpen());
    EXPECT_EQ(app->pages.top(), sheet);

    click(kSheet, "cmdhelp");
    ASSERT_EQ(app->help.requests.size(), 1);
    EXPECT_EQ(app->help.requests[0].page, kSheet);
    // The plain worksheet asks for help with context 0.
    EXPECT_EQ(app->help.requests[0].context, 0);

    // The schedule is set before Next, so the catch-up worksheet that Next opens has figures to
    // show; the trip to the chart and back is there to end on the Next layout.
    app->state.zornext = 1;
    app->state.zorperamt = 100;
    click(kSheet, "cmdchart");
    click(kChart, "Cmdprev");
    click(kSheet, "Cmdnewnext");
    click(kDSheet, "cmdprint");
    EXPECT_EQ(presenter.shown, QStringList({"rptCur", "RptDCur"}));
    click(kDSheet, "cmdhelp");
    EXPECT_EQ(app->help.requests.last().page, kDSheet);
    // The report pages record which worksheet each print came from, in order.
    EXPECT_EQ(app->reports.pages, QStringList({kSheet, kDSheet}));
    app->reports.printer = nullptr;

    click(kDSheet, "cmdchart");
    // Closing from the catch-up chart unloads every comparison page, the entry page included, and
    // leaves only frmnewmn.
    click(kDChart, "cmdclose");
    EXPECT_EQ(app->pages.loadedNames(), QStringList({"frmnewmn"}));
}

TEST_F(WorksheetPages, ChartPagesPrintWhatTheyShowAndHelpOnThePlainOne)
{
    PayChartPage *chart = openChart();
    ASSERT_TRUE(chart);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<QPageLayout> asked;
    // Records the layout the page proposes before printing, then writes a file named after the
    // number of prints so far (chart1.pdf, chart2.pdf), so each print can be checked apart.
    chart->setPrinterChooser([&](QPrinter &printer) {
        asked << printer.pageLayout();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("chart%1.pdf").arg(asked.size())));
        return true;
    });
    click(kChart, "cmdprint");
    ASSERT_EQ(asked.size(), 1);
    // On US Letter, across the sheet.
    EXPECT_EQ(asked[0].pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(asked[0].orientation(), QPageLayout::Landscape);
    EXPECT_EQ(pdfPages(dir.filePath(QStringLiteral("chart1.pdf"))), 1);
    EXPECT_TRUE(app->messages.errors.isEmpty()) << app->messages.errors.join('|').toStdString();
    // Without a chooser of its own the page asks through the print dialog; cancelled, nothing
    // is printed.
    chart->setPrinterChooser(nullptr);
    {
        ModalAnswerer ans;
        QPageLayout layout;
        ans.expect(QStringLiteral("printdialog"), [&](QDialog *d) {
            if (auto *pd = qobject_cast<QPrintDialog *>(d)) layout = pd->printer()->pageLayout();
            d->reject();
        });
        click(kChart, "cmdprint");
        ASSERT_TRUE(QTest::qWaitFor([&] { return ans.done(); }, 5000))
            << ans.problems.join(u'\n').toStdString();
        EXPECT_EQ(layout.pageSize().id(), QPageSize::Letter);
        EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    }
    click(kChart, "cmdhelp");
    ASSERT_EQ(app->help.requests.size(), 1);
    EXPECT_EQ(app->help.requests[0].page, kChart);

    click(kChart, "cmdclose");
    EXPECT_EQ(app->pages.loadedNames(), QStringList({"frmnewmn"}));

    // Start from nothing and show the catch-up worksheet alone, with a 50 schedule, to reach the
    // catch-up chart.
    app->pages.unloadAll();
    TestApp::flushDeletes();
    app->state.zorperamt = 50;
    app->pages.show(kDSheet);
    click(kDSheet, "cmdchart");
    auto *dchart = qobject_cast<PayChartPage *>(app->pages.top());
    ASSERT_TRUE(dchart);
    // The catch-up chart has no help button, so only the plain chart can ask for help.
    EXPECT_FALSE(find_control(dchart, "cmdhelp"));
    dchart->setPrinterChooser([&](QPrinter &printer) {
        asked << printer.pageLayout();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("chart%1.pdf").arg(asked.size())));
        return true;
    });
    click(kDChart, "cmdprint");
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(pdfPages(dir.filePath(QStringLiteral("chart2.pdf"))), 1);
}

// The chart prints as it shows, drawn again at the printer's resolution: its texts as text and
// its bars as shapes, never a picture of the screen blown up to the paper (which printed at
// about 70 dots per inch).
TEST_F(WorksheetPages, ChartPrintsAtThePrintersResolution)
{
    PayChartPage *chart = openChart();
    ASSERT_TRUE(chart);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("chart.pdf"));
    printInto(chart, path);
    click(kChart, "cmdprint");
    const QByteArray pdf = contentOf(path);
    ASSERT_TRUE(pdf.startsWith("%PDF")) << "no PDF printed";
    // The texts are set in fonts: the title, the legend, the notes.
    EXPECT_TRUE(pdf.contains("/FontFile")) << "no text is printed as text";
    // Pictures there are only the page's small artworks, each at most a few hundred dots; the
    // page shown on screen is some 750 dots wide.
    const QList<int> widths = imageWidths(pdf);
    // The limit is a third of the on-screen chart width, about 250 dots for a page some 750 wide,
    // which any screen-sized capture would exceed.
    for (int w : widths)
        EXPECT_LT(w, chart->width() / 3) << "a picture " << w << " dots wide is printed";
}

// The chart printed into a PDF file that cannot be written: Print's handler boundary tells the
// file and why, and nothing is left at its place.
TEST_F(WorksheetPages, ChartPrintedIntoAFileThatCannotBeWrittenIsTold)
{
    PayChartPage *chart = openChart();
    ASSERT_TRUE(chart);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The "gone" folder is never created, so the PDF cannot be opened for writing.
    const QString missing = dir.filePath(QStringLiteral("gone"));
    const QString path = missing + QStringLiteral("/chart.pdf");
    printInto(chart, path);
    app->messages.clear();
    click(kChart, "cmdprint");
    EXPECT_EQ(app->messages.errors,
              QStringList{handler_failure_text(
                  QStringLiteral("The chart cannot be saved as %1: the folder %2 does not exist.")
                      .arg(path, missing))});
    // The failed print must not have created the folder or any file under it.
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(app->pages.top(), chart);
}

TEST_F(WorksheetPages, EachLoadComputesAgainAndShowsTheNote)
{
    openWorksheet();
    EXPECT_EQ(app->messages.notes, 1);
    // Previous unloads the worksheet, so the next open builds it again from the state and shows
    // the disclaimer a second time.
    click(kSheet, "Cmdprev");
    EXPECT_FALSE(app->pages.isLoaded(kSheet));
    EXPECT_EQ(app->pages.top(), app->pages.page("frmcur"));

    // New figures on the entry page: the worksheet loaded again shows them.
    app->state.velrate1 = 5;
    app->state.velamt1 = 95;
    openWorksheet();
    EXPECT_EQ(app->messages.notes, 2);
    // Both columns now defer 5 %: the same paycheck, with FICA in full on both.
    EXPECT_EQ(text(kSheet, "lblnet", 1), "$1,312.83");
    EXPECT_EQ(text(kSheet, "lblficamed", 1), "$104.53");
    // A zero difference is worded "decreased", and with no reduced FICA the asterisk notes are
    // left blank.
    EXPECT_EQ(text(kSheet, "lblnetdif"), "decreased");
    EXPECT_EQ(text(kSheet, "lblnetdifamt"), "$0.00");
    EXPECT_EQ(text(kSheet, "lblficamed", 4), "");
    EXPECT_EQ(text(kSheet, "lblficamed", 3), "");
    EXPECT_EQ(text(kSheet, "lblincramt", 0), "$0.00");
}

TEST_F(WorksheetPages, OverdrawnPaycheckDropsTheOtherDeductions)
{
    // Other deductions of 1,500 are more than the paycheck can cover after the deferrals.
    app->state.other = 1500;
    // The message stands over the entry page: the worksheet is computed before it is seen.
    bool sheetSeen = true, entrySeen = false;
    app->messages.whenShown = [&](const QString &) {
        Page *sheet = app->pages.page(kSheet);
        sheetSeen = sheet && sheet->isVisible();
        entrySeen = app->pages.page("frmcur")->isVisible();
    };
    openWorksheet();
    app->messages.whenShown = nullptr;
    EXPECT_FALSE(sheetSeen);
    EXPECT_TRUE(entrySeen);
    ASSERT_EQ(app->messages.errors.size(), 1);
    EXPECT_TRUE(app->messages.errors[0].startsWith("Your Velmont Plan contribution(s)"));
    // The other deductions are dropped from both columns, so each net rises by the 20 of post-tax
    // deductions, and the entry page's field is reset to 0.00.
    EXPECT_EQ(text(kSheet, "lblpost", 0), "$0.00");
    EXPECT_EQ(text(kSheet, "lblpost", 1), "$0.00");
    EXPECT_EQ(text(kSheet, "lblnet", 0), "$1,332.83");
    EXPECT_EQ(text(kSheet, "lblnet", 1), "$1,337.38");
    EXPECT_EQ(text("frmcur", "txtother"), "0.00");
}

// A tax the tables cannot look up is never taken as 0 on a page that looks right: the
// worksheet is not shown, one message names the file, the table and what was looked for, and
// the page the user came from stays as it was, with the report row of the last worksheet.
TEST_F(WorksheetPages, TaxTheTablesCannotFindKeepsTheWorksheetFromShowing)
{
    struct Case {
        const char *what;
        std::function<void(SharedState &)> enter;
        // When false, the plain worksheet is unloaded first and the entry page is what stays
        // below.
        bool catchUp; // the catch-up worksheet, over the plain one
        // The message's lookup part, with %1 for the database path.
        QString missing;
    };
    const QString lookup = QStringLiteral("Couldn't find out the EXEMPTION TABLE");
    const Case cases[] = {
        // 2e15 with nothing deferred or deducted, less 8,000 of deduction and exemption.
        {"a federal income above the brackets",
         [](SharedState &s) {
             s.annsalary = 2e15;
             s.commute = s.health = s.velrate = 0;
         },
         false,
         lookup + ": the database file %1 has no bracket for FED S in table taxes that holds the "
                  "taxable income $1,999,999,999,992,000.00."},
        {"a filing status without rows", [](SharedState &s) { s.filestatus = "X"; }, false,
         "Couldn 't find out the EXEMPTION TABLE: the database file %1 has no row for FED X in "
         "table exempt."},
        // 52,000 less 26 × (flexible 50, commuter 100, the 457's 190 and 1e14), less 8,000.
        {"a catch-up income below the brackets", [](SharedState &s) { s.zorperamt = 1e14; }, true,
         lookup + ": the database file %1 has no bracket for FED S in table taxes that holds the "
                  "taxable income -$2,599,999,999,964,840.00."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        app->pages.unloadAll();
        TestApp::flushDeletes();
        // Each case starts from the worked paycheck, with a good worksheet loaded, so that there
        // is a report row and a current tax to keep.
        enterWorkedPaycheck(app->state);
        app->messages.errors.clear();
        app->messages.notes = 0;
        Page *below = openWorksheet();
        const SharedState before = app->state;
        // The report row saved by that good load, which the failed load must leave untouched.
        const QString rowBefore = app->db.report()
                                      .read_record(QStringLiteral("brannix"))
                                      .toMap()
                                      .value("oldtax")
                                      .toString();
        if (!c.catchUp) {
            // Back to the entry page, which shows the plain worksheet again.
            app->pages.unload(kSheet);
            TestApp::flushDeletes();
            below = app->pages.page("frmcur");
        }
        app->messages.errors.clear();
        app->messages.notes = 0;

        c.enter(app->state);
        const SharedState entered = app->state;
        // run_guarded runs the show inside the page's handler boundary and returns false when the
        // handler failed.
        EXPECT_FALSE(run_guarded(below, [&] { app->pages.show(c.catchUp ? kDSheet : kSheet); }));
        TestApp::flushDeletes();

        EXPECT_EQ(app->messages.errors,
                  QStringList{QString(c.missing).arg(database->path()) +
                              " The paycheck comparison is not shown, as its taxes would be "
                              "wrong.\n\nWhat you entered is still on the page."});
        EXPECT_EQ(app->messages.notes, 0) << "no disclaimer over a worksheet that is not shown";
        EXPECT_FALSE(app->pages.isLoaded(c.catchUp ? kDSheet : kSheet));
        EXPECT_EQ(app->pages.top(), below);
        // Every paycheck figure is still what the case entered, not overwritten by a half-computed
        // worksheet.
        for (double SharedState::*v : paycheck_figures())
            EXPECT_EQ(app->state.*v, entered.*v);
        EXPECT_EQ(app->state.oldtax, before.oldtax);
        EXPECT_EQ(app->db.report()
                      .read_record(QStringLiteral("brannix"))
                      .toMap()
                      .value("oldtax")
                      .toString(),
                  rowBefore);
        // The plain worksheet underneath keeps its good current tax.
        if (c.catchUp) {
            EXPECT_EQ(text(kSheet, "lbltax", 0), "$317.65");
        }
    }
}

TEST_F(WorksheetPages, EveryPlanFillsItsRowsInBothSections)
{
    SharedState &s = app->state;
    // Selects all five plans; each sel flag switches a plan's rows on.
    s.selplan = QStringLiteral("11111");
    s.sel401k = s.selroth = s.sel403b = s.selroth457 = 1;
    s.rate401k = 3;
    s.rate401k1 = 4;
    s.rothrate = 2;
    s.rothrate1 = 1;
    s.roth457rate = 1;
    s.roth457rate1 = 2;
    s.amt403b = 40;
    openWorksheet();
    EXPECT_TRUE(app->messages.errors.isEmpty());
    // Base 1,900 a pay period: 401(k) 57 -> 76, Roth 401(k) 38 -> 19, Roth 457 19 -> 38.
    EXPECT_EQ(text(kSheet, "lblplan", 1), " Pretax 401(k)");
    // The desired 401(k) rate is 4 % of 1,900 = 76, against the current 3 % = 57, a change of 19;
    // Roth 401(k) goes from 2 % to 1 %, 38 to 19, so it decreased by 19.
    EXPECT_EQ(text(kSheet, "lblveld", 1), "$76.00");
    EXPECT_EQ(text(kSheet, "lblplan", 6), " 403(b)");
    EXPECT_EQ(text(kSheet, "lblvelc", 4), "$40.00");
    EXPECT_TRUE(control(kSheet, "lblvelc", 4)->isVisible());
    EXPECT_EQ(text(kSheet, "lblplan", 3), " Pretax 401(k)");
    EXPECT_EQ(text(kSheet, "lblincramt", 1), "$19.00");
    EXPECT_EQ(text(kSheet, "lblroth"), " Roth 401(k): ");
    EXPECT_EQ(text(kSheet, "lblrothd", 0), "$19.00");
    EXPECT_TRUE(control(kSheet, "lblrothd", 0)->isVisible());
    EXPECT_EQ(text(kSheet, "lblincroth", 0), "decreased");
    EXPECT_EQ(text(kSheet, "lblroth457c", 1), "$19.00");
    // Roth 457 goes from 1 % to 2 %, 19 to 38: an increase of 19 and 1.0 %.
    EXPECT_EQ(text(kSheet, "lblincroth457amt"), "$19.00");
    EXPECT_EQ(text(kSheet, "lblincroth457rate"), "(1.0%)");
    shoot(kSheet, "frmcursheet-allplans.png");

    click(kSheet, "cmdchart");
    // Four plans take two lines under their bars, broken between plans, never inside one.
    const QString row = text(kChart, "txtlabel", 0);
    EXPECT_EQ(QString(row).replace(u'\n', u' '),
              "457 - 5.0%; Pretax 401k - 3.0%; Roth 401k - 2.0%; Roth 457 - 1.0%");
    const QStringList lines = row.split(u'\n');
    EXPECT_GT(lines.size(), 1);
    auto *rowLabel = control<QLabel>(kChart, "txtlabel", 0);
    // Every line but the last ends at a plan's ';', and each line fits the label's width in its
    // own font.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i + 1 < lines.size()) {
            EXPECT_TRUE(lines[i].endsWith(u';')) << lines[i].toStdString();
        }
        EXPECT_LE(QFontMetrics(rowLabel->font()).horizontalAdvance(lines[i]), rowLabel->width());
    }
    EXPECT_EQ(text(kChart, "txtmark"), "*VEL: Velmont Plan  = 457 & 401(k) Plan");
    // 457 + 401(k) + Roth 401(k) + Roth 457, without the 403(b): 95 + 57 + 38 + 19.
    EXPECT_NEAR(qobject_cast<PayChartPage *>(app->pages.top())->chart()->cell(1, 1), 209.0, 1e-9);
    shoot(kChart, "frmcurpie-allplans.png");
}

struct FrequencyCase {
    int nperiods;
    const char *name;
    const char *gross;
};

// Lets gtest print a failing parameter as its period count and frequency name.
void PrintTo(const FrequencyCase &f, std::ostream *os)
{
    *os << f.nperiods << " pay periods (" << f.name << ")";
}

class WorksheetFrequencies : public ComparisonFixture,
                             public ::testing::WithParamInterface<FrequencyCase>
{
};

TEST_P(WorksheetFrequencies, TitlesNameTheFrequencyAndTheCatchUpButtonIsOffered)
{
    const FrequencyCase &f = GetParam();
    app->state.nperiods = f.nperiods;
    openWorksheet();
    EXPECT_EQ(text(kSheet, "lblnewtitle"), QString(f.name) + " Paycheck Comparison Worksheet");
    // Gross a pay period is the 52,000 salary divided by nperiods: 52,000 / 24 = 2,166.67, / 27 =
    // 1,925.93, / 52 = 1,000.00.
    EXPECT_EQ(text(kSheet, "lblnewitem", 0), f.gross);
    EXPECT_TRUE(control(kSheet, "cmdzor")->isVisible());
    EXPECT_TRUE(control(kSheet, "cmdzor")->isEnabled());
    click(kSheet, "picchart");
    EXPECT_EQ(text(kChart, "lblbartitle"), QString(f.name) + " Paycheck Comparison Chart");
    EXPECT_EQ(text(kChart, "txtgross"), QString("Gross Income: ") + f.gross);
}

// Test names use nperiods, since 26 and 27 share the name Biweekly and names must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, WorksheetFrequencies,
                         ::testing::Values(FrequencyCase{24, "Semi-Monthly", "$2,166.67"},
                                           FrequencyCase{26, "Biweekly", "$2,000.00"},
                                           FrequencyCase{27, "Biweekly", "$1,925.93"},
                                           FrequencyCase{52, "Weekly", "$1,000.00"}),
                         [](const auto &info) { return std::to_string(info.param.nperiods); });

// Every label the builder writes exists on its page, and every control lies inside the page.
TEST_F(WorksheetPages, PagesHoldEveryLabelTheBuilderWritesWithinTheirSize)
{
    for (const QString &name : {kSheet, kDSheet}) {
        SCOPED_TRACE(name.toStdString());
        Page *page = app->pages.show(name);
        ASSERT_TRUE(page);
        const bool catchUp = name == kDSheet;
        // Builds the full set of labels the builder writes for this worksheet, then adds the three
        // parts of both tax hover notes, which are filled only on hover.
        set_worksheet_words(app->state, catchUp);
        PageUpdate all = worksheet_captions(app->state, catchUp);
        for (int j = 0; j < 3; ++j) {
            all.set("lbltax0", j, "x");
            all.set("lbltax1", j, "x");
        }
        // apply_update returns the names it could not find on the page, so an empty list means
        // every label exists.
        EXPECT_EQ(apply_update(page, all), QStringList());
        // The page's designed size in twips, converted with px, is both its expected size and the
        // bounds that every direct child must lie within.
        const QRect area(QPoint(0, 0), QSize(px(page->designedTwips().width()),
                                             px(page->designedTwips().height())));
        EXPECT_EQ(page->size(), area.size());
        for (QWidget *w : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(area.contains(w->geometry())) << w->objectName().toStdString();
    }
    EXPECT_EQ(app->pages.page(kSheet)->size(), QSize(px(13680), px(7935)));
    EXPECT_EQ(app->pages.page(kDSheet)->size(), QSize(px(11200), px(8400)));
}

} // namespace
