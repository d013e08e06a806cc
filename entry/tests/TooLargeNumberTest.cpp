#include "entry/AmountDialog.h"
#include "entry/PercentDialog.h"
#include "entry/SalaryBound.h"
#include "entry/SalaryDialog.h"
#include "entry/tests/DialogTestFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// A number typed too large to show whole (1e15 or more, up to beyond what a double holds) is
// refused by each dialog's own rule, never taken as 0, and the box still shows the digits that
// were typed so that they can be mended, not a figure of hundreds of digits or the largest
// number. Below 0 it is told as the dialog tells a figure too small, where the dialog has
// such a message (no salary at all), and as too large where a negative figure loses its sign.
class TooLargeNumber : public DialogTest
{
};

TEST_F(TooLargeNumber, EachDialogRefusesItByItsOwnRuleAndShowsItAsTyped)
{
    enum Kind { Salary, Amount, Percent };
    const QString income = "The deduction amount exceeds income. The data is invalid.";
    const QString missing = "Enter the salary information.";
    struct Case {
        Kind kind;
        const char *title; // the amount or percentage asked for
        const char *typed;
        bool perPayPeriod; // the salary typed per pay period (biweekly)
        QStringList errors;
        double SharedState::*stored;
        double value;                // what `stored` holds afterwards
        const char *shown = nullptr; // the box once left, when it matters
    };
    const Case cases[] = {
        {Salary, "", "1e999", false, {salary_bound_text()}, &SharedState::annsalary, 0, "1e999"},
        {Salary, "", "1e308", false, {salary_bound_text()}, &SharedState::annsalary, 0, "1e308"},
        {Salary, "", "1e15", false, {salary_bound_text()}, &SharedState::annsalary, 0, "1e15"},
        {Salary, "", "-1e999", false, {missing}, &SharedState::annsalary, 0, "-1e999"},
        {Salary, "", "-1e308", false, {missing}, &SharedState::annsalary, 0, "-1e308"},
        {Salary, "", "1e999", true, {salary_bound_text()}, &SharedState::annsalary, 0, "1e999"},
        // A negative figure that shows whole loses its sign, and is too large as its size.
        {Salary,
         "",
         "-99999999",
         false,
         {salary_bound_text()},
         &SharedState::annsalary,
         0,
         "99999999.00"},
        {Amount,
         "Health Insurance Premium Deduction:",
         "1e999",
         false,
         {income},
         &SharedState::health,
         0},
        {Amount,
         "Other Deductions* (All Post-Tax):",
         "-1e999",
         false,
         {income},
         &SharedState::other,
         0,
         "1e999"},
        {Amount,
         "Health Insurance Premium Deduction:",
         "1e308",
         false,
         {income},
         &SharedState::health,
         0,
         "1e308"},
        {Amount,
         "DOVRA Deduction*:",
         "1e999",
         false,
         {"The annual goal amount cannot exceed $5,000."},
         &SharedState::dovra,
         0,
         "0.00"},
        {Amount,
         "Pendrel:",
         "1e999",
         false,
         {"The monthly amount cannot exceed $115."},
         &SharedState::commute,
         115,
         "115.00"},
        {Percent, "Pension Deduction*:", "-1e999", false, {}, &SharedState::pension, 0, "0"},
        {Percent, "Pension Deduction*:", "1e999", false, {}, &SharedState::pensionpct, 0, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + c.typed + (c.perPayPeriod ? " per period" : ""));
        state = SharedState();
        set_formsize(state);
        messages.clear();
        if (c.kind != Salary) {
            state.annsalary = 52000; // 2,000 a pay period
            state.nperiods = 26;
            state.commutegoal = 1380;
        }
        state.poptitle = QString::fromUtf8(c.title);
        std::unique_ptr<EntryDialog> d;
        QString box;
        QAbstractButton *ok = nullptr;
        if (c.kind == Salary) {
            auto *salary = new SalaryDialog(state, messages, clock, &help);
            d.reset(salary);
            box = QStringLiteral("txtIncome");
            ok = salary->cmdsalok();
        } else if (c.kind == Amount) {
            auto *amount = new AmountDialog(state, messages, clock, &help);
            d.reset(amount);
            box = QStringLiteral("txtpopamt");
            ok = amount->cmdpopok();
        } else {
            auto *percent = new PercentDialog(state, messages, clock, &help);
            d.reset(percent);
            box = QStringLiteral("cmbpopperc");
            ok = percent->cmdperc();
        }
        open(*d);
        type(box, QString::fromLatin1(c.typed));
        key(Qt::Key_Tab);
        if (c.shown) {
            QWidget *w = d->findChild<QWidget *>(box);
            auto *combo = qobject_cast<QComboBox *>(w);
            const QString shown =
                combo ? combo->currentText() : qobject_cast<QLineEdit *>(w)->text();
            EXPECT_EQ(shown, QLatin1String(c.shown));
        }
        if (c.perPayPeriod) click(static_cast<SalaryDialog *>(d.get())->ChkAnnu(1));
        click(ok);
        EXPECT_EQ(messages.errors, c.errors) << messages.all.join(u'|').toStdString();
        EXPECT_DOUBLE_EQ(state.*c.stored, c.value);
        if (d->isVisible()) closeBox();
    }
}

} // namespace
