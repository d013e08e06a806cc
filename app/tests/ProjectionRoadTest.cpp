#include "app/Program.h"
#include "app/tests/AppTestFiles.h"
#include "app/tests/ProgramRoad.h"
#include "charts/BarChart.h"
#include "data/tests/TestDatabase.h"
#include "engine/CatchupStore.h"
#include "engine/ProjectionStore.h"
#include "engine/ZorSchedule.h"
#include "testsupport/CaseNames.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/Settle.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/Page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>

// The future value projection through the real program: from the menu through the entry, the
// balance and the rates pages to the table of future values with its chart, note and report;
// then a catch-up schedule made on the menu's catch-up road for the same person, and the
// projection again on to the catch-up value and the total with their reports. The figures are
// checked against the future value arithmetic written out here.

namespace
{

using Action = ModalAnswerer::Action;
using program_road::amount;
using program_road::percent;

// --- The arithmetic the pages are checked against -------------------------------------------

// Value after n payments of a at the end of each period, at r per period.
double annuity(double r, int n, double a)
{
    return r == 0 ? a * n : a * (std::pow(1 + r, n) - 1) / r;
}

double cents(double x)
{
    return std::round(x * 100) / 100;
}

// The regular deferrals after `years` years at `pct` percent a year.
double deferralValue(double perPeriod, int periods, double pct, int years)
{
    return cents(annuity(pct / 100 / periods, periods * years, perPeriod));
}

// The balance grown day by day for `years` years of 365 days.
double balanceValue(double balance, double pct, int years)
{
    return cents(balance * std::pow(1 + pct / 100 / 365, 365 * years));
}

// The semi-monthly pay date after `d`: the 15th or the 30th, and 28 February in place of the
// first days of March.
QDate nextSemiMonthly(QDate d)
{
    const QDate n = d.addDays(15);
    if (n.month() == 3 && n.day() <= 3) return QDate(n.year(), 2, 28);
    return QDate(n.year(), n.month(), n.day() <= 15 ? 15 : 30);
}

struct CatchupYear {
    double value = 0;     // the catch-up deductions' value at the end of the year
    double paidSoFar = 0; // deductions paid up to that year
};

// The catch-up deductions valued year by year: each projection year is the year from the first
// pay date after today; the deductions of each half of it (to the end of its calendar year, and
// from 1 January on) are an annuity ending on the half's last regular deduction, plus the year's
// adjusted last deduction on its own, each grown day by day to the end of the half. A year after
// the schedule's end only grows; a year before its first deduction holds nothing.
QList<CatchupYear> catchupValues(const QList<ZorSheetRow> &schedule, QDate firstPay, int years,
                                 double pct, int periods)
{
    const double perPeriod = pct / 100 / periods;
    const double perDay = pct / 100 / 365;
    const auto grow = [&](double v, qint64 days) { return v * std::pow(1 + perDay, double(days)); };
    QList<CatchupYear> out;
    double value = 0, paid = 0;
    for (int y = 1; y <= years; ++y) {
        const QDate start(firstPay.year() + y - 1, firstPay.month(), firstPay.day());
        const QDate end = start.addYears(1).addDays(-1);
        if (schedule.first().paydate > end) {
            value = 0;
        } else if (schedule.last().paydate < start) {
            value = grow(value, 365);
        } else {
            QList<std::pair<QDate, QDate>> halves{{start, QDate(start.year(), 12, 31)}};
            if (end.year() != start.year()) halves.append({QDate(end.year(), 1, 1), end});
            for (const auto &[a, b] : halves) {
                int n[2] = {0, 0};
                QDate last[2];
                double amount[2] = {0, 0};
                for (const ZorSheetRow &row : schedule) {
                    if (row.paydate < a || row.paydate > b) continue;
                    const int kind = row.Flag == 0 ? 0 : 1;
                    ++n[kind];
                    last[kind] = row.paydate;
                    amount[kind] = row.payamount;
                }
                value = grow(value, a.daysTo(b));
                for (int kind : {0, 1}) {
                    if (amount[kind] == 0) continue;
                    value += grow(annuity(perPeriod, n[kind], amount[kind]), last[kind].daysTo(b));
                    paid += n[kind] * amount[kind];
                }
            }
        }
        out.append({value, paid});
    }
    return out;
}

QString dollars(double x)
{
    return u'$' + QLocale(QLocale::English).toString(x, 'f', 2);
}

QString plain(double x)
{
    return QString::number(x, 'f', 2);
}

// --- The road ---------------------------------------------------------------------------------

Action salary(const QString &v)
{
    return ModalAnswerer::typeAndClick(QStringLiteral("txtIncome"), v, QStringLiteral("cmdsalok"));
}

Action birth(const QString &mmddyyyy)
{
    return ModalAnswerer::typeAndClick(QStringLiteral("mskbirth"), mmddyyyy,
                                       QStringLiteral("cmdOk"));
}

// Ticks the plans of a plan code (457, 401(k), Roth 401(k), 403(b), Roth 457) and confirms.
Action plans(const QString &code)
{
    return [=](QDialog *d) {
        const int boxOfPosition[5] = {0, 1, 3, 2, 4};
        for (int p = 0; p < 5; ++p)
            if (code.at(p) == u'1')
                ModalAnswerer::click(d, QStringLiteral("chkplan_%1").arg(boxOfPosition[p]));
        ModalAnswerer::click(d, QStringLiteral("cmdok"));
    };
}

const auto closeBox = [](QDialog *d) { d->close(); };

// The person: born 10 May 1950 (61 on 15 June 2011), 52,000 a year biweekly, a commuter
// deduction of 100, the 457 at 5 %, the pre-tax 401(k) at 4 % and the Roth 457 at 3 %, a
// balance of 10,000, retiring at 65: four years of projection.
constexpr int kPeriods = 26;
constexpr double kBalance = 10000;
constexpr double kPerPeriod = 95 + 76 + 57; // 5, 4 and 3 % of 2,000 less the commuter 100
constexpr int kYears = 4;
const QDate kToday(2011, 6, 15);

class ProjectionRoad : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The database file the build makes, or the small sample tables of the tests (their
        // rates have halves: 3, 4.5, 5.5 and 7 %).
        if (sampleTables) sample = std::make_unique<TestDatabase>();
        const QString database = sampleTables ? sample->path() : files.database();
        ASSERT_FALSE(database.isEmpty());
        ASSERT_NO_FATAL_FAILURE(program_road::start(program, database, kToday));
        const QList<RateRow> rates = program->db.ref().rates();
        ASSERT_EQ(rates.size(), 4);
        for (int k = 0; k < 4; ++k)
            rate[k] = rates[k].rate.toDouble();
    }

