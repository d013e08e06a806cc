#include "app/FormMessages.h"
#include "app/MessageForm.h"
#include "app/NoteForm.h"
#include "app/QuestionForm.h"
#include "engine/SharedState.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/ShownPlacement.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/Twips.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace
{

// What a dialog showed when the answerer found it, and where the program put it.
struct Seen {
    QString title;
    QString text;
    QPoint pos; // as the program placed it (a window manager may move it after)
    QSize size;
    QSize outer; // with the window system's border, as far as the program knew it then
    bool modal = false;
};

ModalAnswerer::Action closeBox()
{
    return [](QDialog *d) { d->close(); };
}

class FormsTest : public ::testing::Test
{
  protected:
    SharedState state;
    QMainWindow frame;
    FormMessages messages{state, &frame};
    ShownPlacement placement;

    ModalAnswerer::Action look(Seen &seen, ModalAnswerer::Action then)
    {
        return [this, &seen, then](QDialog *d) {
            seen.title = d->windowTitle();
            seen.text = text_of(d, QStringLiteral("lblmsg"));
            const std::optional<ShownPlacement::Placed> placed = placement.of(d);
            EXPECT_TRUE(placed) << "never shown: " << d->objectName().toStdString();
            if (placed) {
                seen.pos = placed->pos;
                seen.outer = placed->outer;
            }
            seen.size = d->size();
            seen.modal = d->isModal();
            then(d);
        };
    }

    void SetUp() override
    {
        set_formsize(state);
        state.mdileft = 1000;
        state.mditop = 600;
        frame.resize(300, 200);
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    }
};

} // namespace

TEST_F(FormsTest, MessageShowsTheTextModallyUntilOk)
{
    ModalAnswerer ans;
    Seen seen;
    ans.expect(QStringLiteral("frmerror"),
               look(seen, ModalAnswerer::clickOn(QStringLiteral("cmdok"))));
    messages.show_error(QStringLiteral("Gross pay must be entered first."));
    EXPECT_TRUE(ans.done());
    EXPECT_EQ(seen.title, QStringLiteral("Ormell"));
    EXPECT_EQ(seen.text, QStringLiteral("Gross pay must be entered first."));
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(state.errmsg, QStringLiteral("Gross pay must be entered first."));
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(FormsTest, MessageClosedByItsCloseBoxCountsAsOk)
{
    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmerror"), closeBox());
    messages.show_error(QStringLiteral("first"));
    EXPECT_TRUE(ans.done());
    EXPECT_EQ(state.errmsg, QStringLiteral("first"));
    // The program goes on as after OK: the next message shows.
    ans.expect(QStringLiteral("frmerror"), ModalAnswerer::clickOn(QStringLiteral("cmdok")));
    messages.show_error(QStringLiteral("second"));
    EXPECT_TRUE(ans.done());
    EXPECT_EQ(ans.seen, QStringList({QStringLiteral("frmerror"), QStringLiteral("frmerror")}));
}

TEST_F(FormsTest, ReturnPressesTheFocusedButtonAndEscapeActsAsTheCloseBox)
{
    // Return on the focused OK of the message; Return on the focused No and Escape on the
    // question; Escape on the note.
    const auto keyOn = [](const char *button, Qt::Key k) {
        return [=](QDialog *d) {
            if (button) need<QWidget>(d, QLatin1String(button))->setFocus();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, k);
        };
    };
    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmerror"), keyOn("cmdok", Qt::Key_Return));
    messages.show_error(QStringLiteral("Gross pay must be entered first."));
    EXPECT_TRUE(ans.done());
    EXPECT_FALSE(QApplication::activeModalWidget());

    ans.expect(QStringLiteral("frmerror1"), keyOn("cmdyesno_1", Qt::Key_Enter));
    EXPECT_EQ(messages.ask_yesno(QStringLiteral("Are you a member in a Pension System? ")), 0);
    ans.expect(QStringLiteral("frmerror1"), keyOn("cmdyesno_0", Qt::Key_Return));
    EXPECT_EQ(messages.ask_yesno(QStringLiteral("Are you a member in a Pension System? ")), 1);
    EXPECT_TRUE(ans.done());

    ans.expect(QStringLiteral("frmnewnt"), keyOn(nullptr, Qt::Key_Escape));
    messages.show_note();
    EXPECT_TRUE(ans.done());
    EXPECT_TRUE(ans.problems.isEmpty()) << ans.problems.join(u'\n').toStdString();
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(FormsTest, LongMessageWrapsInsideAFormThatDoesNotGrow)
{
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("The deduction exceeds the gross pay of this pay period. ");
    state.errmsg = text;
    MessageForm form(state);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto *label = need<QLabel>(&form, QStringLiteral("lblmsg"));
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->text(), text);
    EXPECT_EQ(form.size(), QSize(px(MessageForm::kWidth), px(MessageForm::kHeight)));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()); // a fixed border
    EXPECT_EQ(label->geometry(), pxRect(840, 120, 4335, 2175));
    form.close();
}

