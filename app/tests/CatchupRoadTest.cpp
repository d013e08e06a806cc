#include "app/Program.h"
#include "app/tests/AppTestFiles.h"
#include "app/tests/ProgramRoad.h"
#include "data/tests/ScheduleReportRecord.h"
#include "data/tests/TestDatabase.h"
#include "engine/CatchupStore.h"
#include "reports/OrmellDE.h"
#include "reports/ReportCatalog.h"
#include "reports/ReportRenderer.h"
#include "testsupport/CaseNames.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/Settle.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/Page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

// The catch-up planner through the real program: from the main menu, and from the paycheck
// comparison worksheet on to the comparison with the catch-up deduction, with every dialog and
// the print preview. The expected figures are worked out here from the planner's rules, not
// read back from the program.

namespace
{

using Action = ModalAnswerer::Action;

const QDate kToday(2011, 6, 15);

// ---- The rules, worked out independently ---------------------------------------------------

double cents(double v)
{
    return std::round(v * 100.0) / 100.0;
}

// Money as the worksheets and the report row show it: "$16,500.00".
QString dollars(double v)
{
    return QStringLiteral("$") + QLocale(QLocale::English).toString(cents(v), 'f', 2);
}

// Whole dollars with grouping: "7,000".
QString grouped(double v)
{
    return QLocale(QLocale::English).toString(std::llround(v));
}

// The 457 limit of a year for the years the tests use.
double yearLimit(int year)
{
    if (year <= 2008) return year <= 2006 ? (year == 2006 ? 15000 : 14000) : 15500;
    return 16500;
}

// The biweekly pay dates: the stored one of the cycle, then every 14 days; the first offered is
// the first more than 20 days after today.
QDate firstOffered(QDate base, QDate today)
{
    QDate d = base;
    while (d <= today.addDays(20))
        d = d.addDays(14);
    return d;
}

struct Deduction {
    int year;
    int order; // within its year, from 1
    QDate date;
    double amount;
    int flag;
};

// The schedule: each year takes the amount on its pay dates until its limit or the total would
// be passed; that deduction takes what is left and ends the year. Years before the retirement
// year only, three at most.
QList<Deduction> expectedSchedule(QDate first, double perPeriod, double total, int retireYear)
{
    QList<Deduction> out;
    double left = total;
    QDate yearStart = first;
    for (int y = first.year(); y < first.year() + 3; ++y) {
        if (y != first.year()) {
            if (y >= retireYear) break;
            while (yearStart.year() < y)
                yearStart = yearStart.addDays(14);
        }
        const double limit = yearLimit(y);
        const double per = cents(perPeriod);
        double used = 0;
        int k = 0;
        for (QDate d = yearStart; d.year() == y && cents(left) > 0; d = d.addDays(14)) {
            ++k;
            used = cents(used + perPeriod);
            if (used <= limit && left >= perPeriod) {
                out << Deduction{y, k, d, per, 0};
                left = cents(left - per);
                continue;
            }
            const double cut = used > limit ? cents(limit - (used - perPeriod)) : cents(left);
            if (cut != 0) out << Deduction{y, k, d, cut, 1};
            left = cents(left - cut);
            break;
        }
    }
    return out;
}

struct YearSummary {
    int year = 0;
    int count = 0;
    double first = 0, last = 0, total = 0;
};

QList<YearSummary> byYear(const QList<Deduction> &rows)
{
    QList<YearSummary> out;
    for (const Deduction &d : rows) {
        if (out.isEmpty() || out.last().year != d.year) out << YearSummary{d.year, 0, d.amount};
        YearSummary &y = out.last();
        ++y.count;
        y.last = d.amount;
        y.total = cents(y.total + d.amount);
    }
    return out;
}

// ---- The walk -----------------------------------------------------------------------------

Action birth(const QString &digits)
{
    return ModalAnswerer::typeAndClick(QStringLiteral("mskbirth"), digits, QStringLiteral("cmdOk"));
}

// Reads the message and answers it with OK.
Action readMessage(QString &into)
{
    return [&into](QDialog *d) {
        into = text_of(d, QStringLiteral("lblmsg"));
        ModalAnswerer::click(d, QStringLiteral("cmdok"));
    };
}

// Reads the question and answers Yes (0) or No (1).
Action answerQuestion(QString &into, int button)
{
    return [&into, button](QDialog *d) {
        into = text_of(d, QStringLiteral("lblmsg"));
        ModalAnswerer::click(d, QStringLiteral("cmdyesno_%1").arg(button));
    };
}

class CatchupRoad : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(program_road::start(program, db.path(), kToday));
    }

    void TearDown() override { program_road::stop(program); }

    QString top() const { return program_road::top(*program); }
    Page *page(const char *name) const { return program->pages.page(QLatin1String(name)); }
    template <class T = QWidget> T *control(const char *name, int index = -1) const
    {
        return need<T>(program->pages.top(), QLatin1String(name), index);
    }
    QString text(const char *name, int index = -1) const
    {
        return text_of(program->pages.top(), QLatin1String(name), index);
    }
    QString text(const char *pageName, const char *name, int index) const
    {
        return text_of(page(pageName), QLatin1String(name), index);
    }

    // A click on a control of the top page as the user makes it (a check box inside its box).
    void click(const char *name, int index = -1)
    {
        program_road::click(*program, QLatin1String(name), index);
    }
    void menuOption(int index)
    {
        QTest::mouseClick(need<QWidget>(page("frmnewmn"), QStringLiteral("lblnet"), index),
                          Qt::LeftButton, {}, QPoint(3, 3));
    }

    // The focus as the user gives it: a click in a box, Tab into a list.
    void focus(const char *name) { program_road::focus(*program, QLatin1String(name)); }
    void type(const char *name, const QString &typed)
    {
        program_road::type(*program, QLatin1String(name), typed);
    }
    // An item of a list chosen with the mouse.
    void choose(const char *name, const QString &item)
    {
        program_road::choose(*program, QLatin1String(name), item);
    }

    // Eligibility of a managerial or civilian employee who began after 1976 and answers the
    // pension question Yes, or of a uniformed one; the birth date dialog when it comes.
    void eligibility(int classBox, const QString &birthDigits, const QString &service)
    {
        {
            ModalAnswerer ans;
            if (!birthDigits.isEmpty())
                ans.expect(QStringLiteral("frmbirthdate"), birth(birthDigits));
            click("chkclass", classBox);
            ASSERT_TRUE(settle([&] { return ans.done(); }))
                << ans.problems.join(u'\n').toStdString();
        }
        if (classBox != 0) {
            ModalAnswerer ans;
            QString question;
            ans.expect(QStringLiteral("frmerror1"), answerQuestion(question, 0));
            click("chkstart", 1);
            ASSERT_TRUE(settle([&] { return ans.done(); }))
                << ans.problems.join(u'\n').toStdString();
            EXPECT_EQ(question.trimmed(), QStringLiteral("Are you a member in a Pension System?"));
            EXPECT_EQ(program->state.pensys, 1);
        }
        choose("cmbservice", service);
        click("Cmdnewnext", 1);
        ASSERT_TRUE(settle([&] { return top() == u"frmzorcontr"; }));
    }

    void enterYear(const QString &year, const QString &salary, const QString &contributed)
    {
        focus("cmbcatchyr");
        choose("cmbcatchyr", year);
        type("txtsalary", salary);
        type("txtcontr", contributed);
        click("Cmdsave");
    }

    // The printed texts of a report as the preview lays it out from the file.
    QList<PlacedItem> reportTexts(const QString &report) const
    {
        const std::optional<ReportLayout> layout = ReportCatalog::layout(report);
        EXPECT_TRUE(layout.has_value());
        if (!layout) return {};
        const OrmellDE de(db.path());
        const ReportRenderer renderer(*layout, de.run(layout->command));
        // To look at: the report as it prints, when ORMELL_SHOT_DIR names a folder.
        if (const QString dir = qEnvironmentVariable("ORMELL_SHOT_DIR"); !dir.isEmpty())
            renderer.save_pdf(QDir(dir).filePath(report + QStringLiteral(".pdf")));
        return renderer.texts();
    }
    static QString placed(const QList<PlacedItem> &texts, const QString &item)
    {
        for (const PlacedItem &p : texts)
            if (p.name == item) return p.text;
        return QString();
    }

    TestDatabase db; // the worked paycheck example's tax tables, one pay date per cycle of 2011
    std::unique_ptr<Program> program;
};