    void TearDown() override { program_road::stop(program); }

    QString top() const { return program_road::top(*program); }
    Page *page(const QString &name) const { return program->pages.page(name); }
    template <class T = QWidget> T *control(const QString &name, int index = -1) const
    {
        return need<T>(program->pages.top(), name, index);
    }
    QString text(const QString &name, int index = -1) const
    {
        return text_of(program->pages.top(), name, index);
    }
    QStringList items(const QString &name) const
    {
        auto *combo = control<QComboBox>(name);
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }
    QString focused() const
    {
        FocusRouter *r = FocusRouter::forForm(program->pages.top());
        QWidget *w = r ? r->logical() : nullptr;
        return w ? w->objectName() : QString();
    }
    ReportRecord reportRow() { return program->db.report().read_record(QStringLiteral("brannix")); }
    // Saves a picture of the frame with its top page (or of a dialog) when ORMELL_SHOT_DIR
    // names a folder.
    void shoot(const QString &file, QWidget *w = nullptr) const
    {
        const QString dir = qEnvironmentVariable("ORMELL_SHOT_DIR");
        if (dir.isEmpty()) return;
        (w ? w : program->pages.top()->window())->grab().save(QDir(dir).filePath(file));
    }

    // A click of the user on a control of the top page.
    void click(const QString &name, int index = -1) { program_road::click(*program, name, index); }
    // A click that opens the dialogs `ans` expects; waits until they were answered and then
    // until `until` holds.
    void clickAnswering(ModalAnswerer &ans, const QString &name, int index = -1,
                        const std::function<bool()> &until = {})
    {
        click(name, index);
        ASSERT_TRUE(settle([&] { return ans.done() && (!until || until()); }, 30000))
            << name.toStdString() << ": " << ans.problems.join(u'\n').toStdString()
            << " seen: " << ans.seen.join(u',').toStdString();
        ASSERT_TRUE(ans.problems.isEmpty()) << ans.problems.join(u'\n').toStdString();
    }
    void menuOption(ModalAnswerer &ans, int option, const QString &page)
    {
        ASSERT_EQ(top(), QStringLiteral("frmnewmn"));
        QWidget *w = need<QWidget>(program->pages.top(), QStringLiteral("lblnet"), option);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_TRUE(settle([&] { return ans.done() && top() == page; }, 30000))
            << ans.problems.join(u'\n').toStdString()
            << " seen: " << ans.seen.join(u',').toStdString();
        ASSERT_TRUE(ans.problems.isEmpty()) << ans.problems.join(u'\n').toStdString();
    }
    // Types into a box of the top page as a user who selects what is there first, then
    // leaves it for `next`.
    void type(const QString &name, const QString &typed, const QString &next)
    {
        click(name);
        QWidget *w = control(name);
        QLineEdit *edit = qobject_cast<QLineEdit *>(w);
        if (!edit)
            if (auto *combo = qobject_cast<QComboBox *>(w)) edit = combo->lineEdit();
        ASSERT_TRUE(edit) << name.toStdString();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        if (!next.isEmpty()) click(next);
        ASSERT_TRUE(settle());
    }
    // Chooses an entry of a list as the user does.
    void choose(const QString &name, const QString &item)
    {
        program_road::choose(*program, name, item);
    }

