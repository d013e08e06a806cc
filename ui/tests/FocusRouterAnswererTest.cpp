// The test helpers the focus-driven forms are tested with: the modal answerer and settle().

#include "testsupport/Activation.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/Settle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{

// A dialog with a box, an editable combo box, a wide check box and OK; OK refuses an empty box
// with a nested message dialog "dlg_message" and stays open.
class AskDialog : public QDialog
{
  public:
    explicit AskDialog(const QString &name = "dlg_ask")
    {
        setObjectName(name);
        auto *layout = new QVBoxLayout(this);
        box = new QLineEdit(this);
        box->setObjectName("txtAmount");
        combo = new QComboBox(this);
        combo->setObjectName("cmbCount");
        combo->setEditable(true);
        combo->addItems({"0", "1"});
        check = new QCheckBox("Yes", this);
        check->setObjectName("chkYes");
        check->setMinimumWidth(300);
        ok = new QPushButton("OK", this);
        ok->setObjectName("cmdOk");
        ok->setAutoDefault(false);
        for (QWidget *w : std::initializer_list<QWidget *>{box, combo, check, ok})
            layout->addWidget(w);
        connect(ok, &QPushButton::clicked, this, [this] {
            if (box->text().isEmpty()) {
                QDialog message(this);
                message.setObjectName("dlg_message");
                ++messages;
                message.exec();
                return;
            }
            accept();
        });
    }
    QLineEdit *box;
    QComboBox *combo;
    QCheckBox *check;
    QPushButton *ok;
    int messages = 0;
};

TEST(FocusAnswerer, ScriptsTypingAndClicksIncludingANestedMessage)
{
    AskDialog dialog;
    ModalAnswerer answers;
    answers
        .expect("dlg_ask",
                [](QDialog *d) {
                    EXPECT_TRUE(ModalAnswerer::typeInto(d, "CMBCOUNT", "7")); // names ignore case
                    EXPECT_TRUE(ModalAnswerer::click(d, "chkYes"));
                    EXPECT_TRUE(ModalAnswerer::click(d, "cmdOk")); // refused: the box is empty
                })
        .expect("dlg_message", ModalAnswerer::accept())
        .expect("dlg_ask", ModalAnswerer::typeAndClick("txtAmount", "12.5", "cmdOk"));
    const int result = dialog.exec();
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.box->text(), "12.5");
    EXPECT_EQ(dialog.combo->currentText(), "7");
    EXPECT_TRUE(dialog.check->isChecked()); // clicked inside its box, not at its centre
    EXPECT_EQ(dialog.messages, 1);
    EXPECT_EQ(answers.seen, QStringList({"dlg_ask", "dlg_message", "dlg_ask"}));
    EXPECT_TRUE(answers.problems.isEmpty());
    EXPECT_TRUE(answers.done());
}

TEST(FocusAnswerer, TypingReplacesTheTextAndMissingControlsAreReported)
{
    AskDialog dialog;
    dialog.box->setText("old");
    ModalAnswerer answers;
    answers.expect("dlg_ask", [](QDialog *d) {
        EXPECT_TRUE(ModalAnswerer::typeInto(d, "txtAmount", "new"));
        EXPECT_FALSE(ModalAnswerer::typeInto(d, "cmdOk", "x")); // not a box
        EXPECT_FALSE(ModalAnswerer::typeInto(d, "txtNone", "x"));
        EXPECT_FALSE(ModalAnswerer::click(d, "cmdNone"));
        d->accept();
    });
    dialog.exec();
    EXPECT_EQ(dialog.box->text(), "new");
}

TEST(FocusAnswerer, UnexpectedOrWrongDialogIsRecordedAndRejectedAtOnce)
{
    struct Case {
        const char *name;
        QString expected; // empty: nothing expected
        QString problem;
    };
    for (const Case &c :
         {Case{"nothing expected", "", "unexpected dlg_ask"},
          Case{"another expected", "dlg_other", "expected dlg_other, got dlg_ask"}}) {
        SCOPED_TRACE(c.name);
        AskDialog dialog;
        ModalAnswerer answers;
        answers.failOnProblems = false;
        if (!c.expected.isEmpty()) answers.expect(c.expected, ModalAnswerer::accept());
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(answers.problems, QStringList({c.problem}));
        EXPECT_TRUE(answers.seen.isEmpty());
    }
}

