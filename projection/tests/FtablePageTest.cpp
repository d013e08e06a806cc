/*
 * Drives the future-value table page through the shared projection fixture and checks what it
 * shows. Each test seeds the future table, and in one test the catch-up table, with writeFuture or
 * writeZorfuture, then opens the page by name. It works the combo boxes and buttons, then compares
 * label texts, chart series, button positions and the report row against figures from the
 * fixture's deferralValue and balanceValue helpers. All tests share the fixture's app state. So
 * loops that change SharedState or load pages restore or unload them, and unload followed by
 * TestApp::flushDeletes makes the next open build a fresh page.
 */
#include "projection/tests/ProjectionFixture.h"
#include "projection/tests/RecordingPresenter.h"

#include "charts/BarChart.h"
#include "engine/Numbers.h"
#include "projection/FtablePage.h"
#include "ui/FocusRouter.h"

#include <QDialog>
#include <QPushButton>

namespace
{

// Object name under which the page registry loads, finds and unloads the page; every text and
// control lookup below passes it.
const QString kTable = QStringLiteral("frmftable");

// Formats with thousands grouping and two decimals, so 26000 becomes "$26,000.00", the form the
// page uses for its money fields.
QString dollars(double v)
{
    return num::format(v, QStringLiteral("$###,###,##0.00"));
}

class FtablePageTest : public ProjectionFixture
{
  protected:
    // qobject_cast yields null when the registered object is not an FtablePage; the tests call
    // this only after the page is open.
    FtablePage *page() const { return qobject_cast<FtablePage *>(app->pages.page(kTable)); }
};

// A year and rate chosen from the lists: the figures, captions and report row agree with the
// textbook values of the table.
TEST_F(FtablePageTest, ChosenYearAndRateShowTheTableValuesCaptionsAndReportRow)
{
    // With the default rates the rate box holds two entries and starts on " 5%"; the leading blank
    // is part of each entry's text.
    writeFuture(kYears);
    open(kTable);
    shoot(kTable, "frmftable.png");
    EXPECT_EQ(text(kTable, "CmbRt"), " 5%");
    EXPECT_EQ(control<QComboBox>(kTable, "CmbRt")->count(), 2) << "only the chosen rates";

    struct Case {
        const char *year;
        const char *rate;
        int y;
        double v;
    };
    // Years and both rates are mixed out of order, so each choice must be recomputed from the
    // lookup rather than carried over; v is the rate matching the rate text and y the year.
    const Case cases[] = {
        {"10", " 5%", 10, 5}, {"3", " 6%", 3, 6}, {"1", " 6%", 1, 6}, {"7", " 5%", 7, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year);
        choose(kTable, "cmbyear", c.year);
        choose(kTable, "CmbRt", c.rate);
        // Expected figures: d is 100 per period at 26 periods a year grown over y years, b is the
        // 10,000 balance grown, and paid is 100 × 26 × y, e.g. 7,800 for year 3.
        const double d = deferralValue(100, 26, c.v, c.y);
        const double b = balanceValue(10000, c.v, c.y);
        const double paid = 2600.0 * c.y;
        EXPECT_EQ(text(kTable, "fcont"), dollars(d));
        EXPECT_EQ(text(kTable, "fsave"), dollars(b));
        EXPECT_EQ(text(kTable, "fvalue"), dollars(d + b));
        EXPECT_EQ(text(kTable, "payval"), dollars(paid));
        EXPECT_EQ(text(kTable, "lblcuramt"), "$10,000.00");
        EXPECT_EQ(text(kTable, "lblcontrdif"), num::format(d - paid, QStringLiteral("$#,##0.00")));
        EXPECT_EQ(text(kTable, "lblsavedif"), num::format(b - 10000, QStringLiteral("$#,##0.00")));
        // The age is 45 plus the chosen year, so year 10 shows 55, as the lookup test also
        // expects.
        EXPECT_EQ(text(kTable, "age"), QString::number(45 + c.y));
        const QString n = QString::number(c.y);
        EXPECT_EQ(text(kTable, "lblexist", 0), "Existing savings:");
        EXPECT_EQ(text(kTable, "lblexist", 1),
                  n + " year(s) of growth at " + QString::fromLatin1(c.rate) + ":");
        // The second caption of both groups is the same growth sentence.
        EXPECT_EQ(text(kTable, "lblcontr", 1), text(kTable, "lblexist", 1));
        EXPECT_EQ(text(kTable, "lblexist", 2),
                  "Value of existing savings after " + n + " year(s):");
        EXPECT_EQ(text(kTable, "lblcontr", 0), "Contributions over next " + n + " year(s):");
        EXPECT_EQ(text(kTable, "lblcontr", 2), "Value of contributions after " + n + " year(s):");

        // The page rewrites the report row on every recompute; its numeric growth fields are
        // checked with a tolerance because they are doubles, not formatted text.
        const ReportRecord row = reportRow();
        EXPECT_EQ(row.value("Year").toInt(), c.y);
        EXPECT_EQ(row.text("age"), text(kTable, "age"));
        EXPECT_EQ(row.text("Rate"), QString::fromLatin1(c.rate));
        EXPECT_EQ(row.text("eachpay"), "$100.00");
        EXPECT_EQ(row.text("fsave"), dollars(b));
        EXPECT_EQ(row.text("fcont"), dollars(d));
        EXPECT_EQ(row.text("payval"), dollars(paid));
        EXPECT_EQ(row.text("fvalue"), dollars(d + b));
        EXPECT_DOUBLE_EQ(row.value("current").toDouble(), 10000);
        EXPECT_NEAR(row.value("savinggrowth").toDouble(), b - 10000, 1e-6);
        EXPECT_NEAR(row.value("contrigrowth").toDouble(), d - paid, 1e-6);
        EXPECT_EQ(row.text("paycycle"), "Biweekly");
    }
}

// The worked example: ten years at 6 % of 100.00 biweekly show 26,000.00 paid, and the growth
// caption carries the entry as it is, its sign blank included.
TEST_F(FtablePageTest, TenYearsAtSixPercentShowTheEntryInTheCaptions)
{
    // Only the second rate is written, so the page starts on " 6%" at year 10 and paid is 100 × 26
    // × 10 = 26,000.
    writeFuture(kYears, {2});
    open(kTable);
    EXPECT_EQ(text(kTable, "CmbRt"), " 6%");
    EXPECT_EQ(text(kTable, "payval"), "$26,000.00");
    // Two blanks before 6%: one from the caption and one leading the entry itself.
    EXPECT_EQ(text(kTable, "lblexist", 1), "10 year(s) of growth at  6%:");
}

TEST_F(FtablePageTest, RateListOffersTheChosenRatesOrTheRateListWithoutATable)
{
    writeFuture(3, {1, 2, 3, 4});
    open(kTable);
    auto *rates = control<QComboBox>(kTable, "CmbRt");
    QStringList entries;
    for (int i = 0; i < rates->count(); ++i)
        entries << rates->itemText(i);
    EXPECT_EQ(entries, QStringList({" 5%", " 6%", " 7.5%", " 8%"}));
    auto *years = control<QComboBox>(kTable, "cmbyear");
    EXPECT_EQ(years->count(), 3);
    EXPECT_EQ(years->itemText(0), "1");
    // The year box opens on the longest horizon, here 3 of 3 entries.
    EXPECT_EQ(years->currentText(), "3") << "the longest horizon, in the entries' own form";

    // No table: the year box reads 0, the rates come from the rate list and the year-0
    // branch shows no contributions and the balance as it is.
    app->pages.unload(kTable);
    // The page is gone before the rows are deleted, so the next open meets an empty table.
    TestApp::flushDeletes();
    database->exec("DELETE FROM future");
    open(kTable);
    EXPECT_EQ(text(kTable, "cmbyear"), "0");
    EXPECT_EQ(control<QComboBox>(kTable, "cmbyear")->count(), 0);
    EXPECT_EQ(control<QComboBox>(kTable, "CmbRt")->count(), 4);
    // Rates taken from the rate list carry no leading blank, unlike the table's entries.
    EXPECT_EQ(text(kTable, "CmbRt"), "5%");
    // In this branch the contribution fields read a bare "0", while the savings fields keep the
    // dollar form.
    EXPECT_EQ(text(kTable, "fcont"), "0");
    EXPECT_EQ(text(kTable, "payval"), "0");
    EXPECT_EQ(text(kTable, "fsave"), "$10,000.00");
    EXPECT_EQ(text(kTable, "fvalue"), "$10,000.00");
    EXPECT_EQ(reportRow().value("Year").toInt(), 0);
    EXPECT_TRUE(page()->chart()->drawnValues().isEmpty() ||
                page()->chart()->drawnValues().first().isEmpty())
        << "no chart without a table";
}

// Plan codes and their deferral rows; empty rows have no caption and the page's grey.
TEST_F(FtablePageTest, DeferralRowsFollowThePlanCode)
{
    writeFuture(kYears);
    struct Case {
        const char *code;
        QStringList names;
    };
    // From the cases: the first character brings the 457 row, the second and third the two 401(k)
    // rows, the fifth the Roth 457 row, and the fourth alone brings none. Shown rows fill from the
    // top in the order 457, Roth 457, Pretax 401(k), Roth 401(k).
    const Case cases[] = {
        {"11100", {" 457:", " Pretax 401(k):", " Roth 401(k):"}},
        {"00001", {" Roth 457:"}},
        {"00010", {}},
        {"11111", {" 457:", " Roth 457:", " Pretax 401(k):", " Roth 401(k):"}},
        {"01101", {" Roth 457:", " Pretax 401(k):", " Roth 401(k):"}},
    };
    // The amounts are set before each open, so each shown row carries its state value in dollars;
    // 1234.5 checks the grouping.
    SharedState &s = app->state;
    s.nowvelamt = 10;
    s.nowroth457amt = 20;
    s.now401kamt = 30;
    s.nowrothamt = 1234.5;
    const QMap<QString, QString> amounts{{" 457:", "$10.00"},
                                         {" Roth 457:", "$20.00"},
                                         {" Pretax 401(k):", "$30.00"},
                                         {" Roth 401(k):", "$1,234.50"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        s.selplan = QString::fromLatin1(c.code);
        open(kTable);
        for (int r = 0; r < 4; ++r) {
            auto *amount = control<QLabel>(kTable, "lblavgamt", r);
            // Rows beyond the case's names stay blank, with the grey window colour 224, 224, 224
            // instead of white.
            if (r < c.names.size()) {
                EXPECT_EQ(text(kTable, "lblplan", r), c.names[r]);
                EXPECT_EQ(amount->text(), amounts.value(c.names[r]));
                EXPECT_EQ(amount->palette().color(QPalette::Window), QColor(Qt::white));
            } else {
                EXPECT_EQ(text(kTable, "lblplan", r), "");
                EXPECT_EQ(amount->text(), "");
                EXPECT_EQ(amount->palette().color(QPalette::Window), QColor(224, 224, 224));
            }
        }
        // The unload and flush let the next case build the page from its own plan code.
        app->pages.unload(kTable);
        TestApp::flushDeletes();
    }
}

// The way on to the catch-up pages, and the button panel it needs.
TEST_F(FtablePageTest, NextIsOfferedOnlyForTheSamePersonWithCatchUpRowsAndMoreThanOneYear)
{
    // The catch-up rows get values from the year and rate index, e.g. year 3 with index 2 gives
    // 600 and 150.
    const auto writeCatchUp = [this](int years) {
        writeZorfuture(
            years, {1, 2}, [](int y, int k) { return 100.0 * y * k; },
            [](int y) { return 50.0 * y; });
    };
    struct Case {
        const char *name;
        int years;
        bool catchUpRows;
        std::function<void(SharedState &)> change;
        bool next;
    };
    // Only the first case meets every condition; each other case breaks exactly one of them: a
    // one-year horizon, a new salary, a new pay frequency, zordone of 0, or no catch-up rows.
    const Case cases[] = {
        {"same person", 12, true, [](SharedState &) {}, true},
        {"one year", 1, true, [](SharedState &) {}, false},
        {"salary changed", 12, true, [](SharedState &s) { s.annsalary = 60000; }, false},
        {"pay frequency changed", 12, true, [](SharedState &s) { s.nperiods = 24; }, false},
        {"no schedule", 12, true, [](SharedState &s) { s.zordone = 0; }, false},
        {"no catch-up rows", 12, false, [](SharedState &) {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeFuture(c.years);
        if (c.catchUpRows)
            writeCatchUp(c.years);
        else
            database->exec("DELETE FROM zorfuture");
        // The change runs after the catch-up mark, so it undoes one condition the mark had met.
        markCatchUp();
        c.change(app->state);
        Page *p = open(kTable);
        QWidget *next = control(kTable, "cmdnext");
        EXPECT_EQ(next->isVisible(), c.next);
        EXPECT_EQ(next->isEnabled(), c.next);
        EXPECT_EQ(control(kTable, "picnext")->isVisible(), c.next);
        EXPECT_EQ(top_of(p, "Cmdnewprev"), 0);
        EXPECT_EQ(top_of(p, "cmdnext"), 480);
        // With Next shown, the printer, help and close buttons move down, and the table picture
        // grows from 1935 to 2380 before px converts it.
        const QList<int> tops = c.next ? QList<int>{940, 1400, 1840} : QList<int>{500, 940, 1400};
        EXPECT_EQ(top_of(p, "Cmdprinter"), tops[0]);
        EXPECT_EQ(top_of(p, "cmdhelp"), tops[1]);
        EXPECT_EQ(top_of(p, "CmdClose"), tops[2]);
        EXPECT_EQ(control(kTable, "pictable")->height(), px(c.next ? 2380 : 1935));
        if (c.next) {
            click(kTable, "cmdnext");
            // Next opens the catch-up page on top; it is unloaded so the next case starts from the
            // table page alone.
            EXPECT_EQ(app->pages.top()->objectName(), "frmzorfuture");
            EXPECT_TRUE(app->pages.isLoaded(kTable)) << "the table page stays beneath";
            app->pages.unload("frmzorfuture");
        }
        // Salary and pay frequency go back to the fixture's values, since the state outlives each
        // iteration.
        app->state.annsalary = 52000;
        app->state.nperiods = 26;
        app->pages.unload(kTable);
        TestApp::flushDeletes();
    }
}

// Leaving a box with a text that is none of its entries puts the first entry in its place and
// recomputes; the box taking the focus again lets the next unlisted text be replaced too.
TEST_F(FtablePageTest, UnlistedTextsAreReplacedByTheFirstEntryEveryTime)
{
    writeFuture(kYears);
    open(kTable);
    choose(kTable, "CmbRt", " 6%");
    EXPECT_EQ(text(kTable, "fcont"), dollars(deferralValue(100, 26, 6, 10)));

    // "7%" lacks the leading blank, so it matches no entry; leaving for the year box replaces it
    // with " 5%" and recomputes.
    typeAndLeave(kTable, "CmbRt", "7%", "cmbyear");
    EXPECT_EQ(text(kTable, "CmbRt"), " 5%");
    EXPECT_EQ(text(kTable, "fcont"), dollars(deferralValue(100, 26, 5, 10)));
    EXPECT_EQ(reportRow().text("Rate"), " 5%");
    // settle waits until the router's logical focus is back on the rate box.
    EXPECT_TRUE(settle([&] { return page()->router()->logical() == page()->rateBox(); }))
        << "the focus returns to the rate box";
    EXPECT_EQ(app->state.chkonce, 0) << "the box took the focus again";

    // A second unlisted text is replaced again, so the replacement is not a one-time step.
    typeAndLeave(kTable, "CmbRt", "8%", "cmbyear");
    EXPECT_EQ(text(kTable, "CmbRt"), " 5%");

    // The year box the same way; a listed year typed into it counts as picked from the list,
    // so the figures and the report row always belong to the year the box shows.
    typeAndLeave(kTable, "cmbyear", "44", "CmbRt");
    // "44" is not a listed year, so the first entry, year 1, takes its place.
    EXPECT_EQ(text(kTable, "cmbyear"), "1");
    EXPECT_EQ(text(kTable, "fcont"), dollars(deferralValue(100, 26, 5, 1)));
    // A listed year typed in counts as a choice: figures and report row follow year 4.
    typeAndLeave(kTable, "cmbyear", "4", "CmbRt");
    EXPECT_EQ(text(kTable, "cmbyear"), "4");
    EXPECT_EQ(text(kTable, "fcont"), dollars(deferralValue(100, 26, 5, 4)));
    EXPECT_EQ(reportRow().value("Year").toInt(), 4);
    // A listed rate typed into its box likewise.
    typeAndLeave(kTable, "CmbRt", " 6%", "cmbyear");
    EXPECT_EQ(text(kTable, "fcont"), dollars(deferralValue(100, 26, 6, 4)));
    EXPECT_EQ(reportRow().text("Rate"), " 6%");
    EXPECT_TRUE(app->messages.errors.isEmpty());
}

TEST_F(FtablePageTest, UntouchedYearBoxIsLeftAsItIs)
{
    writeFuture(kYears);
    open(kTable);
    auto *years = control<QComboBox>(kTable, "cmbyear");
    // Clicking into the year box and on to the rate box without typing keeps "10" and leaves
    // chkonce at 0.
    QTest::mouseClick(years->lineEdit(), Qt::LeftButton);
    EXPECT_TRUE(settle());
    QTest::mouseClick(control<QComboBox>(kTable, "CmbRt")->lineEdit(), Qt::LeftButton);
    EXPECT_TRUE(settle());
    EXPECT_EQ(years->currentText(), "10");
    EXPECT_EQ(app->state.chkonce, 0);
}

// One pair of bars per year at the chosen rate; only the chosen year has a label.
TEST_F(FtablePageTest, ChartShowsEveryYearAndLabelsOnlyTheChosenOne)
{
    writeFuture(kYears);
    open(kTable);
    choose(kTable, "CmbRt", " 6%");
    choose(kTable, "cmbyear", "5");
    BarChart *chart = page()->chart();
    // Two series, deferral then balance, each with one value per year at the chosen rate.
    const QList<QList<double>> drawn = chart->drawnValues();
    ASSERT_EQ(drawn.size(), 2);
    ASSERT_EQ(drawn[0].size(), kYears);
    for (int y = 1; y <= kYears; ++y) {
        EXPECT_DOUBLE_EQ(drawn[0][y - 1], deferralValue(100, 26, 6, y));
        EXPECT_DOUBLE_EQ(drawn[1][y - 1], balanceValue(10000, 6, y));
    }
    // Year y sits at index y − 1, so only index 4 carries the chosen year's label "5".
    QStringList labels(kYears, QString());
    labels[4] = "5";
    EXPECT_EQ(chart->drawnCategories(), labels);
    shoot(kTable, "frmftable-year5.png");
}

// No deferral: the contributions show nothing, their legend melts into the page.
TEST_F(FtablePageTest, WithoutADeferralTheContributionsLegendDisappears)
{
    // With every deferral amount zeroed and the table written with a trailing 0, contributions
    // show $0.00 while savings still grow at 5%.
    app->state.nowtotamt = 0;
    app->state.nowvelamt = app->state.now401kamt = 0;
    writeFuture(kYears, {1, 2}, 0);
    open(kTable);
    EXPECT_EQ(text(kTable, "fcont"), "$0.00");
    EXPECT_EQ(text(kTable, "payval"), "$0.00");
    EXPECT_EQ(text(kTable, "fsave"), dollars(balanceValue(10000, 5, 10)));
    // Labels 3 and 6 of the contributions group are the legend; both go blank and grey.
    for (int i : {3, 6}) {
        auto *legend = control<QLabel>(kTable, "lblcontr", i);
        EXPECT_EQ(legend->text(), "");
        EXPECT_EQ(legend->palette().color(QPalette::Window), QColor(224, 224, 224));
    }
    EXPECT_EQ(text(kTable, "lblexist", 6), "Account value of existing savings");
    EXPECT_DOUBLE_EQ(reportRow().value("contrigrowth").toDouble(), 0);
}

// The note over the page names the pay frequency in lower case.
TEST_F(FtablePageTest, NoteNamesThePayFrequency)
{
    writeFuture(kYears);
    // 52 periods names "weekly"; 0 names nothing, leaving two blanks in the sentence.
    for (const auto &[periods, word] : {std::pair{52, "weekly"}, std::pair{0, ""}}) {
        app->state.nperiods = std::int16_t(periods);
        QString seen;
        // Showing the page raises the modal note; the answerer reads its texts and clicks OK so
        // that show can return.
        ModalAnswerer answers;
        answers.expect(QStringLiteral("frmfunt"), [&](QDialog *d) {
            seen = text_of(d, QStringLiteral("lblnote1"), 0);
            EXPECT_EQ(text_of(d, QStringLiteral("lblnote1"), 5), "Please Note:");
            ModalAnswerer::click(d, QStringLiteral("cmdnoteok"));
        });
        app->pages.show(kTable);
        EXPECT_TRUE(settle());
        EXPECT_EQ(seen, QStringLiteral("The information on this sheet assumes that your ") +
                            QString::fromLatin1(word) +
                            " contribution and estimated rate of return remains constant over the "
                            "years you expect to be in the Velmont Plan. Also, this illustration "
                            "does not include administrative fees.  ");
        app->pages.unload(kTable);
        TestApp::flushDeletes();
    }
}

// A lookup that finds no row leaves the page and the report row as they were.
TEST_F(FtablePageTest, LookupWithoutItsRowChangesNothing)
{
    writeFuture(kYears);
    open(kTable);
    const QString before = text(kTable, "fcont");
    // setEditText skips the leave-box replacement, so year 99 reaches the lookup, finds no row and
    // returns false; the year-10 figures stay.
    page()->yearBox()->setEditText("99");
    EXPECT_FALSE(page()->ftb_get_value());
    EXPECT_EQ(text(kTable, "fcont"), before);
    EXPECT_EQ(text(kTable, "lblcontr", 0), "Contributions over next 10 year(s):");
    EXPECT_EQ(text(kTable, "age"), "55");
    EXPECT_EQ(reportRow().value("Year").toInt(), 10);
}

// Print rewrites the page's fields first, so the report matches the page even after another
// page wrote the report row.
TEST_F(FtablePageTest, PrintShowsThisPagesFigures)
{
    writeFuture(kYears);
    open(kTable);
    choose(kTable, "cmbyear", "3");
    // The report row is overwritten with foreign values, so the print must rewrite it from the
    // page.
    app->db.report().update_report(
        {{QStringLiteral("Year"), 7}, {QStringLiteral("fcont"), "$1.00"}});
    // The presenter records each report shown and its record instead of displaying it.
    RecordingPresenter presenter(*app);
    click(kTable, "Cmdprinter");
    ASSERT_EQ(presenter.shown, QStringList({"rptFuture"}));
    const ReportRecord &printed = presenter.records.first();
    EXPECT_EQ(printed.value("Year").toInt(), 3);
    EXPECT_EQ(printed.text("fcont"), text(kTable, "fcont"));
    EXPECT_EQ(printed.text("Rate"), " 5%");
    EXPECT_TRUE(app->db.isOpen());
}

TEST_F(FtablePageTest, PreviousHelpAndClose)
{
    writeFuture(kYears);
    // Stacking these pages makes frmrate the page below the table, where Previous returns.
    for (const char *name : {"frmfuture", "frmnow", "frmrate"})
        app->pages.show(QString::fromLatin1(name));
    open(kTable);
    click(kTable, "cmdhelp");
    ASSERT_EQ(app->help.requests.size(), 1);
    EXPECT_EQ(app->help.requests.first().page, kTable);
    // Help is requested for this page with context 0.
    EXPECT_EQ(app->help.requests.first().context, 0);

    click(kTable, "picprev");
    EXPECT_FALSE(app->pages.isLoaded(kTable));
    EXPECT_EQ(app->pages.top()->objectName(), "frmrate");

    open(kTable);
    click(kTable, "CmdClose");
    // Close unloads this page and the stacked pages alike, leaving only frmnewmn.
    EXPECT_EQ(app->pages.loadedNames(), QStringList({"frmnewmn"}));
}

} // namespace