    // The entry page from the menu, for a person entered for the first time.
    void enterPaystubFirstTime()
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmSalary"), salary(QStringLiteral("52000")))
            .expect(QStringLiteral("frmPopPerc"), percent(QStringLiteral("0")))
            .expect(QStringLiteral("FrmPopAmt"), amount(QStringLiteral("100")))
            .expect(QStringLiteral("frmselPlan"), plans(QStringLiteral("11001")))
            .expect(QStringLiteral("frmPopPerc"), percent(QStringLiteral("5")))
            .expect(QStringLiteral("frmPopPerc"), percent(QStringLiteral("3")))
            .expect(QStringLiteral("frmPopPerc"), percent(QStringLiteral("4")));
        menuOption(ans, 3, QStringLiteral("frmfuture"));
    }

    // Balance page: the balance typed, then Next to the rates page.
    void balanceAndNext()
    {
        ASSERT_EQ(top(), QStringLiteral("frmnow"));
        type(QStringLiteral("txtcuramt"), QStringLiteral("10000"), QStringLiteral("txtvelamt"));
        EXPECT_EQ(text(QStringLiteral("txtcuramt")), QStringLiteral("10000.00"));
        click(QStringLiteral("Cmdnewnext"));
        ASSERT_TRUE(settle([&] { return top() == u"frmrate"; }));
    }

    // Rates page: rates 1 and 3 chosen, Next; the table page's note is read and closed.
    void ratesAndNext()
    {
        ASSERT_EQ(top(), QStringLiteral("frmrate"));
        click(QStringLiteral("chkrate"), 1);
        click(QStringLiteral("chkrate"), 3);
        shoot(QStringLiteral("road-frmrate.png"));
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmfunt"), [this](QDialog *d) {
            note = text_of(d, QStringLiteral("lblnote1"), 0);
            shoot(QStringLiteral("frmfunt.png"), d);
            ModalAnswerer::click(d, QStringLiteral("cmdnoteok"));
        });
        clickAnswering(ans, QStringLiteral("Cmdnewnext"), -1,
                       [&] { return top() == u"frmftable"; });
    }

    // The table page's figures for a year and a rate, against the arithmetic.
    void expectTableFigures(int year, int k)
    {
        SCOPED_TRACE(QStringLiteral("year %1 rate %2").arg(year).arg(k + 1).toStdString());
        const double regular = deferralValue(kPerPeriod, kPeriods, rate[k], year);
        const double saved = balanceValue(kBalance, rate[k], year);
        const double paid = kPeriods * kPerPeriod * year;
        EXPECT_EQ(text(QStringLiteral("age")), QString::number(61 + year));
        EXPECT_EQ(text(QStringLiteral("fcont")), dollars(regular));
        EXPECT_EQ(text(QStringLiteral("fsave")), dollars(saved));
        EXPECT_EQ(text(QStringLiteral("fvalue")), dollars(regular + saved));
        EXPECT_EQ(text(QStringLiteral("payval")), dollars(paid));
        EXPECT_EQ(text(QStringLiteral("lblcontrdif")), dollars(regular - paid));
        EXPECT_EQ(text(QStringLiteral("lblsavedif")), dollars(saved - kBalance));

        const ReportRecord r = reportRow();
        EXPECT_EQ(r.text(QStringLiteral("eachpay")), dollars(kPerPeriod));
        EXPECT_EQ(r.value(QStringLiteral("Year")).toInt(), year);
        EXPECT_EQ(r.text(QStringLiteral("age")), QString::number(61 + year));
        EXPECT_EQ(r.text(QStringLiteral("Rate")), text(QStringLiteral("CmbRt")));
        EXPECT_DOUBLE_EQ(r.value(QStringLiteral("current")).toDouble(), kBalance);
        EXPECT_EQ(r.text(QStringLiteral("fsave")), dollars(saved));
        EXPECT_NEAR(r.value(QStringLiteral("savinggrowth")).toDouble(), saved - kBalance, 1e-6);
        EXPECT_EQ(r.text(QStringLiteral("payval")), dollars(paid));
        EXPECT_EQ(r.text(QStringLiteral("fcont")), dollars(regular));
        EXPECT_NEAR(r.value(QStringLiteral("contrigrowth")).toDouble(), regular - paid, 1e-6);
        EXPECT_EQ(r.text(QStringLiteral("fvalue")), dollars(regular + saved));
        EXPECT_EQ(r.text(QStringLiteral("paycycle")), QStringLiteral("Biweekly"));
    }

    // The rows of table future, against the arithmetic: only rates 1 and 3 written.
    void expectFutureTable()
    {
        const QList<FutureRow> rows = program->db.projection().future_rows();
        ASSERT_EQ(rows.size(), kYears);
        for (int y = 1; y <= kYears; ++y) {
            const FutureRow &row = rows[y - 1];
            EXPECT_EQ(row.years, y);
            for (int k = 0; k < 4; ++k) {
                if (k == 0 || k == 2) {
                    ASSERT_TRUE(row.rt[k] && row.rt_c[k]) << y << ' ' << k;
                    EXPECT_DOUBLE_EQ(*row.rt[k], deferralValue(kPerPeriod, kPeriods, rate[k], y));
                    EXPECT_DOUBLE_EQ(*row.rt_c[k], balanceValue(kBalance, rate[k], y));
                } else {
                    EXPECT_FALSE(row.rt[k] || row.rt_c[k]) << "rate not chosen: " << k;
                }
            }
        }
    }

    // The table page writes its rates with the sign's blank before them, the catch-up and total
    // pages without.
    QString rateEntry(int k) const { return u' ' + catchupRateEntry(k); }
    QString catchupRateEntry(int k) const { return QString::number(rate[k]) + u'%'; }

    bool sampleTables = false;
    AppTestFiles files;
    std::unique_ptr<TestDatabase> sample;
    std::unique_ptr<Program> program;
    std::array<double, 4> rate{};
    QString note;
};

class ProjectionRoadOnTables : public ProjectionRoad, public ::testing::WithParamInterface<bool>
{
  protected:
    ProjectionRoadOnTables() { sampleTables = GetParam(); }
};

