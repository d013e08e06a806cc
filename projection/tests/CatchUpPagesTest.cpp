/*
 * Drives the catch-up page and the total page through a test application built by
 * ProjectionFixture. Setup writes table future and writes zorfuture with rate ids 1 and 2, then
 * marks catch-up. Tests open pages by name, choose list entries, type text and leave boxes, and
 * click buttons. They then check control texts, the report row, the chart's data, the page stack,
 * help requests and error messages. Expected figures are recomputed from catchUpValue and
 * catchUpPaid and from the fixture's deferralValue and balanceValue.
 */
#include "projection/tests/ProjectionFixture.h"
#include "projection/tests/RecordingPresenter.h"

#include "charts/BarChart.h"
#include "engine/Numbers.h"
#include "projection/TotalPage.h"
#include "projection/ZorFuturePage.h"
#include "ui/HandlerGuard.h"

#include <QFile>

namespace
{

const QString kZor = QStringLiteral("frmzorfuture");
const QString kTotal = QStringLiteral("frmtotal");

QString dollars(double v)
{
    // Grouped dollars with two decimals, e.g. 11222.21403 gives "$11,222.21".
    return num::format(v, QStringLiteral("$###,###,##0.00"));
}

// The catch-up pages over a schedule whose deductions begin in year 2 and end in year 4: its
// value at rate id k in year y, and the amount paid through year y.
double catchUpValue(int y, int k)
{
    // Zero before year 2, then linear in the years since and 1% higher per rate id. For example,
    // y=10 and k=1 gives 1234.567 × 9 × 1.01 = 11222.21403.
    return y < 2 ? 0 : 1234.567 * (y - 1) * (1 + 0.01 * k);
}
double catchUpPaid(int y)
{
    // 1000 a year from year 2, capped at three years: y=2 gives 1000, y=4 and y=10 give 3000.
    return y < 2 ? 0 : 1000.0 * std::min(y - 1, 3);
}

class CatchUpPagesTest : public ProjectionFixture
{
  protected:
    void SetUp() override
    {
        ProjectionFixture::SetUp();
        writeFuture(kYears);
        // The tests below expect rate ids 1 and 2 to be listed as "5%" and "6%".
        writeZorfuture(kYears, {1, 2}, catchUpValue, catchUpPaid);
        markCatchUp();
    }