TEST(FocusAnswerer, HoldsTheDialogOpenAndTheWatchdogClosesOneLeftOpen)
{
    {
        AskDialog dialog;
        ModalAnswerer answers;
        answers.expect("dlg_ask", ModalAnswerer::accept(), 300);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_GE(clock.elapsed(), 300);
    }
    {
        AskDialog dialog;
        ModalAnswerer answers;
        answers.failOnProblems = false;
        answers.watchdogMs = 300;
        answers.expect("dlg_ask", ModalAnswerer::accept(), 60000); // a hold nobody waits for
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_LT(clock.elapsed(), 1500);
        EXPECT_EQ(answers.problems, QStringList({"left open dlg_ask"}));
    }
}

TEST(FocusAnswerer, DialogLeftOpenByItsAnswerIsReported)
{
    AskDialog dialog;
    ModalAnswerer answers;
    answers.failOnProblems = false;
    answers.expect("dlg_ask", [](QDialog *) {}); // answers nothing
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(answers.seen, QStringList({"dlg_ask"}));
    EXPECT_EQ(answers.problems, QStringList({"still open after its answer dlg_ask"}));
}

TEST(FocusAnswerer, DestructorClosesWhatIsStillOpen)
{
    AskDialog dialog;
    {
        ModalAnswerer answers;
        answers.failOnProblems = false;
        answers.expect(
            "dlg_ask", [](QDialog *) {}, 60000);
        dialog.open(); // modal, without a loop of its own
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &dialog; }, 2000));
        EXPECT_EQ(answers.remaining(), 1);
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(dialog.isVisible());
}

// The answer types into the dialog only once the dialog has the keyboard, however late the
// window system gives it.
TEST(FocusAnswerer, AnswersADialogOnlyOnceItIsTheActiveWindow)
{
    AskDialog dialog;
    ModalAnswerer answers;
    bool given = false; // the window system has given the dialog the keyboard
    answers.hasKeyboard = [&](const QWidget *w) { return given && activation::isActive(w); };
    bool givenWhenAnswered = false;
    answers.expect("dlg_ask", [&](QDialog *d) {
        givenWhenAnswered = given && QApplication::activeWindow() == d;
        ModalAnswerer::typeAndClick("txtAmount", "12.5", "cmdOk")(d);
    });
    // Later than a wait that gives up and types anyway would wait.
    QTimer::singleShot(1500, &dialog, [&] { given = true; });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_GE(clock.elapsed(), 1500);
    EXPECT_TRUE(givenWhenAnswered);
    EXPECT_EQ(dialog.box->text(), "12.5");
    EXPECT_TRUE(answers.problems.isEmpty()) << answers.problems.join(u'\n').toStdString();
}

// A dialog that never gets the keyboard is not typed into: the test fails, naming it, and the
// dialog is closed unanswered, also when the test looks at the problems itself.
TEST(FocusAnswerer, ADialogThatNeverBecomesActiveFailsTheTestUnanswered)
{
    AskDialog dialog;
    ModalAnswerer answers;
    answers.failOnProblems = false;
    answers.activeWithinMs = 300;
    answers.hasKeyboard = [](const QWidget *) { return false; };
    bool answered = false;
    answers.expect("dlg_ask", [&](QDialog *) { answered = true; });
    int result = QDialog::Accepted;
    EXPECT_NONFATAL_FAILURE(result = dialog.exec(),
                            "dlg_ask did not become the active window within 300 ms");
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(answered);
    EXPECT_EQ(answers.problems, QStringList({"never active dlg_ask"}));
}

TEST(FocusSettle, WaitsForTheConditionAndReportsATimeout)
{
    bool flag = false;
    QTimer::singleShot(100, [&] { flag = true; });
    EXPECT_TRUE(settle([&] { return flag; }));
    EXPECT_FALSE(settle([] { return false; }, 100));
}

// A focus chain that breaks (the dialog a test waits for never opens) fails within seconds,
// not at the end of a long timeout.
TEST(FocusSettle, ABrokenChainFailsSoonNotAtTheTimeout)
{
    ModalAnswerer ans;
    ans.failOnProblems = false;
    ans.expect(QStringLiteral("neverOpened"), ModalAnswerer::accept());
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(settle([&] { return ans.done(); }, 30000));
    EXPECT_LT(waited.elapsed(), 4000);
    EXPECT_EQ(ans.remaining(), 1);
}

TEST(FocusSettle, IsNotAtRestWhileAModalWindowIsOpen)
{
    AskDialog dialog;
    dialog.open();
    EXPECT_FALSE(settle({}, 200));
    dialog.reject();
    EXPECT_TRUE(settle());
}

} // namespace