TEST_P(ProjectionRoadOnTables, FromTheMenuThroughTheTableAndAfterACatchUpScheduleToTheTotal)
{
    const SharedState &s = program->state;

    // --- The entry page: every dialog once, in the focus order ---
    enterPaystubFirstTime();
    EXPECT_EQ(s.annsalary, 52000);
    EXPECT_EQ(s.nperiods, kPeriods);
    EXPECT_EQ(s.selplan, QStringLiteral("11001"));
    EXPECT_EQ(text(QStringLiteral("txtgross")), QStringLiteral("2000.00"));
    EXPECT_EQ(text(QStringLiteral("txtvelamt")), QStringLiteral("95.00"));
    EXPECT_EQ(text(QStringLiteral("txt401kamt")), QStringLiteral("76.00"));
    EXPECT_EQ(text(QStringLiteral("txtRoth457amt")), QStringLiteral("57.00"));
    // The last plan box of the column keeps the focus: no plan follows the 401(k) here.
    EXPECT_EQ(focused(), QStringLiteral("txt401krate"));
    shoot(QStringLiteral("road-frmfuture.png"));

    // Next: the balance page asks for the date of birth as the balance box takes the focus.
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmbirthdate"), birth(QStringLiteral("05101950")));
        clickAnswering(ans, QStringLiteral("Cmdnewwork"), -1, [&] { return top() == u"frmnow"; });
    }
    EXPECT_EQ(text(QStringLiteral("txtbirth")), QStringLiteral("05/10/1950"));
    EXPECT_EQ(s.curage, 61);
    EXPECT_EQ(text(QStringLiteral("cmbretire")), QStringLiteral("65"));
    EXPECT_EQ(items(QStringLiteral("cmbretire")).first(), QStringLiteral("61"));
    EXPECT_EQ(items(QStringLiteral("cmbretire")).last(), QStringLiteral("100"));
    EXPECT_EQ(s.retireage, 65);
    EXPECT_EQ(text(QStringLiteral("txtvelamt")), QStringLiteral("95.00"));
    EXPECT_EQ(text(QStringLiteral("txt401kamt")), QStringLiteral("76.00"));
    EXPECT_EQ(text(QStringLiteral("txtRoth457amt")), QStringLiteral("57.00"));
    EXPECT_TRUE(text(QStringLiteral("chkflag"), 0).contains(QStringLiteral("$22,000.00")));
    shoot(QStringLiteral("road-frmnow.png"));

    // Previous goes back to the entry page as it was left; Next shows the balance page again
    // without asking anything.
    click(QStringLiteral("Cmdnewprev"));
    ASSERT_EQ(top(), QStringLiteral("frmfuture"));
    EXPECT_FALSE(program->pages.isLoaded(QStringLiteral("frmnow")));
    EXPECT_EQ(text(QStringLiteral("txtvelrate")), QStringLiteral("5.0"));
    {
        ModalAnswerer ans;
        clickAnswering(ans, QStringLiteral("Cmdnewwork"), -1, [&] { return top() == u"frmnow"; });
    }
    EXPECT_EQ(text(QStringLiteral("txtbirth")), QStringLiteral("05/10/1950"));

    // --- Balance, rates, the table ---
    balanceAndNext();
    EXPECT_DOUBLE_EQ(s.curbal, kBalance);
    EXPECT_DOUBLE_EQ(s.nowtotamt, kPerPeriod);
    ratesAndNext();
    EXPECT_TRUE(note.contains(QStringLiteral("your biweekly contribution"))) << note.toStdString();
    expectFutureTable();

    // The page opens at the last year and the first chosen rate; no catch-up was made, so
    // there is no way on.
    EXPECT_EQ(text(QStringLiteral("cmbyear")), QString::number(kYears));
    EXPECT_EQ(items(QStringLiteral("CmbRt")), (QStringList{rateEntry(0), rateEntry(2)}));
    EXPECT_EQ(text(QStringLiteral("CmbRt")), rateEntry(0));
    expectTableFigures(kYears, 0);
    EXPECT_FALSE(control(QStringLiteral("cmdnext"))->isVisible());

    // Another year and rate: figures, report row and chart follow.
    choose(QStringLiteral("CmbRt"), rateEntry(2));
    choose(QStringLiteral("cmbyear"), QStringLiteral("2"));
    expectTableFigures(2, 2);
    {
        auto *chart = control<BarChart>(QStringLiteral("MSChtFtb"));
        const QList<QList<double>> drawn = chart->drawnValues();
        ASSERT_EQ(drawn.size(), 2);
        ASSERT_EQ(drawn[0].size(), kYears);
        for (int y = 1; y <= kYears; ++y) {
            EXPECT_DOUBLE_EQ(drawn[0][y - 1], deferralValue(kPerPeriod, kPeriods, rate[2], y));
            EXPECT_DOUBLE_EQ(drawn[1][y - 1], balanceValue(kBalance, rate[2], y));
        }
        EXPECT_EQ(chart->drawnCategories(), (QStringList{"", "2", "", ""}));
    }
    shoot(QStringLiteral("road-frmftable.png"));

    // Print: the report in its preview window, bound to the row just checked.
    {
        ModalAnswerer ans;
        QString caption;
        ans.expect(QStringLiteral("rptFuture"), [&](QDialog *d) {
            caption = d->windowTitle();
            d->reject();
        });
        clickAnswering(ans, QStringLiteral("Cmdprinter"));
        EXPECT_EQ(caption, QStringLiteral("Future Report"));
    }
    EXPECT_TRUE(program->db.isOpen());
    expectTableFigures(2, 2);

    // Close: back to the menu, every page of the projection unloaded.
    click(QStringLiteral("CmdClose"));
    ASSERT_TRUE(settle([&] { return top() == u"frmnewmn"; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program->pages.loadedNames(), QStringList{"frmnewmn"});

    // --- A catch-up schedule on the menu's catch-up road, for the same person ---
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmSalary"), ModalAnswerer::clickOn(QStringLiteral("cmdsalok")));
        menuOption(ans, 4, QStringLiteral("frmzor"));
    }
    click(QStringLiteral("chkclass"), 2); // civilian; the date of birth is known
    EXPECT_EQ(text(QStringLiteral("txtbirth")), QStringLiteral("05/10/1950"));
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmerror1"),
                   ModalAnswerer::clickOn(QStringLiteral("cmdyesno_0")));
        clickAnswering(ans, QStringLiteral("chkstart"), 1);
    }
    EXPECT_EQ(s.pensys, 1);
    choose(QStringLiteral("cmbservice"), QStringLiteral("20"));
    click(QStringLiteral("Cmdnewnext"), 1);
    ASSERT_TRUE(settle([&] { return top() == u"frmzorcontr"; }));
    for (const auto &[year, pay, contributed] :
         {std::tuple{"2009", "40000", "5000"}, std::tuple{"2010", "30000", "10000"}}) {
        click(QStringLiteral("cmbcatchyr"));
        choose(QStringLiteral("cmbcatchyr"), QLatin1String(year));
        type(QStringLiteral("txtsalary"), QLatin1String(pay), QString());
        type(QStringLiteral("txtcontr"), QLatin1String(contributed), QString());
        click(QStringLiteral("Cmdsave"));
    }
    EXPECT_DOUBLE_EQ(s.zortotal, 16500);
    click(QStringLiteral("Cmdnewnext"));
    ASSERT_EQ(top(), QStringLiteral("frmzorsheet"));
    type(QStringLiteral("cmbpayperiod"), QStringLiteral("26"), QString());
    click(QStringLiteral("txtzoramt"));
    EXPECT_EQ(text(QStringLiteral("txtzoramt")), QStringLiteral("634.62"));
    click(QStringLiteral("Cmdnewnext"));
    ASSERT_EQ(top(), QStringLiteral("frmzorsheet1"));
    EXPECT_EQ(s.zordone, 1);
    EXPECT_DOUBLE_EQ(s.zorcontrib, 16500);
    EXPECT_EQ(s.zorstartdate, QDate(2011, 7, 15));
    const QList<ZorSheetRow> schedule = program->db.catchup().schedule();
    ASSERT_EQ(schedule.size(), 26);
    click(QStringLiteral("cmdclose"));
    ASSERT_TRUE(settle([&] { return top() == u"frmnewmn"; }));

    // --- The projection again: the entry asks box by box, and what was entered stays ---
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmSalary"), ModalAnswerer::clickOn(QStringLiteral("cmdsalok")))
            .expect(QStringLiteral("frmPopPerc"), closeBox)
            .expect(QStringLiteral("FrmPopAmt"), closeBox)
            .expect(QStringLiteral("frmselPlan"), closeBox);
        menuOption(ans, 3, QStringLiteral("frmfuture"));
    }
    EXPECT_EQ(text(QStringLiteral("txtgross")), QStringLiteral("2000.00"));
    EXPECT_EQ(text(QStringLiteral("txtCommute")), QStringLiteral("100.00"));
    EXPECT_EQ(text(QStringLiteral("txtvelamt")), QStringLiteral("95.00"));
    EXPECT_EQ(text(QStringLiteral("txt401kamt")), QStringLiteral("76.00"));
    EXPECT_EQ(text(QStringLiteral("txtRoth457amt")), QStringLiteral("57.00"));
    click(QStringLiteral("Cmdnewwork"));
    ASSERT_TRUE(settle([&] { return top() == u"frmnow"; }));
    balanceAndNext();
    ratesAndNext();
    expectFutureTable();

    // The catch-up table, against the arithmetic: its years begin at the first pay date of the
    // biweekly cycle after today.
    const std::optional<QDate> cyclePay = program->db.ref().paydate(kPeriods);
    ASSERT_TRUE(cyclePay.has_value());
    QDate firstPay = *cyclePay;
    while (firstPay <= kToday)
        firstPay = firstPay.addDays(14);
    const QList<CatchupFutureRow> zorRows = program->db.projection().zorfuture_rows();
    ASSERT_EQ(zorRows.size(), kYears);
    std::array<QList<CatchupYear>, 4> expected;
    for (int k : {0, 2}) {
        expected[k] = catchupValues(schedule, firstPay, kYears, rate[k], kPeriods);
        for (int y = 1; y <= kYears; ++y) {
            const CatchupFutureRow &row = zorRows[y - 1];
            EXPECT_EQ(row.years, y);
            ASSERT_TRUE(row.rt[k]) << y << ' ' << k;
            EXPECT_NEAR(*row.rt[k], expected[k][y - 1].value, 1e-6) << y << ' ' << k;
            EXPECT_NEAR(row.yearamt, expected[k][y - 1].paidSoFar, 1e-6) << y;
        }
    }
    for (const CatchupFutureRow &row : zorRows)
        EXPECT_FALSE(row.rt[1] || row.rt[3]) << "rates not chosen";
    // Every deduction of the schedule is in the value by the end of its year.
    EXPECT_NEAR(zorRows.last().yearamt, 16500, 1e-6);

    // The same person with a catch-up schedule: the way on to the catch-up value.
    ASSERT_TRUE(control(QStringLiteral("cmdnext"))->isVisible());
    shoot(QStringLiteral("road-frmftable-next.png"));
    click(QStringLiteral("cmdnext"));
    ASSERT_TRUE(settle([&] { return top() == u"frmzorfuture"; }));
    EXPECT_EQ(items(QStringLiteral("CmbRt")),
              (QStringList{catchupRateEntry(0), catchupRateEntry(2)}));
    const auto expectCatchupFigures = [&](int year, int k) {
        SCOPED_TRACE(QStringLiteral("catch-up year %1 rate %2").arg(year).arg(k + 1).toStdString());
        const CatchupYear &c = expected[k][year - 1];
        const double value = std::round(c.value * 100) / 100;
        EXPECT_EQ(text(QStringLiteral("age")), QString::number(61 + year));
        EXPECT_EQ(text(QStringLiteral("zorfvalue")), dollars(c.value));
        EXPECT_EQ(text(QStringLiteral("zorval")), dollars(c.paidSoFar));
        EXPECT_EQ(text(QStringLiteral("lblzor"), 3), dollars(value - c.paidSoFar));
        const ReportRecord r = reportRow();
        EXPECT_EQ(r.text(QStringLiteral("Rate")), catchupRateEntry(k));
        EXPECT_EQ(r.value(QStringLiteral("Year")).toInt(), year);
        EXPECT_EQ(r.text(QStringLiteral("age")), QString::number(61 + year));
        EXPECT_EQ(r.text(QStringLiteral("dcont")), dollars(c.paidSoFar));
        EXPECT_EQ(r.text(QStringLiteral("dvalue")), plain(c.value));
        EXPECT_EQ(r.text(QStringLiteral("dContriGrowth")), plain(value - c.paidSoFar));
    };
    EXPECT_EQ(text(QStringLiteral("cmbyear")), QString::number(kYears));
    expectCatchupFigures(kYears, 0);
    choose(QStringLiteral("CmbRt"), catchupRateEntry(2));
    choose(QStringLiteral("cmbyear"), QStringLiteral("1"));
    expectCatchupFigures(1, 2);
    {
        auto *chart = control<BarChart>(QStringLiteral("MSChtZor"));
        const QList<QList<double>> drawn = chart->drawnValues();
        ASSERT_EQ(drawn.size(), 1);
        ASSERT_EQ(drawn[0].size(), kYears);
        for (int y = 1; y <= kYears; ++y)
            EXPECT_NEAR(drawn[0][y - 1], expected[2][y - 1].value, 1e-6) << y;
        EXPECT_EQ(chart->drawnCategories(), (QStringList{"1", "", "", ""}));
    }
    shoot(QStringLiteral("road-frmzorfuture.png"));
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("rptdFuture"), ModalAnswerer::reject());
        clickAnswering(ans, QStringLiteral("Cmdnewprn"));
    }
    expectCatchupFigures(1, 2);
    // A year typed that is not in the list gives way to the first year when the box is left.
    choose(QStringLiteral("cmbyear"), QStringLiteral("3"));
    expectCatchupFigures(3, 2);
    type(QStringLiteral("cmbyear"), QStringLiteral("9"), QStringLiteral("CmbRt"));
    EXPECT_EQ(text(QStringLiteral("cmbyear")), QStringLiteral("1"));
    expectCatchupFigures(1, 2);

    // Previous shows the table page again; its Next loads the catch-up page afresh.
    click(QStringLiteral("Cmdnewprev"));
    ASSERT_EQ(top(), QStringLiteral("frmftable"));
    click(QStringLiteral("cmdnext"));
    ASSERT_TRUE(settle([&] { return top() == u"frmzorfuture"; }));
    expectCatchupFigures(kYears, 0);

    const auto expectTotalFigures = [&](int year, int k) {
        SCOPED_TRACE(QStringLiteral("total year %1 rate %2").arg(year).arg(k + 1).toStdString());
        const double regular = deferralValue(kPerPeriod, kPeriods, rate[k], year);
        const double saved = balanceValue(kBalance, rate[k], year);
        const double paid = kPeriods * kPerPeriod * year;
        const CatchupYear &c = expected[k][year - 1];
        const double total = regular + saved + c.value;
        EXPECT_EQ(text(QStringLiteral("age")), QString::number(61 + year));
        EXPECT_EQ(text(QStringLiteral("payval")), dollars(paid));
        EXPECT_EQ(text(QStringLiteral("fcont")), dollars(regular));
        EXPECT_EQ(text(QStringLiteral("fsave")), dollars(saved));
        EXPECT_EQ(text(QStringLiteral("zorval")), dollars(c.paidSoFar));
        EXPECT_EQ(text(QStringLiteral("zorfvalue")), dollars(c.value));
        EXPECT_EQ(text(QStringLiteral("fvalue")), dollars(total));
        EXPECT_EQ(text(QStringLiteral("lblcuramt")), dollars(kBalance));
        const ReportRecord r = reportRow();
        EXPECT_EQ(r.text(QStringLiteral("eachpay")), plain(kPerPeriod));
        EXPECT_EQ(r.value(QStringLiteral("Year")).toInt(), year);
        EXPECT_EQ(r.text(QStringLiteral("Rate")), catchupRateEntry(k));
        EXPECT_DOUBLE_EQ(r.value(QStringLiteral("current")).toDouble(), kBalance);
        EXPECT_EQ(r.text(QStringLiteral("fsave")), dollars(saved));
        EXPECT_EQ(r.text(QStringLiteral("payval")), dollars(paid));
        EXPECT_EQ(r.text(QStringLiteral("fcont")), dollars(regular));
        EXPECT_EQ(r.text(QStringLiteral("fvalue")), dollars(total));
        EXPECT_EQ(r.text(QStringLiteral("dcont")), dollars(c.paidSoFar));
        EXPECT_EQ(r.text(QStringLiteral("dvalue")), plain(c.value));
        EXPECT_EQ(r.text(QStringLiteral("total")), plain(total));
        // The lines of the regular part that only the table page writes, for its own year and
        // rate, and the pay cycle.
        EXPECT_EQ(r.text(QStringLiteral("paycycle")), QStringLiteral("Biweekly"));
        EXPECT_NEAR(r.value(QStringLiteral("savinggrowth")).toDouble(), saved - kBalance, 1e-6);
        EXPECT_NEAR(r.value(QStringLiteral("contrigrowth")).toDouble(), regular - paid, 1e-6);
    };

    // The total of the three parts.
    click(QStringLiteral("Cmdnewnext"));
    ASSERT_TRUE(settle([&] { return top() == u"frmtotal"; }));
    expectTotalFigures(kYears, 0);
    click(QStringLiteral("Cmdnewprev"));
    ASSERT_EQ(top(), QStringLiteral("frmzorfuture"));
    click(QStringLiteral("Cmdnewnext"));
    ASSERT_TRUE(settle([&] { return top() == u"frmtotal"; }));
    EXPECT_EQ(text(QStringLiteral("cmbyear")), QString::number(kYears));
    expectTotalFigures(kYears, 0);
    choose(QStringLiteral("CmbRt"), catchupRateEntry(2));
    choose(QStringLiteral("cmbyear"), QStringLiteral("3"));
    expectTotalFigures(3, 2);
    {
        auto *chart = control<BarChart>(QStringLiteral("MSChtTotal"));
        const QList<QList<double>> drawn = chart->drawnValues();
        ASSERT_EQ(drawn.size(), 3);
        for (int y = 1; y <= kYears; ++y) {
            EXPECT_DOUBLE_EQ(drawn[0][y - 1], deferralValue(kPerPeriod, kPeriods, rate[2], y));
            EXPECT_DOUBLE_EQ(drawn[1][y - 1], balanceValue(kBalance, rate[2], y));
            EXPECT_NEAR(drawn[2][y - 1], expected[2][y - 1].value, 1e-6);
        }
        EXPECT_EQ(chart->drawnCategories(), (QStringList{"", "", "3", ""}));
    }
    shoot(QStringLiteral("road-frmtotal.png"));
    {
        ModalAnswerer ans;
        QString caption;
        ans.expect(QStringLiteral("rptTotal"), [&](QDialog *d) {
            caption = d->windowTitle();
            d->reject();
        });
        clickAnswering(ans, QStringLiteral("Cmdnewprn"));
        EXPECT_EQ(caption, QStringLiteral("Total Account Value Report"));
    }
    expectTotalFigures(3, 2);

    // Close from the last page: the menu, and nothing of the projection left loaded.
    click(QStringLiteral("Cmdnewclose"));
    ASSERT_TRUE(settle([&] { return top() == u"frmnewmn"; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program->pages.loadedNames(), QStringList{"frmnewmn"});

    // --- A changed salary: the schedule was made for another pay, so no way on ---
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmSalary"), salary(QStringLiteral("54600")))
            .expect(QStringLiteral("frmPopPerc"), closeBox)
            .expect(QStringLiteral("FrmPopAmt"), closeBox)
            .expect(QStringLiteral("frmselPlan"), closeBox);
        menuOption(ans, 3, QStringLiteral("frmfuture"));
    }
    EXPECT_EQ(s.annsalary, 54600);
    EXPECT_EQ(text(QStringLiteral("txtgross")), QStringLiteral("2100.00"));
    click(QStringLiteral("Cmdnewwork"));
    ASSERT_TRUE(settle([&] { return top() == u"frmnow"; }));
    balanceAndNext();
    ratesAndNext();
    EXPECT_FALSE(control(QStringLiteral("cmdnext"))->isVisible());
    EXPECT_FALSE(control(QStringLiteral("picnext"))->isVisible());
    click(QStringLiteral("cmdnext"));
    EXPECT_EQ(top(), QStringLiteral("frmftable"));
    click(QStringLiteral("CmdClose"));
    ASSERT_TRUE(settle([&] { return top() == u"frmnewmn"; }));
}