TEST_F(CatchupRoad, FromTheMenuToThePrintedScheduleAndAgain)
{
    // The menu's catch-up option: the salary dialog opens by itself.
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmSalary"),
                   ModalAnswerer::typeAndClick(QStringLiteral("txtIncome"), QStringLiteral("65000"),
                                               QStringLiteral("cmdsalok")));
        menuOption(4);
        ASSERT_TRUE(settle([&] { return ans.done() && top() == u"frmzor"; }, 15000))
            << ans.problems.join(u'\n').toStdString();
    }
    const SharedState &s = program->state;
    EXPECT_EQ(s.nwhichnew, 0);
    EXPECT_EQ(text("txtgross"), QStringLiteral("2500.00"));

    // Managerial, born 2 March 1951 (60 today), after 1976 and in the pension system, 25 years.
    eligibility(1, QStringLiteral("03021951"), QStringLiteral("25"));
    EXPECT_EQ(s.empclass, QStringLiteral("M"));
    EXPECT_EQ(s.curage, 60);
    EXPECT_EQ(s.annsalary, 65000);
    EXPECT_EQ(s.nperiods, 26);

    // Two earlier years: 2008, half of a 20,000 salary below that year's limit; 2010, the limit.
    struct Earlier {
        int year;
        double salary, contributed;
    };
    const Earlier earlier[] = {{2008, 20000, 3000}, {2010, 50000, 2500}};
    QList<UnderRow> wantUnder;
    double under = 0;
    for (const Earlier &e : earlier) {
        const double max = std::min(yearLimit(e.year), e.salary * 0.5);
        wantUnder << UnderRow{QString::number(e.year), QString::number(e.salary, 'f', 2),
                              QString::number(max), QString::number(e.contributed),
                              grouped(max - e.contributed)};
        under += max - e.contributed;
        enterYear(QString::number(e.year), QString::number(e.salary),
                  QString::number(e.contributed));
    }
    EXPECT_EQ(program->db.catchup().under_rows(), wantUnder);
    const double threeYears = yearLimit(2011) + 17000 + 17000; // the catch-up limits 2011-2013
    EXPECT_EQ(text("lblzormax"),
              QStringLiteral("(Limited to a maximum of %1)").arg(dollars(threeYears)));
    EXPECT_EQ(text("lblunder"), QStringLiteral("$") + grouped(under));
    EXPECT_DOUBLE_EQ(s.zortotal, under);

    // The schedule entry: retirement at 65, the first pay date at least 21 days ahead, and the
    // total spread over 29 deductions.
    click("Cmdnewnext");
    ASSERT_EQ(top(), QStringLiteral("frmzorsheet"));
    const QDate first = firstOffered(QDate(2011, 1, 14), kToday);
    const int retireYear = 1951 + 65;
    EXPECT_EQ(text("txtzortotal"), QString::number(under, 'f', 2));
    EXPECT_EQ(text("cmbretire"), QString::number(retireYear));
    EXPECT_EQ(text("cmbzorstart"), first.toString(QStringLiteral("M/d/yyyy")));
    int inFirstYear = 0;
    for (QDate d = first; d.year() == first.year(); d = d.addDays(14))
        ++inFirstYear;
    EXPECT_EQ(text("cmbpayperiod"), QString::number(inFirstYear + 2 * 26));
    const int periods = 29;
    choose("cmbpayperiod", QString::number(periods));
    const double perPeriod = under / periods;
    EXPECT_EQ(text("txtzoramt"), QString::number(cents(perPeriod), 'f', 2));
    click("Cmdnewnext");
    ASSERT_EQ(top(), QStringLiteral("frmzorsheet1"));
    EXPECT_EQ(s.zordone, 1);

    // The schedule: table zorsheet, row by row.
    const QList<Deduction> want = expectedSchedule(first, perPeriod, under, retireYear);
    const QList<ZorSheetRow> rows = program->db.catchup().schedule();
    ASSERT_EQ(rows.size(), want.size());
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].paydate, want[i].date) << i;
        EXPECT_EQ(rows[i].payorder, want[i].order) << i;
        EXPECT_DOUBLE_EQ(rows[i].payamount, want[i].amount) << i;
        EXPECT_EQ(rows[i].Flag, want[i].flag) << i;
        EXPECT_EQ(rows[i].Year, want[i].year) << i;
        EXPECT_DOUBLE_EQ(rows[i].goal, yearLimit(want[i].year)) << i;
    }
    const QList<YearSummary> years = byYear(want);
    ASSERT_EQ(years.size(), 2);               // the total runs out in the second year
    ASSERT_NE(years[1].first, years[1].last); // which ends with a smaller deduction

    // The page: one line per year, the cut deduction on the line below, the grand totals and
    // the limits note.
    EXPECT_EQ(text("lblstart"), first.toString(QStringLiteral("M/d/yy")));
    int before = 0;
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(text("lblzoryear", j), QString::number(first.year() + j));
        EXPECT_EQ(text("Lbl8000y", j), QString::number(first.year() + j));
        EXPECT_EQ(text("Lbl8000a", j), QStringLiteral("$") + grouped(yearLimit(first.year() + j)));
        if (j >= years.size()) {
            EXPECT_EQ(text("lblnumber", j), QString());
            EXPECT_EQ(text("lbltotal", j), QString());
            continue;
        }
        const YearSummary &y = years[j];
        const bool cut = y.first != y.last;
        const int regular = cut ? y.count - 1 : y.count;
        EXPECT_EQ(text("lblnumber", j), QString::number(y.count));
        EXPECT_EQ(text("lbltimes", j),
                  regular == 1
                      ? QStringLiteral("No.%1").arg(before + 1)
                      : QStringLiteral("No.%1 ~ No.%2").arg(before + 1).arg(before + regular));
        EXPECT_EQ(text("lblamount", j), dollars(y.first));
        EXPECT_EQ(text("lbltimes", j + 3),
                  cut ? QStringLiteral("No.%1").arg(before + y.count) : QString());
        EXPECT_EQ(text("lblamount", j + 3), cut ? dollars(y.last) : QString());
        EXPECT_EQ(text("lbltotal", j), dollars(y.total));
        before += y.count;
    }
    EXPECT_EQ(text("lblnumber", 3), QString::number(want.size()));
    EXPECT_EQ(text("lbltotal", 3), dollars(under));

    // The report row of table zorschrpt.
    const ZorScheduleReport report = printed_schedule_report(program->db);
    EXPECT_EQ(report.paydate, first.toString(QStringLiteral("M/d/yyyy")));
    before = 0;
    for (int j = 0; j < 3; ++j) {
        if (j >= years.size()) {
            EXPECT_EQ(report.yr[j], QString()) << j;
            EXPECT_EQ(report.payno[j], QStringLiteral("0")) << j;
            EXPECT_EQ(report.numpayd[j], QString()) << j;
            EXPECT_EQ(report.eachpay[j], QString()) << j;
            EXPECT_EQ(report.yrpay[j], QString()) << j;
            EXPECT_EQ(report.yrgoal[j], QString()) << j;
            continue;
        }
        const YearSummary &y = years[j];
        const bool cut = y.first != y.last;
        const int a = before + 1, b = before + y.count;
        EXPECT_EQ(report.yr[j], QString::number(y.year)) << j;
        EXPECT_EQ(report.payno[j], QString::number(y.count)) << j;
        EXPECT_EQ(report.numpayd[j], cut ? QStringLiteral("No.%1-No.%2").arg(a).arg(b - 1)
                                     : y.count == 1 ? QStringLiteral("No.%1").arg(b)
                                                    : QStringLiteral("No.%1-No.%2").arg(a).arg(b))
            << j;
        EXPECT_EQ(report.numpaydl[j], cut ? QStringLiteral("No.%1").arg(b) : QString()) << j;
        EXPECT_EQ(report.eachpay[j], dollars(y.first)) << j;
        EXPECT_EQ(report.eachpayl[j], cut ? dollars(y.last) : QString()) << j;
        EXPECT_EQ(report.yrpay[j], QString::number(y.total, 'g', 15)) << j;
        EXPECT_EQ(report.yrgoal[j], dollars(yearLimit(y.year))) << j;
        before = b;
    }
    EXPECT_EQ(report.paynototal, QString::number(want.size()));
    EXPECT_EQ(report.yrpaytotal, dollars(under));

    // The schedule fields of the report row.
    const ReportRecord brannix = program->db.report().read_record(QStringLiteral("brannix"));
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(brannix.text(QStringLiteral("yr%1").arg(n)),
                  QString::number(first.year() + n - 1));
        EXPECT_EQ(brannix.text(QStringLiteral("yr%1goal").arg(n)),
                  QString::number(yearLimit(first.year() + n - 1)));
    }

    // Print: the schedule report in the preview, read from the file while the program's own
    // connection is closed; the database is open again afterwards.
    {
        ModalAnswerer ans;
        QList<PlacedItem> texts;
        bool closedMeanwhile = false;
        ans.expect(QStringLiteral("rptZorSche"), [&](QDialog *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("ZOR Schedule"));
            closedMeanwhile = !program->db.isOpen();
            texts = reportTexts(QStringLiteral("rptZorSche"));
            d->reject();
        });
        click("Cmdprint");
        ASSERT_TRUE(settle([&] { return ans.done(); }, 15000))
            << ans.problems.join(u'\n').toStdString();
        EXPECT_TRUE(closedMeanwhile);
        EXPECT_EQ(placed(texts, QStringLiteral("lblTitle")), QStringLiteral("Velmont Plan"));
        EXPECT_EQ(placed(texts, QStringLiteral("txtPaydate")),
                  first.toString(QStringLiteral("M/d/yyyy")));
        EXPECT_EQ(placed(texts, QStringLiteral("txtYear1")), QString::number(years[0].year));
        EXPECT_EQ(placed(texts, QStringLiteral("Text2")), QString::number(years[1].year));
        EXPECT_EQ(placed(texts, QStringLiteral("Text3")), QString());
        EXPECT_EQ(placed(texts, QStringLiteral("txtPayNo1")), QString::number(years[0].count));
        EXPECT_EQ(placed(texts, QStringLiteral("Text5")), QStringLiteral("0"));
        EXPECT_EQ(placed(texts, QStringLiteral("txtnumpayd1")),
                  QStringLiteral("No.1-No.%1").arg(years[0].count));
        EXPECT_EQ(placed(texts, QStringLiteral("txtnumpayd2l")),
                  QStringLiteral("No.%1").arg(want.size()));
        EXPECT_EQ(placed(texts, QStringLiteral("txtyrpay1")), dollars(years[0].total));
        EXPECT_EQ(placed(texts, QStringLiteral("txtyrpay2")), dollars(years[1].total));
        EXPECT_EQ(placed(texts, QStringLiteral("txt")), QString::number(want.size()));
        EXPECT_EQ(placed(texts, QStringLiteral("Text1")), dollars(under));
        EXPECT_EQ(placed(texts, QStringLiteral("txtgoal1")), dollars(yearLimit(years[0].year)));
        EXPECT_EQ(placed(texts, QStringLiteral("txtgoal3")), QString());
    }
    EXPECT_TRUE(program->db.isOpen());
    EXPECT_EQ(top(), QStringLiteral("frmzorsheet1"));

    // Close: every catch-up page goes and the menu is back.
    click("cmdclose");
    ASSERT_TRUE(settle([&] { return top() == u"frmnewmn"; }));
    EXPECT_EQ(program->pages.loadedNames(), QStringList{"frmnewmn"});
    EXPECT_EQ(s.zordone, 1);

    // The flow again from the menu: no schedule counts as made, and the earlier years start
    // over from an empty table. The salary dialog shows the salary entered before.
    {
        ModalAnswerer ans;
        QString income;
        ans.expect(QStringLiteral("frmSalary"), [&](QDialog *d) {
            income = text_of(d, QStringLiteral("txtIncome"));
            ModalAnswerer::click(d, QStringLiteral("cmdsalok"));
        });
        menuOption(4);
        ASSERT_TRUE(settle([&] { return ans.done() && top() == u"frmzor"; }, 15000))
            << ans.problems.join(u'\n').toStdString();
        EXPECT_EQ(income, QStringLiteral("65000"));
    }
    EXPECT_EQ(s.zordone, 0);
    eligibility(2, QString(), QStringLiteral("25")); // the birth date is known by now
    EXPECT_TRUE(program->db.catchup().under_rows().isEmpty());
    EXPECT_EQ(text("lblunder"), QString());
    EXPECT_EQ(s.zorstatus, 0);
}