    ZorFuturePage *zor() const { return qobject_cast<ZorFuturePage *>(app->pages.page(kZor)); }
    TotalPage *total() const { return qobject_cast<TotalPage *>(app->pages.page(kTotal)); }
};

TEST_F(CatchUpPagesTest, CatchUpPageShowsTheChosenYearAndRate)
{
    open(kZor);
    shoot(kZor, "frmzorfuture.png");
    // The default year is the last row's number, here kYears.
    EXPECT_EQ(text(kZor, "cmbyear"), "10");
    auto *rates = control<QComboBox>(kZor, "CmbRt");
    ASSERT_EQ(rates->count(), 2);
    EXPECT_EQ(rates->itemText(0), "5%");
    EXPECT_EQ(rates->itemText(1), "6%");

    struct Case {
        const char *year;
        const char *rate;
        int y, k;
    };
    // The cases cover the last year at the first rate, the last deduction year at the second rate,
    // and the first deduction year.
    for (const Case &c : {Case{"10", "5%", 10, 1}, Case{"4", "6%", 4, 2}, Case{"2", "5%", 2, 1}}) {
        SCOPED_TRACE(c.year);
        choose(kZor, "cmbyear", c.year);
        choose(kZor, "CmbRt", c.rate);
        const double value = catchUpValue(c.y, c.k);
        const double paid = catchUpPaid(c.y);
        const QString shown = dollars(value);
        // Growth is taken from the rounded shown value. For y=4 and k=2 the value is 3777.77502,
        // shown as "$3,777.78", and the growth is 777.78.
        const double growth = num::val(shown.mid(1).remove(u',')) - paid;
        EXPECT_EQ(text(kZor, "zorfvalue"), shown);
        EXPECT_EQ(text(kZor, "zorval"), dollars(paid));
        EXPECT_EQ(text(kZor, "lblzor", 3), num::format(growth, QStringLiteral("$#,##0.00")));
        // The fixture's current age is 45.
        EXPECT_EQ(text(kZor, "age"), QString::number(45 + c.y));
        const QString n = QString::number(c.y);
        const QString r = QString::fromLatin1(c.rate);
        EXPECT_EQ(text(kZor, "lblzor", 0), "Contributions over next " + n + " year(s):");
        EXPECT_EQ(text(kZor, "lblzor", 1), n + " year(s) of growth at " + r + ":");
        EXPECT_EQ(text(kZor, "lblzor", 2), "Value of contributions after " + n + " year(s): ");
        EXPECT_EQ(text(kZor, "lblzorcontr", 3), "Account value of ZOR contributions");

        const ReportRecord row = reportRow();
        EXPECT_EQ(row.text("Rate"), r);
        EXPECT_EQ(row.value("Year").toInt(), c.y);
        EXPECT_EQ(row.text("age"), QString::number(45 + c.y));
        EXPECT_EQ(row.text("dcont"), dollars(paid));
        // The report row keeps the value as a bare number with two decimals, without the sign or
        // grouping of the page.
        EXPECT_EQ(row.text("dvalue"), num::format(value, QStringLiteral("#0.00")));
        EXPECT_EQ(row.text("dContriGrowth"), num::format(growth, QStringLiteral("#0.00")));
    }
}

// Year 1, before the first catch-up deduction: no value yet.
TEST_F(CatchUpPagesTest, YearBeforeTheDeductionsShowsNoValue)
{
    open(kZor);
    choose(kZor, "cmbyear", "1");
    // A zero value is expected as "0.0", while the amount paid and the growth keep the dollar
    // format.
    EXPECT_EQ(text(kZor, "zorfvalue"), "0.0");
    EXPECT_EQ(text(kZor, "zorval"), "$0.00");
    EXPECT_EQ(text(kZor, "lblzor", 3), "$0.00");
    EXPECT_EQ(text(kZor, "lblzor", 0), "Contributions over next 1 year(s):");
    EXPECT_EQ(reportRow().text("dvalue"), "0.00");
}

// A rate whose catch-up value is 0 on the last row is not offered; with no rate at all the
// page shows nothing and no message.
TEST_F(CatchUpPagesTest, RatesWithoutCatchUpValueAreNotOffered)
{
    writeZorfuture(
        kYears, {1, 2}, [](int y, int k) { return k == 1 ? 0.0 : catchUpValue(y, k); },
        catchUpPaid);
    open(kZor);
    ASSERT_EQ(control<QComboBox>(kZor, "CmbRt")->count(), 1);
    EXPECT_EQ(text(kZor, "CmbRt"), "6%");
    app->pages.unload(kZor);
    // Unloading and flushing deletes makes the next open build a new page that reads the rewritten
    // table.
    TestApp::flushDeletes();

    writeZorfuture(
        kYears, {1, 2}, [](int, int) { return 0.0; }, catchUpPaid);
    open(kZor);
    EXPECT_EQ(control<QComboBox>(kZor, "CmbRt")->count(), 0);
    EXPECT_EQ(text(kZor, "zorfvalue"), "");
    EXPECT_TRUE(app->messages.errors.isEmpty());
    // With no entries, the typed rate does not stay and the focus moves on, still without a
    // message.
    typeAndLeave(kZor, "CmbRt", "7%", "cmbyear");
    EXPECT_EQ(text(kZor, "CmbRt"), "");
    EXPECT_TRUE(app->messages.errors.isEmpty());
}

TEST_F(CatchUpPagesTest, UnlistedYearIsReplacedByTheFirstYear)
{
    open(kZor);
    // "40" is not a year in the list, so the first year replaces it and year 1's zero value is
    // shown.
    typeAndLeave(kZor, "cmbyear", "40", "CmbRt");
    EXPECT_EQ(text(kZor, "cmbyear"), "1");
    EXPECT_EQ(text(kZor, "zorfvalue"), "0.0");
    // The check gives the focus back to the year box through the router; settle waits for it.
    EXPECT_TRUE(settle([&] { return zor()->router()->logical() == zor()->yearBox(); }));
    // A listed year typed and left counts as picked from the list: the figures are the ones
    // the list's own choice of that year shows.
    typeAndLeave(kZor, "cmbyear", "6", "CmbRt");
    EXPECT_EQ(text(kZor, "cmbyear"), "6");
    const QString typed = text(kZor, "zorfvalue");
    EXPECT_NE(typed, "0.0");
    // Choosing another year and then "6" from the list must give the same figure as typing "6".
    choose(kZor, "cmbyear", "1");
    EXPECT_NE(text(kZor, "zorfvalue"), typed);
    choose(kZor, "cmbyear", "6");
    EXPECT_EQ(text(kZor, "zorfvalue"), typed);
}

TEST_F(CatchUpPagesTest, CatchUpChartHasOneBarPerYearAndOneLabel)
{
    open(kZor);
    choose(kZor, "CmbRt", "6%");
    choose(kZor, "cmbyear", "3");
    // One series of kYears values at rate id 2; only the category for year 3 (index 2) is
    // labelled.
    const QList<QList<double>> drawn = zor()->chart()->drawnValues();
    ASSERT_EQ(drawn.size(), 1);
    ASSERT_EQ(drawn[0].size(), kYears);
    for (int y = 1; y <= kYears; ++y)
        EXPECT_DOUBLE_EQ(drawn[0][y - 1], catchUpValue(y, 2));
    QStringList labels(kYears, QString());
    labels[2] = "3";
    EXPECT_EQ(zor()->chart()->drawnCategories(), labels);
}

// The total page adds the three parts for its own year and rate.
TEST_F(CatchUpPagesTest, TotalPageAddsTheThreePartsAndWritesItsReportRow)
{
    open(kZor);
    // Next puts the total page on top and leaves the catch-up page loaded underneath it.
    click(kZor, "Cmdnewnext");
    ASSERT_EQ(app->pages.top()->objectName(), kTotal);
    EXPECT_TRUE(app->pages.isLoaded(kZor));
    shoot(kTotal, "frmtotal.png");
    EXPECT_EQ(text(kTotal, "lblcuramt"), "$10,000.00");
    EXPECT_EQ(text(kTotal, "lblexist", 0), "Current:");

    struct Case {
        const char *year;
        const char *rate;
        int y, k;
        double v;
    };
    // v is the percentage of the rate id: 5 for id 1, 6 for id 2.
    for (const Case &c : {Case{"10", "5%", 10, 1, 5}, Case{"4", "6%", 4, 2, 6}}) {
        SCOPED_TRACE(c.year);
        choose(kTotal, "cmbyear", c.year);
        choose(kTotal, "CmbRt", c.rate);
        const double d = deferralValue(100, 26, c.v, c.y);
        const double b = balanceValue(10000, c.v, c.y);
        const double z = catchUpValue(c.y, c.k);
        // A deferral of 100 on 26 pays a year: 2600 a year, e.g. 10400 for y=4.
        const double paid = 2600.0 * c.y;
        EXPECT_EQ(text(kTotal, "fcont"), dollars(d));
        EXPECT_EQ(text(kTotal, "fsave"), dollars(b));
        EXPECT_EQ(text(kTotal, "payval"), dollars(paid));
        EXPECT_EQ(text(kTotal, "zorval"), dollars(catchUpPaid(c.y)));
        EXPECT_EQ(text(kTotal, "zorfvalue"), num::format(z, QStringLiteral("$###,##0.00")));
        // The total is the sum of the three unrounded values, formatted once.
        EXPECT_EQ(text(kTotal, "fvalue"), dollars(d + b + z));
        const QString n = QString::number(c.y);
        EXPECT_EQ(text(kTotal, "lblexist", 1),
                  "Value of existing savings after " + n + " year(s):");
        for (const char *array : {"lblcontr", "lblzorcontr"}) {
            EXPECT_EQ(text(kTotal, array, 0), "Over next " + n + " year(s):");
            EXPECT_EQ(text(kTotal, array, 1), "Value of contributions after " + n + " year(s):");
        }

        const ReportRecord row = reportRow();
        EXPECT_EQ(row.text("eachpay"), "100.00");
        EXPECT_EQ(row.value("Year").toInt(), c.y);
        EXPECT_EQ(row.text("Rate"), QString::fromLatin1(c.rate));
        EXPECT_EQ(row.text("fvalue"), dollars(d + b + z));
        EXPECT_EQ(row.text("total"), num::format(d + b + z, QStringLiteral("#0.00")));
        EXPECT_EQ(row.text("dcont"), dollars(catchUpPaid(c.y)));
        // The fields the report prints beside them belong to the same year and rate.
        EXPECT_EQ(row.text("paycycle"), "Biweekly");
        // The growth fields are raw numbers: the savings growth over the 10000 balance and the
        // contributions growth over the amount paid.
        EXPECT_NEAR(row.value("savinggrowth").toDouble(), b - 10000, 1e-6);
        EXPECT_NEAR(row.value("contrigrowth").toDouble(), d - paid, 1e-6);

        const QList<QList<double>> drawn = total()->chart()->drawnValues();
        // Series order: regular contributions, existing savings, catch-up.
        ASSERT_EQ(drawn.size(), 3);
        for (int y = 1; y <= kYears; ++y) {
            EXPECT_DOUBLE_EQ(drawn[0][y - 1], deferralValue(100, 26, c.v, y));
            EXPECT_DOUBLE_EQ(drawn[1][y - 1], balanceValue(10000, c.v, y));
            EXPECT_DOUBLE_EQ(drawn[2][y - 1], catchUpValue(y, c.k));
        }
        EXPECT_EQ(total()->chart()->drawnCategories().at(c.y - 1), n);
    }
}

// No balance and no deferral: the two legends turn blank and white, the rates come from the
// catch-up table, and the page still works.
TEST_F(CatchUpPagesTest, TotalPageWithoutBalanceOrDeferral)
{
    app->state.curbal = 0;
    app->state.nowtotamt = 0;
    // The future table is written to agree with the zero balance and zero deferral in the shared
    // state.
    writeFuture(kYears, {1, 2}, 0, 0);
    open(kTotal);
    for (const char *array : {"lblexist", "lblcontr"})
        for (int i : {5, 6}) {
            auto *legend = control<QLabel>(kTotal, array, i);
            EXPECT_EQ(legend->text(), "");
            EXPECT_EQ(legend->palette().color(QPalette::Window), QColor(Qt::white));
        }
    EXPECT_EQ(text(kTotal, "lblzorcontr", 5), "Account value of ZOR contributions");
    // The first row of zorfuture holds no catch-up value yet, so no rate qualifies.
    EXPECT_EQ(control<QComboBox>(kTotal, "CmbRt")->count(), 0);
    EXPECT_TRUE(app->messages.errors.isEmpty());
    app->pages.unload(kTotal);
    TestApp::flushDeletes();

    writeZorfuture(
        kYears, {2}, [](int y, int k) { return 500.0 * y * k; }, catchUpPaid);
    open(kTotal);
    ASSERT_EQ(control<QComboBox>(kTotal, "CmbRt")->count(), 1);
    EXPECT_EQ(text(kTotal, "CmbRt"), "6%");
    EXPECT_EQ(text(kTotal, "fsave"), "$0.00");
    EXPECT_EQ(text(kTotal, "zorfvalue"), "$10,000.00");
    EXPECT_EQ(text(kTotal, "fvalue"), "$10,000.00");
}

// Each legend of the total page goes blank exactly when its own series is empty: no balance
// blanks the savings legend only, no deferral the contributions legend only.
TEST_F(CatchUpPagesTest, EachLegendOfTheTotalPageFollowsItsOwnSeries)
{
    const struct {
        double curbal, nowtotamt;
        bool savingsBlank, contributionsBlank;
    } cases[] = {{0, 100, true, false}, {10000, 0, false, true}, {10000, 100, false, false}};
    for (const auto &c : cases) {
        app->state.curbal = c.curbal;
        app->state.nowtotamt = c.nowtotamt;
        writeFuture(kYears, {1, 2}, c.nowtotamt, c.curbal);
        open(kTotal);
        const struct {
            const char *array;
            bool blank;
        } legends[] = {{"lblexist", c.savingsBlank}, {"lblcontr", c.contributionsBlank}};
        for (const auto &l : legends) {
            // Its swatch (5) turns white and its caption (6) empty.
            const QColor swatch =
                control<QLabel>(kTotal, l.array, 5)->palette().color(QPalette::Window);
            EXPECT_EQ(swatch == QColor(Qt::white), l.blank)
                << l.array << " balance " << c.curbal << " deferral " << c.nowtotamt;
            EXPECT_EQ(text(kTotal, l.array, 6).isEmpty(), l.blank)
                << l.array << " balance " << c.curbal << " deferral " << c.nowtotamt;
        }
        app->pages.unload(kTotal);
        TestApp::flushDeletes();
    }
}

// Each Print shows its own page's figures, whatever the other page wrote last.
TEST_F(CatchUpPagesTest, EachPrintShowsItsOwnPagesFigures)
{
    open(kZor);
    // The catch-up page computes year 4, then the total page computes year 7 and writes the report
    // row last.
    choose(kZor, "cmbyear", "4");
    click(kZor, "Cmdnewnext");
    choose(kTotal, "cmbyear", "7");
    RecordingPresenter presenter(*app);

    click(kTotal, "Cmdnewprn");
    click(kTotal, "Cmdnewprev");
    ASSERT_EQ(app->pages.top()->objectName(), kZor);
    // The catch-up page's Print rewrites its own year-4 fields before showing its report, so the
    // second record is not year 7.
    click(kZor, "Cmdnewprn");
    ASSERT_EQ(presenter.shown, QStringList({"rptTotal", "rptdFuture"}));
    EXPECT_EQ(presenter.records[0].value("Year").toInt(), 7);
    EXPECT_EQ(
        presenter.records[0].text("total"),
        num::format(deferralValue(100, 26, 5, 7) + balanceValue(10000, 5, 7) + catchUpValue(7, 1),
                    QStringLiteral("#0.00")));
    EXPECT_EQ(presenter.records[1].value("Year").toInt(), 4);
    EXPECT_EQ(presenter.records[1].text("dcont"), dollars(catchUpPaid(4)));
}

TEST_F(CatchUpPagesTest, ButtonsOfTheCatchUpPages)
{
    // These pages are stacked under the table page before the walk through the buttons.
    for (const char *name : {"frmfuture", "frmnow", "frmrate"})
        app->pages.show(QString::fromLatin1(name));
    open("frmftable");
    click("frmftable", "picnext");
    ASSERT_EQ(app->pages.top()->objectName(), kZor);
    click(kZor, "cmdhelp");
    ASSERT_EQ(app->help.requests.size(), 1);
    EXPECT_EQ(app->help.requests.first().page, kZor);
    click(kZor, "picnext");
    ASSERT_EQ(app->pages.top()->objectName(), kTotal);
    // The total page has neither Help nor Next, so those names are absent.
    EXPECT_FALSE(maybe<QWidget>(total(), QStringLiteral("cmdhelp"))) << "no Help on this page";
    EXPECT_FALSE(maybe<QWidget>(total(), QStringLiteral("Cmdnewnext")));
    click(kTotal, "picprev");
    EXPECT_EQ(app->pages.top()->objectName(), kZor);
    click(kZor, "Cmdnewprev");
    EXPECT_EQ(app->pages.top()->objectName(), "frmftable");
    click("frmftable", "cmdnext");
    click(kZor, "Cmdnewnext");
    click(kTotal, "Cmdnewclose");
    // Close unloads every result page, leaving only frmnewmn loaded.
    EXPECT_EQ(app->pages.loadedNames(), QStringList({"frmnewmn"}));
}

// The file deleted under the result pages: each choice in a list, each Print and each Next that
// needs the file shows the one message of the handler boundary, naming the file, and the page
// stays where it was with its lists.
TEST_F(CatchUpPagesTest, WithTheFileGoneTheListsPrintAndNextShowTheOneMessage)
{
    open("frmftable");
    click("frmftable", "cmdnext");
    click(kZor, "Cmdnewnext");
    ASSERT_EQ(app->pages.top()->objectName(), kTotal);
    // The database file is removed while all three result pages are open.
    ASSERT_TRUE(QFile::remove(database->path()));

    const auto oneMessage = [&](const QString &page, const char *action) {
        ASSERT_EQ(app->messages.errors.size(), 1) << page.toStdString() << " " << action;
        const QString m = app->messages.errors[0];
        // The text before the last blank line names what failed. The whole message must equal
        // handler_failure_text of that text, with either flag.
        const QString what = m.left(m.lastIndexOf(QStringLiteral("\n\n")));
        EXPECT_TRUE(m == handler_failure_text(what, true) || m == handler_failure_text(what, false))
            << qPrintable(m);
        EXPECT_TRUE(what.contains(QStringLiteral("brannix.db"))) << qPrintable(m);
        EXPECT_EQ(app->pages.top()->objectName(), page) << action;
        app->messages.clear();
    };
    // The walk goes down the stack: each page's Previous unloads it and shows the next one.
    for (const QString &page : {kTotal, kZor, QStringLiteral("frmftable")}) {
        ASSERT_EQ(app->pages.top()->objectName(), page);
        choose(page, "cmbyear", "3");
        oneMessage(page, "year");
        // The chosen year stays in the box even though the computation failed.
        EXPECT_EQ(text(page, "cmbyear"), "3");
        auto *rates = control<QComboBox>(page, "CmbRt");
        ASSERT_EQ(rates->count(), 2);
        choose(page, "CmbRt", rates->itemText(1));
        oneMessage(page, "rate");
        click(page, page == kTotal ? "Cmdnewprn" : page == kZor ? "Cmdnewprn" : "Cmdprinter");
        oneMessage(page, "print");
        // The total page has no Next button.
        if (page != kTotal) {
            click(page, page == kZor ? "Cmdnewnext" : "cmdnext");
            oneMessage(page, "next");
        }
        if (page != "frmftable") click(page, "Cmdnewprev");
    }
    EXPECT_TRUE(app->messages.errors.isEmpty());
}

} // namespace