INSTANTIATE_TEST_SUITE_P(Databases, ProjectionRoadOnTables, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "SampleTables" : "ShippedTables";
                         });

// A message form that is expected: its text is kept and it is closed with OK.
Action message(QStringList &texts)
{
    return [&texts](QDialog *d) {
        texts << text_of(d, QStringLiteral("lblmsg"));
        d->accept();
    };
}

TEST_F(ProjectionRoad, EntryPagesFromTheMenuRefuseMendAndCloseBackToTheMenu)
{
    const SharedState &s = program->state;
    QStringList said;

    // No salary: the salary dialog left by its close box; Next says so and goes nowhere.
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmSalary"), closeBox);
        menuOption(ans, 3, QStringLiteral("frmfuture"));
    }
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmerror"), message(said));
        clickAnswering(ans, QStringLiteral("Cmdnewwork"));
    }
    EXPECT_EQ(said, QStringList{"please input salary information."});
    EXPECT_EQ(top(), QStringLiteral("frmfuture"));

    // Close: the menu again, the entry page unloaded.
    click(QStringLiteral("Cmdnewclose"));
    ASSERT_TRUE(settle([&] { return top() == u"frmnewmn"; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program->pages.loadedNames(), QStringList{"frmnewmn"});

    // The paystub, then the balance page; a date of birth of today is refused there, and so
    // is Next until a usable date is given.
    enterPaystubFirstTime();
    said.clear();
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmbirthdate"), birth(QStringLiteral("06152011")))
            .expect(QStringLiteral("frmerror"), message(said));
        clickAnswering(ans, QStringLiteral("Cmdnewwork"), -1, [&] { return top() == u"frmnow"; });
    }
    const QString birthRefused = QStringLiteral("The date of birth must be earlier than today.");
    EXPECT_EQ(said, QStringList{birthRefused});
    EXPECT_EQ(text(QStringLiteral("txtbirth")), QString());
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cmbretire"))->count(), 0);
    said.clear();
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmerror"), message(said));
        clickAnswering(ans, QStringLiteral("Cmdnewnext"));
    }
    EXPECT_EQ(said, QStringList{birthRefused});
    EXPECT_EQ(top(), QStringLiteral("frmnow"));

    // Turning 65 this year: the list starts at 65 and the age stored is the one shown, so Next
    // says the projection has no year.
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmbirthdate"), birth(QStringLiteral("06141946")));
        clickAnswering(ans, QStringLiteral("picbirth"));
    }
    EXPECT_EQ(s.curage, 65);
    EXPECT_EQ(text(QStringLiteral("cmbretire")), QStringLiteral("65"));
    EXPECT_EQ(s.retireage, 65);
    said.clear();
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmerror"), message(said));
        clickAnswering(ans, QStringLiteral("Cmdnewnext"));
    }
    EXPECT_EQ(said, QStringList{"Projection of future account value is not available because the "
                                "retirement year is the same as current year."});
    EXPECT_EQ(top(), QStringLiteral("frmnow"));

    // The person of the road; a negative balance loses its sign.
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmbirthdate"), birth(QStringLiteral("05101950")));
        clickAnswering(ans, QStringLiteral("picbirth"));
    }
    EXPECT_EQ(s.curage, 61);
    EXPECT_EQ(s.retireage, 65);
    type(QStringLiteral("txtcuramt"), QStringLiteral("-2500"), QStringLiteral("txtvelamt"));
    EXPECT_EQ(text(QStringLiteral("txtcuramt")), QStringLiteral("2500.00"));
    EXPECT_DOUBLE_EQ(s.curbal, 2500);

    // A 457 amount above the year's maximum: capped on Next, and the Roth 457 with it, each
    // with its message; Previous is locked since the amounts were changed here.
    type(QStringLiteral("txtvelamt"), QStringLiteral("900"), QStringLiteral("txtcuramt"));
    EXPECT_FALSE(control(QStringLiteral("Cmdnewprev"))->isEnabled());
    said.clear();
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmerror"), message(said))
            .expect(QStringLiteral("frmerror"), message(said));
        clickAnswering(ans, QStringLiteral("Cmdnewnext"), -1, [&] { return top() == u"frmrate"; });
    }
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("Your 457 Plan contribution")));
    EXPECT_TRUE(
        said[0].endsWith(QStringLiteral("$846.15, which equals the annual maximum of $22000.00.")))
        << said[0].toStdString();
    EXPECT_TRUE(said[1].startsWith(QStringLiteral("Your 457/Roth 457 Plan contribution")));
    EXPECT_TRUE(said[1].endsWith(QStringLiteral("$0.00, which equals the annual maximum of "
                                                "$22000.00.")))
        << said[1].toStdString();
    EXPECT_DOUBLE_EQ(s.nowvelamt, 846.15);
    EXPECT_DOUBLE_EQ(s.nowroth457amt, 0);
    EXPECT_EQ(s.velrate, 0);
    EXPECT_EQ(s.roth457rate, 0);
    EXPECT_DOUBLE_EQ(s.nowtotamt, 846.15 + 76);

    // Previous from the rates page shows the balance page as it was left; its Close ends the
    // projection.
    click(QStringLiteral("Cmdnewprev"));
    ASSERT_EQ(top(), QStringLiteral("frmnow"));
    EXPECT_EQ(text(QStringLiteral("txtvelamt")), QStringLiteral("846.15"));
    EXPECT_FALSE(control(QStringLiteral("Cmdnewprev"))->isEnabled());
    click(QStringLiteral("Cmdnewclose"));
    ASSERT_TRUE(settle([&] { return top() == u"frmnewmn"; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program->pages.loadedNames(), QStringList{"frmnewmn"});
}

// Semi-monthly pay: the catch-up schedule made first, from the menu, runs across February; the
// catch-up value of every rate follows it year by year.
TEST_F(ProjectionRoad, SemiMonthlyCatchUpValueAtEveryRate)
{
    const SharedState &s = program->state;
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmSalary"), [](QDialog *d) {
            ModalAnswerer::typeInto(d, QStringLiteral("txtIncome"), QStringLiteral("52000"));
            ModalAnswerer::click(d, QStringLiteral("ChkPeriod_2"));
            ModalAnswerer::click(d, QStringLiteral("cmdsalok"));
        });
        menuOption(ans, 4, QStringLiteral("frmzor"));
    }
    ASSERT_EQ(s.nperiods, 24);
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmbirthdate"), birth(QStringLiteral("05101950")));
        clickAnswering(ans, QStringLiteral("chkclass"), 2);
    }
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmerror1"),
                   ModalAnswerer::clickOn(QStringLiteral("cmdyesno_0")));
        clickAnswering(ans, QStringLiteral("chkstart"), 1);
    }
    choose(QStringLiteral("cmbservice"), QStringLiteral("20"));
    click(QStringLiteral("Cmdnewnext"), 1);
    ASSERT_TRUE(settle([&] { return top() == u"frmzorcontr"; }));
    click(QStringLiteral("cmbcatchyr"));
    choose(QStringLiteral("cmbcatchyr"), QStringLiteral("2010"));
    type(QStringLiteral("txtsalary"), QStringLiteral("60000"), QString());
    type(QStringLiteral("txtcontr"), QStringLiteral("4000"), QString());
    click(QStringLiteral("Cmdsave"));
    EXPECT_DOUBLE_EQ(s.zortotal, 12500);
    click(QStringLiteral("Cmdnewnext"));
    ASSERT_EQ(top(), QStringLiteral("frmzorsheet"));
    type(QStringLiteral("cmbpayperiod"), QStringLiteral("24"), QString());
    click(QStringLiteral("txtzoramt"));
    click(QStringLiteral("Cmdnewnext"));
    ASSERT_EQ(top(), QStringLiteral("frmzorsheet1"));
    const QList<ZorSheetRow> schedule = program->db.catchup().schedule();
    ASSERT_EQ(schedule.size(), 24);
    EXPECT_TRUE(std::any_of(schedule.begin(), schedule.end(),
                            [](const ZorSheetRow &r) { return r.paydate == QDate(2012, 2, 28); }));
    click(QStringLiteral("cmdclose"));
    ASSERT_TRUE(settle([&] { return top() == u"frmnewmn"; }));

    // The projection of the same person with the 457 alone, every rate.
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmSalary"), ModalAnswerer::clickOn(QStringLiteral("cmdsalok")))
            .expect(QStringLiteral("frmPopPerc"), percent(QStringLiteral("0")))
            .expect(QStringLiteral("FrmPopAmt"), amount(QStringLiteral("0")))
            .expect(QStringLiteral("frmselPlan"), plans(QStringLiteral("10000")))
            .expect(QStringLiteral("frmPopPerc"), percent(QStringLiteral("6")));
        menuOption(ans, 3, QStringLiteral("frmfuture"));
    }
    click(QStringLiteral("Cmdnewwork"));
    ASSERT_TRUE(settle([&] { return top() == u"frmnow"; }));
    click(QStringLiteral("txtvelamt"));
    click(QStringLiteral("Cmdnewnext"));
    ASSERT_TRUE(settle([&] { return top() == u"frmrate"; }));
    click(QStringLiteral("chkrate"), 0);
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmfunt"), ModalAnswerer::clickOn(QStringLiteral("cmdnoteok")));
        clickAnswering(ans, QStringLiteral("Cmdnewnext"), -1,
                       [&] { return top() == u"frmftable"; });
    }
    const double perPeriod = 6 * 52000.0 / 24 / 100; // 6 % of the pay, to the cent below
    EXPECT_DOUBLE_EQ(s.nowtotamt, std::floor(perPeriod * 100 + 0.5) / 100);
    const QList<FutureRow> future = program->db.projection().future_rows();
    ASSERT_EQ(future.size(), kYears);
    for (int k = 0; k < 4; ++k)
        for (int y = 1; y <= kYears; ++y) {
            EXPECT_DOUBLE_EQ(future[y - 1].rt[k].value_or(-1),
                             deferralValue(s.nowtotamt, 24, rate[k], y));
            EXPECT_DOUBLE_EQ(future[y - 1].rt_c[k].value_or(-1), 0);
        }

    // The first pay date after today: 15 June is today's, so the 30th.
    const std::optional<QDate> cyclePay = program->db.ref().paydate(24);
    ASSERT_TRUE(cyclePay.has_value());
    QDate firstPay = *cyclePay;
    while (firstPay <= kToday)
        firstPay = nextSemiMonthly(firstPay);
    EXPECT_EQ(firstPay, QDate(2011, 6, 30));
    const QList<CatchupFutureRow> zorRows = program->db.projection().zorfuture_rows();
    ASSERT_EQ(zorRows.size(), kYears);
    std::array<QList<CatchupYear>, 4> expected;
    for (int k = 0; k < 4; ++k) {
        expected[k] = catchupValues(schedule, firstPay, kYears, rate[k], 24);
        for (int y = 1; y <= kYears; ++y) {
            ASSERT_TRUE(zorRows[y - 1].rt[k]) << y << ' ' << k;
            EXPECT_NEAR(*zorRows[y - 1].rt[k], expected[k][y - 1].value, 1e-6) << y << ' ' << k;
            EXPECT_NEAR(zorRows[y - 1].yearamt, expected[k][y - 1].paidSoFar, 1e-6) << y;
        }
    }
    EXPECT_NEAR(zorRows.last().yearamt, 12500, 1e-6);

    ASSERT_TRUE(control(QStringLiteral("cmdnext"))->isVisible());
    click(QStringLiteral("cmdnext"));
    ASSERT_TRUE(settle([&] { return top() == u"frmzorfuture"; }));
    QStringList offered;
    for (int k = 0; k < 4; ++k)
        offered << catchupRateEntry(k);
    EXPECT_EQ(items(QStringLiteral("CmbRt")), offered);
    choose(QStringLiteral("cmbyear"), QStringLiteral("2"));
    for (int k = 0; k < 4; ++k) {
        choose(QStringLiteral("CmbRt"), catchupRateEntry(k));
        EXPECT_EQ(text(QStringLiteral("zorfvalue")), dollars(expected[k][1].value)) << k;
        EXPECT_EQ(text(QStringLiteral("zorval")), dollars(expected[k][1].paidSoFar)) << k;
    }
    click(QStringLiteral("Cmdnewclose"));
    ASSERT_TRUE(settle([&] { return top() == u"frmnewmn"; }));
}

} // namespace