TEST_F(CatchupRoad, FromTheWorksheetThePaycheckCapsTheAmountAndNextShowsTheCatchUpComparison)
{
    // The worked paycheck: 52,000 biweekly, the 457 plan at 5 % now and 10 % desired.
    {
        ModalAnswerer ans;
        program_road::expect_worked_paystub(ans, QStringLiteral("20"));
        menuOption(2);
        ASSERT_TRUE(settle([&] { return ans.done(); }, 30000))
            << ans.problems.join(u'\n').toStdString();
    }
    ASSERT_EQ(top(), QStringLiteral("frmcur"));
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmerror1"),
                   ModalAnswerer::clickOn(QStringLiteral("cmdyesno_1")))
            .expect(QStringLiteral("frmnewnt"),
                    ModalAnswerer::clickOn(QStringLiteral("cmdnoteok")));
        click("Cmdnewwork");
        ASSERT_TRUE(settle([&] { return ans.done() && top() == u"frmcursheet"; }, 10000))
            << ans.problems.join(u'\n').toStdString();
    }
    const SharedState &s = program->state;
    // The worked example's desired net pay.
    const QString desiredNet = QStringLiteral("$1,317.38");
    ASSERT_EQ(text("lblnet", 1), desiredNet);
    ASSERT_EQ(dollars(s.newnet), desiredNet);

    // The catch-up button: the eligibility page over the worksheet, the paycheck's salary shown
    // and not to be changed.
    click("cmdzor");
    ASSERT_TRUE(settle([&] { return top() == u"frmzor"; }));
    EXPECT_EQ(s.nwhichnew, 2);
    EXPECT_EQ(text("txtgross"), QStringLiteral("2,000.00"));
    EXPECT_TRUE(control<QLineEdit>("txtgross")->isReadOnly());
    EXPECT_TRUE(need<QCheckBox>(program->pages.top(), QStringLiteral("ChkPeriod"), 1)->isChecked());

    // Uniformed, born 4 March 1960, 20 years of service; one earlier year at the limit.
    eligibility(0, QStringLiteral("03041960"), QStringLiteral("20"));
    EXPECT_EQ(s.empclass, QStringLiteral("U"));
    enterYear(QStringLiteral("2010"), QStringLiteral("52000"), QStringLiteral("0"));
    const double total = yearLimit(2010);
    EXPECT_DOUBLE_EQ(s.zortotal, total);
    click("Cmdnewnext");
    ASSERT_EQ(top(), QStringLiteral("frmzorsheet"));

    // Ten deductions would be more than the desired net pay: the amount is cut to it and the
    // total follows.
    const int periods = 10;
    ASSERT_GT(total / periods, s.newnet);
    {
        ModalAnswerer ans;
        QString message;
        ans.expect(QStringLiteral("frmerror"), readMessage(message));
        choose("cmbpayperiod", QString::number(periods));
        ASSERT_TRUE(settle([&] { return ans.done(); })) << ans.problems.join(u'\n').toStdString();
        EXPECT_EQ(message, QStringLiteral("The ZOR dollar amount can't exceed your paycheck."));
    }
    EXPECT_EQ(text("txtzoramt"), QStringLiteral("1317.38"));
    // The cap is the desired net pay as the worksheet shows it, to the cent.
    EXPECT_DOUBLE_EQ(s.zorperamt, cents(s.newnet));
    EXPECT_EQ(text("txtzortotal"), QString::number(periods * cents(s.newnet), 'f', 2));

    // Next: the schedule of ten deductions at the desired net pay, in this year.
    {
        ModalAnswerer ans;
        click("Cmdnewnext");
        ASSERT_TRUE(settle([&] { return ans.done() && top() == u"frmzorsheet1"; }))
            << ans.problems.join(u'\n').toStdString();
    }
    const QDate first = firstOffered(QDate(2011, 1, 14), kToday);
    const QList<Deduction> want = expectedSchedule(first, s.zorperamt, s.zorcontrib, 1960 + 65);
    const QList<ZorSheetRow> rows = program->db.catchup().schedule();
    ASSERT_EQ(rows.size(), want.size());
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].paydate, want[i].date) << i;
        EXPECT_DOUBLE_EQ(rows[i].payamount, want[i].amount) << i;
    }
    EXPECT_EQ(rows.size(), periods);
    EXPECT_TRUE(control("cmdnewsheet")->isVisible());
    EXPECT_EQ(text("lblnumber", 0), QString::number(periods));

    // Next on the schedule: the catch-up pages go, and the comparison with the catch-up
    // deduction stands over the plain worksheet.
    click("cmdnewsheet");
    ASSERT_TRUE(settle([&] { return top() == u"frmdcursheet"; }));
    EXPECT_EQ(s.zornext, 1);
    for (const char *p : {"frmzor", "frmzorcontr", "frmzorsheet", "frmzorsheet1"})
        EXPECT_FALSE(program->pages.isLoaded(QLatin1String(p))) << p;
    EXPECT_TRUE(program->pages.isLoaded(QStringLiteral("frmcursheet")));
    EXPECT_EQ(text("lblzord", 0), desiredNet);
    EXPECT_EQ(text("lblzorc", 0), QStringLiteral("$0.00"));
    EXPECT_EQ(text("lblinczor"), QStringLiteral("increased"));
    EXPECT_EQ(text("lblinczoramt"), desiredNet);

    // Its report carries the catch-up row.
    {
        ModalAnswerer ans;
        QList<PlacedItem> texts;
        ans.expect(QStringLiteral("RptDCur"), [&](QDialog *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Current Sheet with ZOR"));
            texts = reportTexts(QStringLiteral("RptDCur"));
            d->reject();
        });
        click("cmdprint");
        ASSERT_TRUE(settle([&] { return ans.done(); }, 15000))
            << ans.problems.join(u'\n').toStdString();
        EXPECT_EQ(placed(texts, QStringLiteral("lblZor")), QStringLiteral("ZOR *"));
        bool zorAmount = false;
        for (const PlacedItem &p : texts)
            zorAmount = zorAmount || (p.field.compare(u"ZORAMT", Qt::CaseInsensitive) == 0 &&
                                      p.text == desiredNet);
        EXPECT_TRUE(zorAmount);
    }
    EXPECT_TRUE(program->db.isOpen());

    // Back on the plain worksheet, Next leads to the catch-up comparison again.
    click("Cmdprev");
    ASSERT_TRUE(settle([&] { return top() == u"frmcursheet"; }));
    EXPECT_TRUE(control("Cmdnewnext")->isVisible());
    EXPECT_FALSE(control("cmdzor")->isVisible());
}

} // namespace