// A folder path is one word longer than a line: it breaks where the line ends, so that every
// character of it is on the form. A character is seen when changing it changes what is shown.
TEST_F(FormsTest, LongFolderNameShowsWhole)
{
    // Slashes let a line break; a folder name longer than a line has no place to break.
    QString folder = QStringLiteral("/home/user/Retirement_Savings_Plan_Calculator_Working_"
                                    "Copy_For_Every_Employee_Of_The_Department_2011");
    for (int i = 0; folder.size() < 190; ++i)
        folder += QStringLiteral("/Planning_Folder_%1").arg(i);
    const QString text = QStringLiteral("The database file %1/brannix.db is missing. Ormell "
                                        "cannot go on without its database and will close now.")
                             .arg(folder);
    state.errmsg = text;
    MessageForm form(state);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto *label = need<QLabel>(&form, QStringLiteral("lblmsg"));
    ASSERT_EQ(label->text(), text);
    EXPECT_EQ(form.size(), QSize(px(MessageForm::kWidth), px(MessageForm::kHeight)));
    const QImage shown = form.grab().toImage();
    QStringList unseen;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace()) continue;
        QString changed = text;
        changed[i] = text.at(i) == u'W' ? u'x' : u'W';
        label->setText(changed);
        if (form.grab().toImage() == shown)
            unseen << QStringLiteral("%1 '%2'").arg(i).arg(text.at(i));
    }
    label->setText(text);
    EXPECT_TRUE(unseen.isEmpty()) << "not on the form: " << unseen.join(u' ').toStdString();
    form.close();
}

