#include "entry/AmountDialog.h"
#include "entry/BirthDateDialog.h"
#include "entry/PercentDialog.h"
#include "entry/SalaryDialog.h"
#include "entry/TaxStatusDialog.h"
#include "entry/tests/DialogTestFixture.h"

#include <QLineEdit>

// The keyboard as a new user uses it in the entry dialogs: Return and Enter press the button
// that has the focus; Escape leaves a dialog as its close box does.

namespace
{

class DialogKeys : public DialogTest
{
  protected:
    DialogKeys()
    {
        state.commutegoal = 2760;
        state.taxyear = 2011;
        state.set_ficanote();
    }

    // Tabs on until `name` has the focus; false when it never comes.
    bool tabTo(const QString &name)
    {
        for (int i = 0; i < 12 && focusName() != name; ++i)
            key(Qt::Key_Tab);
        return focusName() == name;
    }
};

TEST_F(DialogKeys, ReturnAndEnterPressTheFocusedButton)
{
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(int(k));
        state = SharedState();
        set_formsize(state);
        SalaryDialog salary(state, messages, clock, &help);
        open(salary);
        type("txtIncome", "52000");
        ASSERT_TRUE(tabTo("cmdsalok"));
        key(k);
        EXPECT_FALSE(salary.isVisible());
        EXPECT_EQ(state.annsalary, 52000);

        state.annsalary = 52000;
        TaxStatusDialog tax(state, messages, clock, &help);
        open(tax);
        ASSERT_TRUE(tabTo("cmdmarok"));
        key(k);
        EXPECT_FALSE(tax.isVisible());
    }
}

TEST_F(DialogKeys, EnterInABoxPressesNoButton)
{
    // In the amount box Enter is only a key: the pop-up stays open with nothing stored.
    state.annsalary = 52000;
    state.nperiods = 26;
    state.poptitle = QStringLiteral("Health Insurance Premium Deduction:");
    AmountDialog d(state, messages, clock, &help);
    open(d);
    type("txtpopamt", "75");
    key(Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(state.health, 0);
    closeBox();
}

TEST_F(DialogKeys, EscapeLeavesEachDialogAsItsCloseBoxDoes)
{
    state.annsalary = 52000;
    state.nperiods = 26;
    state.health = 12;
    state.velrate = 3;
    state.birthdate = QDate(1970, 1, 2);
    struct Case {
        const char *name;
        std::function<std::unique_ptr<EntryDialog>()> make;
        const char *box; // typed into before Escape
        const char *typed;
    };
    const Case cases[] = {
        {"salary", [&] { return std::make_unique<SalaryDialog>(state, messages, clock, &help); },
         "txtIncome", "60000"},
        {"amount",
         [&] {
             state.poptitle = QStringLiteral("Health Insurance Premium Deduction:");
             return std::make_unique<AmountDialog>(state, messages, clock, &help);
         },
         "txtpopamt", "75"},
        {"percentage",
         [&] {
             state.poptitle = QStringLiteral("Current 457 Plan Deferral Percentage*:");
             return std::make_unique<PercentDialog>(state, messages, clock, &help);
         },
         nullptr, nullptr},
        {"tax status",
         [&] { return std::make_unique<TaxStatusDialog>(state, messages, clock, &help); }, nullptr,
         nullptr},
        {"date of birth", [&] { return std::make_unique<BirthDateDialog>(state, messages, clock); },
         "mskbirth", "0415196"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<EntryDialog> d = c.make();
        open(*d);
        if (c.box) type(QString::fromLatin1(c.box), QString::fromLatin1(c.typed));
        key(Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(messages.all.isEmpty()) << messages.all.join('|').toStdString();
        // Nothing the close box would not store: no new salary, amount or date.
        EXPECT_EQ(state.annsalary, 52000);
        EXPECT_EQ(state.health, 12);
        EXPECT_EQ(state.velrate, 3);
        EXPECT_EQ(state.birthdate, QDate(1970, 1, 2));
    }
}

} // namespace