// A form whose size can be changed gets a resize bar along its bottom from the window
// manager, a stray line under its frame; nothing on these forms moves with a new size, so
// each keeps the size it is drawn for.
TEST_F(FormsTest, EveryFormKeepsItsDrawnSize)
{
    state.errmsg = QStringLiteral("Are you a member in a Pension System? ");
    struct Case {
        const char *name;
        std::function<QDialog *()> make;
        QSize size;
    };
    const Case cases[] = {
        {"frmerror", [this] { return new MessageForm(state); },
         QSize(px(MessageForm::kWidth), px(MessageForm::kHeight))},
        {"frmerror1", [this] { return new QuestionForm(state); },
         QSize(px(QuestionForm::kWidth), px(QuestionForm::kHeight))},
        {"frmnewnt", [this] { return new NoteForm(state); },
         QSize(px(NoteForm::kWidth), px(NoteForm::kHeight))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> form(c.make());
        EXPECT_EQ(form->objectName(), QLatin1String(c.name));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        EXPECT_EQ(form->size(), c.size);
        EXPECT_EQ(form->minimumSize(), c.size);
        EXPECT_EQ(form->maximumSize(), c.size);
        form->close();
    }
}

TEST_F(FormsTest, YesNoReturnsTheAnswer)
{
    struct Case {
        const char *button; // nullptr: closed by its close box
        int expected;
    };
    const Case cases[] = {{"cmdyesno_0", 1}, {"cmdyesno_1", 0}, {nullptr, 0}, {"cmdyesno_0", 1}};
    for (const Case &c : cases) {
        ModalAnswerer ans;
        Seen seen;
        ans.expect(QStringLiteral("frmerror1"),
                   look(seen, c.button ? ModalAnswerer::clickOn(QString::fromLatin1(c.button))
                                       : closeBox()));
        const int got = messages.ask_yesno(QStringLiteral("Are you a member of a pension system?"));
        EXPECT_TRUE(ans.done());
        EXPECT_EQ(got, c.expected) << (c.button ? c.button : "close box");
        EXPECT_EQ(state.yesno, c.expected);
        EXPECT_EQ(state.errmsg, QStringLiteral("Are you a member of a pension system?"));
        EXPECT_EQ(seen.text, QStringLiteral("Are you a member of a pension system?"));
        EXPECT_EQ(seen.title, QStringLiteral("Ormell"));
    }
}

TEST_F(FormsTest, SecondQuestionReturnsOnlyItsOwnAnswer)
{
    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmerror1"), ModalAnswerer::clickOn(QStringLiteral("cmdyesno_0")));
    ans.expect(QStringLiteral("frmerror1"), ModalAnswerer::clickOn(QStringLiteral("cmdyesno_1")));
    EXPECT_EQ(messages.ask_yesno(QStringLiteral("one")), 1);
    EXPECT_EQ(messages.ask_yesno(QStringLiteral("two")), 0);
    // A Yes before, then the close box: No.
    ans.expect(QStringLiteral("frmerror1"), ModalAnswerer::clickOn(QStringLiteral("cmdyesno_0")));
    ans.expect(QStringLiteral("frmerror1"), ModalAnswerer::reject());
    EXPECT_EQ(messages.ask_yesno(QStringLiteral("three")), 1);
    EXPECT_EQ(messages.ask_yesno(QStringLiteral("four")), 0);
    EXPECT_TRUE(ans.done());
}

TEST_F(FormsTest, QuestionIsCentredOnThePageAreaAsTheFrameLayAtStart)
{
    // The form's Width and Height are its outer size: a 5,430 twips wide form at mdileft 1,000
    // lies at Left 1,000 + 5,600 - 2,715 = 3,885; the window system's border, as far as it is
    // known when the form is shown, moves it left and up by half its size.
    ModalAnswerer ans;
    Seen seen;
    ans.expect(QStringLiteral("frmerror1"),
               look(seen, ModalAnswerer::clickOn(QStringLiteral("cmdyesno_1"))));
    frame.move(500, 400); // a later move of the frame is not followed
    messages.ask_yesno(QStringLiteral("where?"));
    EXPECT_EQ(seen.size, QSize(px(QuestionForm::kWidth), px(QuestionForm::kHeight)));
    const int borderX = seen.outer.width() - seen.size.width();
    const int borderY = seen.outer.height() - seen.size.height();
    EXPECT_EQ(seen.pos.x(), px(3885 - twips(borderX) / 2));
    EXPECT_EQ(seen.pos.y(), px(600 + 4200 - (1635 + twips(borderY)) / 2));
}

TEST_F(FormsTest, NoteShowsTheDisclaimerCentredUntilOk)
{
    ModalAnswerer ans;
    Seen seen;
    QStringList texts;
    ans.expect(QStringLiteral("frmnewnt"), look(seen, [&texts](QDialog *d) {
                   for (int i : {3, 0, 1, 2})
                       texts << text_of(d, QStringLiteral("lblnote1"), i);
                   QTest::mouseClick(need<QPushButton>(d, QStringLiteral("cmdnoteok")),
                                     Qt::LeftButton);
               }));
    messages.show_note();
    EXPECT_TRUE(ans.done());
    EXPECT_EQ(seen.title, QStringLiteral("Ormell"));
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0], QStringLiteral("Please Note:"));
    EXPECT_TRUE(texts[1].startsWith(
        QStringLiteral("The projections made on this sheet are only estimates")));
    EXPECT_TRUE(texts[2].endsWith(QStringLiteral("account value or tax treatment.")));
    EXPECT_TRUE(
        texts[3].startsWith(QStringLiteral("Any changes made in your deferral percentage")));
    EXPECT_EQ(seen.pos, QPoint(px(1000 + 5600 - twips(seen.outer.width()) / 2),
                               px(600 + 4200 - twips(seen.outer.height()) / 2)));
    // The close box closes it as OK does.
    ans.expect(QStringLiteral("frmnewnt"), closeBox());
    messages.show_note();
    EXPECT_TRUE(ans.done());
}

TEST_F(FormsTest, FrontWindowIsActiveAgainAfterAForm)
{
    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmerror"), ModalAnswerer::clickOn(QStringLiteral("cmdok")));
    messages.show_error(QStringLiteral("x"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &frame; }));
}

TEST_F(FormsTest, MessageFromADialogStandsOverThatDialog)
{
    QDialog dialog(&frame);
    dialog.setObjectName(QStringLiteral("frmsalary"));
    QWidget *owner = nullptr;
    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmsalary"), [this](QDialog *d) {
        messages.show_error(QStringLiteral("Salary must be entered."));
        d->accept();
    });
    ans.expect(QStringLiteral("frmerror"), [&owner](QDialog *d) {
        owner = d->parentWidget();
        ModalAnswerer::click(d, QStringLiteral("cmdok"));
    });
    dialog.exec();
    EXPECT_TRUE(ans.done());
    EXPECT_EQ(owner, &dialog);
    EXPECT_EQ(state.errmsg, QStringLiteral("Salary must be entered."));
}
