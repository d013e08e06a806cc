#include "ui/FocusRouter.h"
#include "ui/HandlerGuard.h"
#include "ui/PictureBox.h"

#include "testsupport/ModalAnswerer.h"
#include "testsupport/Settle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace
{

// A dialog asking for one value: an edit, then OK and Cancel (no default button).
class ValueDialog : public QDialog
{
  public:
    ValueDialog(const QString &name, QWidget *parent) : QDialog(parent)
    {
        setObjectName(name);
        auto *layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        edit->setObjectName("txtValue");
        ok = new QPushButton("OK", this);
        ok->setObjectName("cmdOk");
        ok->setAutoDefault(false);
        cancel = new QPushButton("Cancel", this);
        cancel->setObjectName("cmdCancel");
        cancel->setAutoDefault(false);
        layout->addWidget(edit);
        layout->addWidget(ok);
        layout->addWidget(cancel);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    }
    QLineEdit *edit;
    QPushButton *ok;
    QPushButton *cancel;
};

// The entry form the router is tried on: five boxes in a fixed order (the first editable, the
// others read-only but focusable), a picture button beside each (no focus), a check box and a
// Next button. Handlers write what happens to a shared log, prefixed with the form's tag when
// two forms share one log.
//   - an empty box's GotFocus asks for its value in a dialog "dlg_<box>", stores it and moves
//     the focus to the next box (the last box moves it to chkPaid);
//   - txtQty's LostFocus refuses a non-number: the focus goes back and "dlg_error" shows;
//   - a picture's Click asks for its box's value again; the focus stays;
//   - Next's Click sends the focus to the first empty box and shows "dlg_error".
class EntryForm : public QWidget
{
  public:
    static inline const QStringList kBoxes{"txtQty", "txtCode", "txtName", "txtPrice", "txtDate"};

    EntryForm(QStringList &log, const QString &tag = {}) : log(log), tag(tag)
    {
        setObjectName(tag.isEmpty() ? "frmentry" : "frm" + tag);
        auto *layout = new QVBoxLayout(this);
        for (const QString &name : kBoxes) {
            auto *row = new QWidget(this);
            auto *rowLayout = new QHBoxLayout(row);
            auto *box = new QLineEdit(row);
            box->setObjectName(name);
            box->setReadOnly(name != "txtQty");
            auto *pic = new PictureBox(row);
            pic->setObjectName("pic" + name.mid(3));
            pic->setFixedSize(16, 16);
            pic->setText("…");
            rowLayout->addWidget(box);
            rowLayout->addWidget(pic);
            layout->addWidget(row);
            boxes << box;
            pics << pic;
        }
        chkPaid = new QCheckBox("Paid", this);
        chkPaid->setObjectName("chkPaid");
        btnNext = new QPushButton("Next", this);
        btnNext->setObjectName("btnNext");
        btnNext->setAutoDefault(false);
        layout->addWidget(chkPaid);
        layout->addWidget(btnNext);

        router = new FocusRouter(this);
        QObject::connect(router, &FocusRouter::refused, router,
                         [this](const QString &name, const QString &why) {
                             write("Refused:" + name + ":" + why);
                         });
        for (int i = 0; i < boxes.size(); ++i) {
            QLineEdit *box = boxes[i];
            const QString name = box->objectName();
            QWidget *next = i + 1 < boxes.size() ? static_cast<QWidget *>(boxes[i + 1]) : chkPaid;
            router->add(box, {.gotFocus = [=, this] { gotBox(box, next); },
                              .lostFocus = [=, this] { lostBox(box); }});
            router->add(pics[i], {.click = [=, this] {
                            write("Click:" + pics[i]->objectName());
                            ask(box);
                        }});
        }
        router->add(
            chkPaid,
            {.gotFocus = [this] { write("Got:chkPaid"); },
             .lostFocus = [this] { write("Lost:chkPaid"); },
             .click = [this] { write(QString("Click:chkPaid=%1").arg(chkPaid->isChecked())); }});
        router->add(btnNext, {.gotFocus = [this] { write("Got:btnNext"); },
                              .lostFocus = [this] { write("Lost:btnNext"); },
                              .click = [this] { clickNext(); }});
    }

    QLineEdit *box(const QString &name) const
    {
        for (QLineEdit *b : boxes)
            if (b->objectName() == name) return b;
        return nullptr;
    }
    void fill()
    {
        for (QLineEdit *b : boxes)
            b->setText("1");
    }
    void write(const QString &line) { log << (tag.isEmpty() ? line : tag + " " + line); }

    // Asks for a box's value; the kind is read from the focused control's name, as the
    // shared entry procedures do, except for pictures, which name their box themselves.
    bool ask(QLineEdit *box)
    {
        const QString name = box->objectName().mid(3);
        ValueDialog dialog("dlg_" + box->objectName(), this);
        write("Dlg:" + box->objectName());
        const int result = FocusRouter::execModal(dialog);
        write("DlgClosed:" + box->objectName() + (result == QDialog::Accepted ? ":ok" : ":cancel"));
        if (result != QDialog::Accepted) return false;
        box->setText(dialog.edit->text());
        write("Set:" + box->objectName() + "=" + box->text());
        return true;
    }

    void gotBox(QLineEdit *box, QWidget *next)
    {
        const QString kind = router->focusedName(); // the old "active control" at entry
        write("Got:" + kind);
        if (!box->text().isEmpty()) return;
        if (ask(box)) {
            kindsAfterDialog << router->focusedName();
            router->requestFocus(next);
        }
    }

    void lostBox(QLineEdit *box)
    {
        if (box->objectName() != "txtQty") {
            write("Lost:" + box->objectName());
            return;
        }
        bool number = false;
        box->text().toDouble(&number);
        write(QString("Lost:txtQty ") + (number || box->text().isEmpty() ? "ok" : "bad"));
        if (number || box->text().isEmpty()) return;
        router->requestFocus(box);
        error();
    }

    void error()
    {
        QDialog dialog(this);
        dialog.setObjectName("dlg_error");
        write("Dlg:error");
        const int result = FocusRouter::execModal(dialog);
        write(QString("DlgClosed:error") + (result == QDialog::Accepted ? ":ok" : ":cancel"));
    }

    void clickNext()
    {
        write("Click:btnNext");
        for (QLineEdit *b : boxes)
            if (b->text().isEmpty()) {
                router->requestFocus(b);
                error();
                return;
            }
    }

    QStringList &log;
    QString tag;
    QList<QLineEdit *> boxes;
    QList<PictureBox *> pics;
    QCheckBox *chkPaid;
    QPushButton *btnNext;
    FocusRouter *router;
    QStringList kindsAfterDialog;
};

void showActive(QWidget &w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 3000));
}

// Input goes to the real focus widget, which must exist.
void pressOnFocus(Qt::Key key, Qt::KeyboardModifiers mods = {})
{
    QWidget *fw = QApplication::focusWidget();
    ASSERT_NE(fw, nullptr);
    QTest::keyClick(fw, key, mods);
}

ModalAnswerer::Action answer(const QString &text)
{
    return ModalAnswerer::typeAndClick("txtValue", text, "cmdOk");
}

class FocusRouterTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        form = std::make_unique<EntryForm>(log);
        form->resize(300, 400);
    }
    // Shows the form with every box filled (no dialogs open) and starts at `first`.
    void startFilled(const QString &first = "txtQty")
    {
        form->fill();
        showActive(*form);
        form->router->start(form->box(first));
        ASSERT_TRUE(settle([&] { return form->router->logical() == form->box(first); }));
        log.clear();
    }

    QStringList log;
    std::unique_ptr<EntryForm> form;
};

TEST_F(FocusRouterTest, InitialChainOpensEachDialogOnceAndNeverAgain)
{
    ModalAnswerer answers;
    answers.expect("dlg_txtQty", answer("5"))
        .expect("dlg_txtCode", answer("C1"))
        .expect("dlg_txtName", answer("Nm"))
        .expect("dlg_txtPrice", answer("9"))
        .expect("dlg_txtDate", answer("D"));
    showActive(*form);
    form->router->start(form->box("txtQty"));

    // settle() waits until nothing is left that could open a dialog again: one that did would
    // be recorded as unexpected.
    EXPECT_TRUE(settle([&] { return form->router->logical() == form->chkPaid; }));
    EXPECT_TRUE(answers.problems.isEmpty()) << answers.problems.join("; ").toStdString();
    EXPECT_TRUE(answers.done());
    const QStringList expected{
        "Got:txtQty",   "Dlg:txtQty",   "DlgClosed:txtQty:ok",   "Set:txtQty=5",   "Lost:txtQty ok",
        "Got:txtCode",  "Dlg:txtCode",  "DlgClosed:txtCode:ok",  "Set:txtCode=C1", "Lost:txtCode",
        "Got:txtName",  "Dlg:txtName",  "DlgClosed:txtName:ok",  "Set:txtName=Nm", "Lost:txtName",
        "Got:txtPrice", "Dlg:txtPrice", "DlgClosed:txtPrice:ok", "Set:txtPrice=9", "Lost:txtPrice",
        "Got:txtDate",  "Dlg:txtDate",  "DlgClosed:txtDate:ok",  "Set:txtDate=D",  "Lost:txtDate",
        "Got:chkPaid"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(QApplication::focusWidget(), form->chkPaid);
    EXPECT_NE(QApplication::activeWindow(), nullptr); // re-activated after every dialog
}

TEST_F(FocusRouterTest, HandlerReadsItsOwnControlAsFocusedAfterItsDialogCloses)
{
    ModalAnswerer answers;
    answers.expect("dlg_txtQty", answer("5"), 300).expect("dlg_txtCode", answer("C1"));
    form->box("txtName")->setText("x");
    showActive(*form);
    form->router->start(form->box("txtQty"));
    // While txtQty's dialog is open, other code asks for txtPrice: it must wait, and the
    // handler's own request, made later, wins.
    QTimer::singleShot(100, form.get(),
                       [&] { EXPECT_TRUE(form->router->requestFocus(form->box("txtPrice"))); });

    EXPECT_TRUE(settle([&] { return form->router->logical() == form->box("txtName"); }));
    EXPECT_EQ(form->kindsAfterDialog, QStringList({"txtQty", "txtCode"}));
    EXPECT_EQ(log.mid(0, 6), QStringList({"Got:txtQty", "Dlg:txtQty", "DlgClosed:txtQty:ok",
                                          "Set:txtQty=5", "Lost:txtQty ok", "Got:txtCode"}))
        << log.join(", ").toStdString();
    EXPECT_FALSE(log.contains("Got:txtPrice"));
}

TEST_F(FocusRouterTest, LostFocusValidationSendsTheFocusBack)
{
    startFilled();
    ModalAnswerer answers;
    answers.expect("dlg_error", ModalAnswerer::accept());
    form->box("txtQty")->setText("abc");
    pressOnFocus(Qt::Key_Tab);

    EXPECT_TRUE(settle());
    EXPECT_EQ(log, QStringList({"Lost:txtQty bad", "Dlg:error", "DlgClosed:error:ok"}));
    EXPECT_EQ(form->router->logical(), form->box("txtQty"));
    EXPECT_EQ(QApplication::focusWidget(), form->box("txtQty"));
    EXPECT_TRUE(answers.done());

    // Corrected, the same Tab moves on.
    log.clear();
    form->box("txtQty")->setText("7");
    pressOnFocus(Qt::Key_Tab);
    EXPECT_TRUE(settle([&] { return form->router->logical() == form->box("txtCode"); }));
    EXPECT_EQ(log, QStringList({"Lost:txtQty ok", "Got:txtCode"}));
}

TEST_F(FocusRouterTest, MoveRequestedByHandlerRunsAfterItAndLastRequestWins)
{
    startFilled();
    form->router->add(form->box("txtCode"),
                      {.gotFocus =
                           [&] {
                               form->write("Got:txtCode");
                               EXPECT_TRUE(form->router->requestFocus(form->box("txtName")));
                               EXPECT_TRUE(form->router->requestFocus(form->box("txtPrice")));
                               EXPECT_EQ(form->router->logical(), form->box("txtCode"));
                               form->write("GotEnd:txtCode");
                           },
                       .lostFocus = [&] { form->write("Lost:txtCode"); }});
    pressOnFocus(Qt::Key_Tab);
    EXPECT_TRUE(settle([&] { return form->router->logical() == form->box("txtPrice"); }));
    EXPECT_EQ(log, QStringList({"Lost:txtQty ok", "Got:txtCode", "GotEnd:txtCode", "Lost:txtCode",
                                "Got:txtPrice"}));
    EXPECT_EQ(QApplication::focusWidget(), form->box("txtPrice"));
}

TEST_F(FocusRouterTest, MoveToControlThatCannotTakeTheFocusFailsAtOnce)
{
    QStringList otherLog;
    EntryForm other(otherLog, "B");
    startFilled("txtPrice");
    struct Case {
        const char *name;
        std::function<QWidget *()> make; // puts the target in its state
        QString why;
    };
    const std::vector<Case> cases{
        {"disabled",
         [&]() -> QWidget * {
             form->box("txtDate")->setEnabled(false);
             return form->box("txtDate");
         },
         "disabled"},
        {"hidden",
         [&]() -> QWidget * {
             form->btnNext->hide();
             return form->btnNext;
         },
         "hidden"},
        {"picture", [&]() -> QWidget * { return form->pics[0]; }, "no focus"},
        {"other form", [&]() -> QWidget * { return other.box("txtQty"); }, "not on this form"},
        {"null", []() -> QWidget * { return nullptr; }, "deleted"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        QWidget *target = c.make();
        EXPECT_FALSE(form->router->requestFocus(target));
        EXPECT_EQ(form->router->pending(), nullptr);
        EXPECT_TRUE(settle());
        EXPECT_EQ(log, QStringList({"Refused:" + (target ? target->objectName() : QString()) + ":" +
                                    c.why}));
        EXPECT_EQ(form->router->logical(), form->box("txtPrice"));
        EXPECT_EQ(QApplication::focusWidget(), form->box("txtPrice"));
    }
}

TEST_F(FocusRouterTest, TargetThatCannotTakeTheFocusByTheTimeOfTheMoveIsDroppedAndReported)
{
    startFilled("txtPrice");
    QPointer<QLineEdit> doomed = new QLineEdit(form.get());
    doomed->setObjectName("txtDoomed");
    form->layout()->addWidget(doomed);
    form->router->add(doomed, {.gotFocus = [&] { form->write("Got:txtDoomed"); }});
    doomed->show();

    struct Case {
        const char *name;
        QWidget *target;
        std::function<void()> spoil;
        QString refused;
    };
    const std::vector<Case> cases{
        {"disabled", form->box("txtDate"), [&] { form->box("txtDate")->setEnabled(false); },
         "Refused:txtDate:disabled"},
        {"hidden", form->btnNext, [&] { form->btnNext->hide(); }, "Refused:btnNext:hidden"},
        {"deleted", doomed, [&] { delete doomed; }, "Refused:txtDoomed:deleted"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        form->router->add(form->box("txtPrice"),
                          {.gotFocus = [&] { form->write("Got:txtPrice"); },
                           .lostFocus = [&] { form->write("Lost:txtPrice"); },
                           .click =
                               [&] {
                                   EXPECT_TRUE(form->router->requestFocus(c.target));
                                   c.spoil();
                               }});
        form->router->clickFromCode(form->box("txtPrice"));
        EXPECT_TRUE(settle());
        EXPECT_EQ(log, QStringList({c.refused}));
        EXPECT_EQ(form->router->logical(), form->box("txtPrice"));
        EXPECT_EQ(QApplication::focusWidget(), form->box("txtPrice"));
    }
}

TEST_F(FocusRouterTest, PictureClickKeepsTheFocusWithoutLostOrGot)
{
    startFilled("txtName");
    ModalAnswerer answers;
    answers.expect("dlg_txtCode", answer("NEW"));
    QTest::mouseClick(form->pics[1], Qt::LeftButton);
    EXPECT_TRUE(settle());
    EXPECT_EQ(log, QStringList({"Click:picCode", "Dlg:txtCode", "DlgClosed:txtCode:ok",
                                "Set:txtCode=NEW"}));
    EXPECT_EQ(form->router->logical(), form->box("txtName"));
    EXPECT_EQ(QApplication::focusWidget(), form->box("txtName"));

    log.clear();
    pressOnFocus(Qt::Key_Tab);
    EXPECT_TRUE(settle([&] { return form->router->logical() == form->box("txtPrice"); }));
    EXPECT_EQ(log, QStringList({"Lost:txtName", "Got:txtPrice"}));
}

TEST_F(FocusRouterTest, ClickRunsThePendingGotFocusFirst)
{
    struct Case {
        const char *name;
        bool slow;
    };
    for (const Case c : {Case{"quick click", false}, Case{"held click", true}}) {
        SCOPED_TRACE(c.name);
        log.clear();
        form = std::make_unique<EntryForm>(log);
        startFilled("txtName");
        const QPoint hit(8, form->chkPaid->height() / 2);
        if (c.slow) {
            QTest::mousePress(form->chkPaid, Qt::LeftButton, {}, hit);
            EXPECT_TRUE(settle()); // held until everything the press set off has run
            QTest::mouseRelease(form->chkPaid, Qt::LeftButton, {}, hit);
        } else {
            QTest::mouseClick(form->chkPaid, Qt::LeftButton, {}, hit);
        }
        EXPECT_TRUE(settle());
        EXPECT_EQ(log, QStringList({"Lost:txtName", "Got:chkPaid", "Click:chkPaid=1"}));
        EXPECT_EQ(form->router->logical(), form->chkPaid);
    }
}

TEST_F(FocusRouterTest, NextClickSendsTheFocusToTheFirstEmptyBox)
{
    startFilled();
    form->box("txtName")->clear();
    ModalAnswerer answers;
    answers.expect("dlg_error", ModalAnswerer::accept()).expect("dlg_txtName", answer("N"));
    QTest::mouseClick(form->btnNext, Qt::LeftButton);
    EXPECT_TRUE(settle([&] { return form->router->logical() == form->box("txtPrice"); }));
    EXPECT_TRUE(answers.done());
    EXPECT_EQ(log, QStringList({"Lost:txtQty ok", "Got:btnNext", "Click:btnNext", "Dlg:error",
                                "DlgClosed:error:ok", "Lost:btnNext", "Got:txtName", "Dlg:txtName",
                                "DlgClosed:txtName:ok", "Set:txtName=N", "Lost:txtName",
                                "Got:txtPrice"}));
}

// What a handler sees as the control the focus is leaving for, asked as a page asks it, by name
// (leavingForOneOf), of every named control of the form: "none" when it is none of them.
QString leavingForName(const FocusRouter &router)
{
    QStringList names;
    for (const QWidget *w : router.form()->findChildren<QWidget *>())
        if (!w->objectName().isEmpty() && router.leavingForOneOf({w->objectName()}))
            names << w->objectName();
    return names.isEmpty() ? QStringLiteral("none") : names.join('+');
}

// txtName's LostFocus learns where the user leaves it for (a click, Tab, Backtab, a picture
// committing for itself); a move the code asks for leaves for nothing in particular. No other
// handler, and nothing after the LostFocus, is told anything.
TEST_F(FocusRouterTest, LostFocusKnowsTheControlItsBoxIsLeftFor)
{
    struct Case {
        const char *way;
        std::function<void(EntryForm &)> act;
        QStringList seen; // each handler run, with the control it was told the box is left for
    };
    const Case cases[] = {
        {"Tab",
         [](EntryForm &) { pressOnFocus(Qt::Key_Tab); },
         {"Lost:txtName->txtPrice", "Got:txtPrice->none"}},
        {"Backtab",
         [](EntryForm &) { pressOnFocus(Qt::Key_Backtab, Qt::ShiftModifier); },
         {"Lost:txtName->txtCode", "Got:txtCode->none"}},
        {"click on another box",
         [](EntryForm &f) { QTest::mouseClick(f.box("txtDate"), Qt::LeftButton); },
         {"Lost:txtName->txtDate", "Got:txtDate->none"}},
        {"click on Next",
         [](EntryForm &f) { QTest::mouseClick(f.btnNext, Qt::LeftButton); },
         {"Lost:txtName->btnNext", "Got:btnNext->none", "Click:btnNext->none"}},
        {"move asked by the code, to a box",
         [](EntryForm &f) { f.router->requestFocus(f.chkPaid); },
         {"Lost:txtName->none", "Got:chkPaid->none"}},
        // Enter moving on to Next is no click of Next: nothing of Next follows the leaving.
        {"move asked by the code, to Next",
         [](EntryForm &f) { f.router->requestFocus(f.btnNext); },
         {"Lost:txtName->none", "Got:btnNext->none"}},
        {"picture committing for itself",
         [](EntryForm &f) { QTest::mouseClick(f.pics[2], Qt::LeftButton); },
         {"Click:picName->none", "Lost:txtName->picName"}},
        {"picture committing for nobody",
         [](EntryForm &f) { QTest::mouseClick(f.pics[3], Qt::LeftButton); },
         {"Click:picPrice->none", "Lost:txtName->none"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.way);
        log.clear();
        form = std::make_unique<EntryForm>(log);
        startFilled("txtName");
        FocusRouter &router = *form->router;
        QStringList seen;
        const auto saw = [&](const QString &what) { seen << what + "->" + leavingForName(router); };
        router.add(form->box("txtName"), {.lostFocus = [&] {
                       saw("Lost:txtName");
                       // Any of the names, case ignored: a Next button or picture.
                       EXPECT_EQ(router.leavingForOneOf({"BtnNext", "picname"}),
                                 c.seen.contains("Lost:txtName->btnNext") ||
                                     c.seen.contains("Lost:txtName->picName"));
                       EXPECT_FALSE(router.leavingForOneOf({"txtName", "noSuchControl"}));
                       EXPECT_FALSE(router.leavingForOneOf({}));
                   }});
        for (QWidget *w : std::initializer_list<QWidget *>{
                 form->box("txtCode"), form->box("txtPrice"), form->box("txtDate"), form->chkPaid})
            router.add(w, {.gotFocus = [&saw, w] { saw("Got:" + w->objectName()); }});
        router.add(form->btnNext, {.gotFocus = [&] { saw("Got:btnNext"); },
                                   .click = [&] { saw("Click:btnNext"); }});
        router.add(form->pics[2], {.click = [&] {
                       saw("Click:picName");
                       router.commitLogical(form->pics[2]);
                   }});
        router.add(form->pics[3], {.click = [&] {
                       saw("Click:picPrice");
                       router.commitLogical();
                   }});

        EXPECT_EQ(leavingForName(router), "none");
        c.act(*form);
        EXPECT_TRUE(settle());
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(leavingForName(router), "none") << "nothing is left for anything after it";
    }
}

// The shape of a box holding a refused text: its LostFocus sends the focus back first and only
// then asks where it was left for; the answer is still the control the user went to. A Next
// clicked after it sees nothing left for.
TEST_F(FocusRouterTest, LostFocusSendingTheFocusBackStillKnowsWhereItWasLeftFor)
{
    startFilled("txtName");
    FocusRouter &router = *form->router;
    QStringList seen;
    router.add(form->box("txtName"), {.lostFocus = [&] {
                   router.requestFocus(form->box("txtName"));
                   seen << "Lost:txtName->" + leavingForName(router);
               }});
    router.add(form->btnNext, {.click = [&] {
                   seen << "Click:btnNext->" + leavingForName(router);
                   router.commitLogical(form->btnNext);
               }});
    QTest::mouseClick(form->btnNext, Qt::LeftButton);
    EXPECT_TRUE(settle());
    EXPECT_EQ(seen, QStringList(
                        {"Lost:txtName->btnNext", "Click:btnNext->none", "Lost:txtName->btnNext"}));
    EXPECT_EQ(router.logical(), form->box("txtName"));
    EXPECT_EQ(QApplication::focusWidget(), form->box("txtName"));
    EXPECT_EQ(leavingForName(router), "none");
}

// A move a Next's Click asks for as its answer (the focus to what it refused): the box it
// leaves is left for that Next, and a later move of the code's, or the user's, is not.
TEST_F(FocusRouterTest, AMoveAskedForByAControlLeavesTheBoxForIt)
{
    startFilled("txtName");
    FocusRouter &router = *form->router;
    QStringList seen;
    router.add(form->box("txtName"),
               {.lostFocus = [&] { seen << "Lost:txtName->" + leavingForName(router); }});
    router.add(form->box("txtCode"),
               {.lostFocus = [&] { seen << "Lost:txtCode->" + leavingForName(router); }});
    router.add(form->pics[2], {.click = [&] {
                   router.commitLogical(form->pics[2]);
                   router.requestFocus(QStringLiteral("txtCode"), form->pics[2]);
               }});
    QTest::mouseClick(form->pics[2], Qt::LeftButton);
    EXPECT_TRUE(settle());
    EXPECT_EQ(router.logical(), form->box("txtCode"));
    router.requestFocus(QStringLiteral("txtName"));
    EXPECT_TRUE(settle());
    const QString pic = form->pics[2]->objectName();
    EXPECT_EQ(seen,
              QStringList({"Lost:txtName->" + pic, "Lost:txtName->" + pic, "Lost:txtCode->none"}));
    EXPECT_EQ(leavingForName(router), "none");
}

// A LostFocus that fails inside commitLogical: the fault reaches the handler boundary once, and
// the box is no longer taken as left for the picture afterwards.
TEST_F(FocusRouterTest, FailingLostFocusInACommitLeavesNothingLeftFor)
{
    QStringList reported;
    set_handler_failure_reporter(
        [&](QWidget *, const QString &text) { reported << text.section('\n', 0, 0); });
    startFilled("txtName");
    FocusRouter &router = *form->router;
    QString seenAfter = "not run";
    router.add(form->box("txtName"),
               {.lostFocus = [] { throw std::runtime_error("The box cannot be read."); }});
    router.add(form->pics[2], {.click = [&] { router.commitLogical(form->pics[2]); }});
    router.add(form->pics[3], {.click = [&] { seenAfter = leavingForName(router); }});
    QTest::mouseClick(form->pics[2], Qt::LeftButton);
    EXPECT_TRUE(settle());
    QTest::mouseClick(form->pics[3], Qt::LeftButton);
    EXPECT_TRUE(settle());
    set_handler_failure_reporter({});
    EXPECT_EQ(reported, QStringList{"The box cannot be read."});
    EXPECT_EQ(seenAfter, "none");
    EXPECT_EQ(leavingForName(router), "none");
}

TEST_F(FocusRouterTest, TabBacktabAndMouseAreRouted)
{
    startFilled();
    pressOnFocus(Qt::Key_Tab);
    EXPECT_TRUE(settle([&] { return form->router->logical() == form->box("txtCode"); }));
    pressOnFocus(Qt::Key_Tab);
    EXPECT_TRUE(settle([&] { return form->router->logical() == form->box("txtName"); }));
    pressOnFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(settle([&] { return form->router->logical() == form->box("txtCode"); }));
    QTest::mouseClick(form->box("txtDate"), Qt::LeftButton);
    EXPECT_TRUE(settle([&] { return form->router->logical() == form->box("txtDate"); }));
    EXPECT_EQ(log, QStringList({"Lost:txtQty ok", "Got:txtCode", "Lost:txtCode", "Got:txtName",
                                "Lost:txtName", "Got:txtCode", "Lost:txtCode", "Got:txtDate"}));
    EXPECT_EQ(form->router->focusedName(), "txtDate");
    EXPECT_EQ(QApplication::focusWidget(), form->box("txtDate"));
}

TEST_F(FocusRouterTest, StartRunsOnceAfterTheFormIsShown)
{
    form->fill();
    form->router->start(form->box("txtQty")); // before the show: waits for it
    EXPECT_TRUE(eventqueue::drain());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(form->router->started());
    showActive(*form);
    EXPECT_TRUE(settle([&] { return form->router->logical() == form->box("txtQty"); }));
    pressOnFocus(Qt::Key_Tab);
    EXPECT_TRUE(settle([&] { return form->router->logical() == form->box("txtCode"); }));

    // Started again, or shown again after being hidden, nothing moves back.
    form->router->start(form->box("txtQty"));
    form->hide();
    EXPECT_TRUE(eventqueue::drain());
    showActive(*form);
    form->router->start(form->box("txtQty"));
    EXPECT_TRUE(settle());
    EXPECT_EQ(log, QStringList({"Got:txtQty", "Lost:txtQty ok", "Got:txtCode"}));
    EXPECT_EQ(form->router->logical(), form->box("txtCode"));
}

TEST_F(FocusRouterTest, ActivationFocusOnTheLogicalControlIsIgnoredOnAnotherItIsRouted)
{
    startFilled("txtCode");
    QWidget elsewhere;
    elsewhere.resize(100, 100);
    showActive(elsewhere);
    EXPECT_FALSE(form->isActiveWindow());
    // Coming back to the form: its focus is where it was, nothing runs.
    showActive(*form);
    EXPECT_TRUE(settle());
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();

    // A click on another box of the inactive form, then the activation it causes.
    showActive(elsewhere);
    QTest::mouseClick(form->box("txtPrice"), Qt::LeftButton);
    showActive(*form);
    EXPECT_TRUE(settle([&] { return form->router->logical() == form->box("txtPrice"); }));
    EXPECT_EQ(log, QStringList({"Lost:txtCode", "Got:txtPrice"}));
}

TEST_F(FocusRouterTest, DisablingTheFocusedBoxInAHandlerMovesOnAfterIt)
{
    startFilled("txtCode");
    form->router->add(form->pics[1], {.click = [&] {
                          form->write("Click:picCode");
                          form->box("txtCode")->setEnabled(false);
                      }});
    QTest::mouseClick(form->pics[1], Qt::LeftButton);
    EXPECT_TRUE(settle([&] { return form->router->logical() == form->box("txtName"); }));
    EXPECT_EQ(log, QStringList({"Click:picCode", "Lost:txtCode", "Got:txtName"}));
}

TEST_F(FocusRouterTest, KeyPressHandlerSeesEveryKeyAndMayEatIt)
{
    startFilled();
    form->box("txtQty")->clear();
    QStringList keys;
    form->router->add(form->box("txtQty"), {.keyPress = [&](QKeyEvent *e) {
                          keys << e->text();
                          return e->text() == "x"; // eaten: never reaches the box
                      }});
    QTest::keyClicks(QApplication::focusWidget(), "1x2");
    pressOnFocus(Qt::Key_Return);
    pressOnFocus(Qt::Key_Tab); // moves on without being the box's key
    EXPECT_EQ(keys, QStringList({"1", "x", "2", "\r"}));
    EXPECT_EQ(form->box("txtQty")->text(), "12");
    EXPECT_TRUE(settle([&] { return form->router->logical() == form->box("txtCode"); }));
    EXPECT_EQ(keys.size(), 4);
}

TEST_F(FocusRouterTest, EnterMovesToTheNamedControlAndOtherKeysReachTheBox)
{
    startFilled();
    form->box("txtQty")->clear();
    form->router->add(form->box("txtQty"), {.keyPress = form->router->enterMovesTo("TXTNAME")});
    QTest::keyClicks(QApplication::focusWidget(), "12");
    pressOnFocus(Qt::Key_Enter);
    EXPECT_EQ(form->box("txtQty")->text(), "12");
    EXPECT_TRUE(settle([&] { return form->router->logical() == form->box("txtName"); }));

    // A name the form lacks moves nothing and is no fault of the user's.
    EXPECT_FALSE(form->router->requestFocus(QStringLiteral("txtNowhere")));
    EXPECT_TRUE(form->router->requestFocus(QStringLiteral("txtPrice")));
    EXPECT_TRUE(settle([&] { return form->router->logical() == form->box("txtPrice"); }));
}

TEST_F(FocusRouterTest, DoubleClickRunsItsHandler)
{
    startFilled();
    form->router->add(form->box("txtCode"), {.gotFocus = [&] { form->write("Got:txtCode"); },
                                             .dblClick = [&] { form->write("DblClick:txtCode"); }});
    QTest::mouseDClick(form->box("txtCode"), Qt::LeftButton);
    EXPECT_TRUE(settle());
    EXPECT_EQ(log.filter("txtCode"), QStringList({"Got:txtCode", "DblClick:txtCode"}));
}

TEST_F(FocusRouterTest, EditableComboBoxIsRoutedThroughItsLineEdit)
{
    auto *combo = new QComboBox(form.get());
    combo->setObjectName("cmbKind");
    combo->setEditable(true);
    combo->addItems({"0", "1", "2"});
    form->layout()->addWidget(combo);
    int keys = 0;
    form->router->add(combo, {.gotFocus = [&] { form->write("Got:cmbKind"); },
                              .lostFocus = [&] { form->write("Lost:cmbKind"); },
                              .keyPress =
                                  [&](QKeyEvent *) {
                                      ++keys;
                                      return false;
                                  }});
    startFilled("txtDate");
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
    EXPECT_TRUE(settle([&] { return form->router->logical() == combo; }));
    combo->lineEdit()->clear();
    QTest::keyClicks(QApplication::focusWidget(), "12");
    EXPECT_EQ(keys, 2); // once per key, though the combo box hands each key on to its edit
    EXPECT_EQ(combo->currentText(), "12");
    QTest::mouseClick(form->box("txtQty"), Qt::LeftButton);
    EXPECT_TRUE(settle([&] { return form->router->logical() == form->box("txtQty"); }));
    EXPECT_EQ(log, QStringList({"Lost:txtDate", "Got:cmbKind", "Lost:cmbKind", "Got:txtQty"}));
}

// A value the user picks from a list is the list's Click, once, with the handler registered
// last; a value the code sets, and a list without a Click, run nothing.
TEST_F(FocusRouterTest, PickFromAListIsItsClick)
{
    auto *list = new QComboBox(form.get());
    list->setObjectName("cmbYear");
    list->addItems({"2011", "2012", "2013"});
    form->layout()->addWidget(list);
    auto *plain = new QComboBox(form.get());
    plain->setObjectName("cmbPlain");
    plain->addItems({"a", "b"});
    form->layout()->addWidget(plain);
    QStringList clicks;
    form->router->add(list, {.click = [&] { clicks << "old:" + list->currentText(); }});
    form->router->add(list, {.click = [&] { clicks << "Click:" + list->currentText(); }});
    form->router->add(plain, {.gotFocus = [&] { clicks << "Got:cmbPlain"; }});
    startFilled("txtDate");

    list->setCurrentIndex(2);                // the code's choice
    QTest::mouseClick(list, Qt::LeftButton); // the list takes the focus; its popup opens
    EXPECT_TRUE(settle([&] { return form->router->logical() == list; }));
    list->hidePopup();
    QTest::keyClick(list, Qt::Key_Up); // the user's: 2012
    EXPECT_TRUE(settle());
    list->setCurrentIndex(0); // a pick from the opened list: the index, then activated
    emit list->activated(0);
    EXPECT_TRUE(settle());
    plain->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(settle([&] { return form->router->logical() == plain; }));
    QTest::keyClick(plain, Qt::Key_Down);
    EXPECT_TRUE(settle());
    EXPECT_EQ(plain->currentText(), "b");
    EXPECT_EQ(clicks, QStringList({"Click:2012", "Click:2011", "Got:cmbPlain"}));
}

// A dialog with its own router, as the forms' dialogs have: its handlers run while the page's
// handler that opened it waits in exec(), and its OK refuses an empty box with a message.
class RoutedDialog : public QDialog
{
  public:
    RoutedDialog(QStringList &log, QWidget *parent) : QDialog(parent), log(log)
    {
        setObjectName("dlgRouted");
        auto *layout = new QVBoxLayout(this);
        first = new QLineEdit(this);
        first->setObjectName("txtFirst");
        second = new QLineEdit(this);
        second->setObjectName("txtSecond");
        ok = new QPushButton("OK", this);
        ok->setObjectName("cmdOk");
        ok->setAutoDefault(false);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(ok);
        router = new FocusRouter(this);
        for (QLineEdit *box : {first, second})
            router->add(box,
                        {.gotFocus = [this, box] { this->log << "D Got:" + box->objectName(); },
                         .lostFocus = [this, box] { this->log << "D Lost:" + box->objectName(); }});
        router->add(ok, {.gotFocus = [this] { this->log << "D Got:cmdOk"; },
                         .lostFocus = [this] { this->log << "D Lost:cmdOk"; },
                         .click =
                             [this] {
                                 this->log << "D Click:cmdOk";
                                 if (second->text().isEmpty()) {
                                     router->requestFocus(second);
                                     QDialog message(this);
                                     message.setObjectName("dlg_message");
                                     FocusRouter::execModal(message);
                                     return;
                                 }
                                 accept();
                             }});
        router->start(first);
    }
    QStringList &log;
    QLineEdit *first;
    QLineEdit *second;
    QPushButton *ok;
    FocusRouter *router;
};

TEST_F(FocusRouterTest, DialogWithItsOwnRouterRunsWhileTheOpenerWaits)
{
    startFilled("txtQty");
    form->box("txtCode")->clear();
    form->router->add(form->box("txtCode"), {.gotFocus = [&] {
                          form->write("Got:txtCode");
                          RoutedDialog dialog(log, form.get());
                          FocusRouter::execModal(dialog);
                          form->write("DlgClosed:" + dialog.second->text());
                      }});
    ModalAnswerer answers;
    answers
        .expect("dlgRouted",
                [](QDialog *d) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // to txtSecond
                    auto *dialog = static_cast<RoutedDialog *>(d);
                    // The opener's handler runs on beneath: the dialog's router is never idle,
                    // its move is done when nothing is pending.
                    EXPECT_TRUE(QTest::qWaitFor([dialog] {
                        return !dialog->router->pending() &&
                               dialog->router->logical() == dialog->second;
                    }));
                    ModalAnswerer::click(d, "cmdOk"); // refused: second is empty
                })
        .expect("dlg_message", ModalAnswerer::accept())
        .expect("dlgRouted", ModalAnswerer::typeAndClick("txtSecond", "v", "cmdOk"));
    pressOnFocus(Qt::Key_Tab);
    EXPECT_TRUE(settle([&] { return log.contains("DlgClosed:v"); }));
    EXPECT_TRUE(answers.done());
    EXPECT_EQ(log,
              QStringList({"Lost:txtQty ok", "Got:txtCode", "D Got:txtFirst", "D Lost:txtFirst",
                           "D Got:txtSecond", "D Lost:txtSecond", "D Got:cmdOk", "D Click:cmdOk",
                           "D Lost:cmdOk", "D Got:txtSecond", "D Lost:txtSecond", "D Got:cmdOk",
                           "D Click:cmdOk", "DlgClosed:v"}));
    EXPECT_EQ(form->router->logical(), form->box("txtCode"));
    EXPECT_EQ(QApplication::focusWidget(), form->box("txtCode"));
}

// Counts the drains posted to a router: a drain that re-posted itself while a dialog is open
// would show here by the thousand.
class PostCounter : public QObject
{
  public:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MetaCall) ++posts;
        return false;
    }
    int posts = 0;
};

TEST(FocusTwoForms, MoveInOneFormWaitsForTheHandlerOfTheOtherWithoutBusyLoop)
{
    QStringList log;
    EntryForm a(log, "A");
    EntryForm b(log, "B");
    a.fill();
    b.fill();
    b.box("txtCode")->clear();
    a.move(0, 0);
    b.move(400, 0);
    showActive(a);
    a.router->start(a.box("txtQty"));
    showActive(b);
    b.router->start(b.box("txtQty"));
    ASSERT_TRUE(settle([&] { return a.router->logical() && b.router->logical(); }));
    log.clear();

    PostCounter countA;
    PostCounter countB;
    a.router->installEventFilter(&countA);
    b.router->installEventFilter(&countB);
    ModalAnswerer answers;
    answers.expect("dlg_txtCode", answer("B1"), 400).expect("dlg_txtCode", answer("A1"));
    a.box("txtCode")->clear();
    pressOnFocus(Qt::Key_Tab); // B: on to txtCode, its dialog stays open 400 ms
    QTimer::singleShot(150, &a, [&] { a.router->requestFocus(a.box("txtCode")); });

    EXPECT_TRUE(settle(
        [&] { return a.router->logical() == a.box("txtName") && log.contains("B Got:txtName"); }));
    EXPECT_TRUE(answers.done());
    EXPECT_EQ(log, QStringList({"B Lost:txtQty ok", "B Got:txtCode", "B Dlg:txtCode",
                                "B DlgClosed:txtCode:ok", "B Set:txtCode=B1", "B Lost:txtCode",
                                "B Got:txtName", "A Lost:txtQty ok", "A Got:txtCode",
                                "A Dlg:txtCode", "A DlgClosed:txtCode:ok", "A Set:txtCode=A1",
                                "A Lost:txtCode", "A Got:txtName"}));
    EXPECT_EQ(a.box("txtCode")->text(), "A1");
    EXPECT_EQ(b.box("txtCode")->text(), "B1");
    EXPECT_LT(countA.posts, 10);
    EXPECT_LT(countB.posts, 10);
}

} // namespace

namespace
{

// Pages as the frame stacks them: MDI children, the ones below the top disabled.
TEST(FocusPages, ReturningToAPageBelowRunsNoHandlers)
{
    QStringList log;
    QMdiArea area;
    area.resize(800, 600);
    auto *a = new EntryForm(log, "A");
    auto *b = new EntryForm(log, "B");
    a->fill();
    b->fill();
    QMdiSubWindow *subA = area.addSubWindow(a);
    showActive(area);
    subA->show();
    area.setActiveSubWindow(subA);
    a->router->start(a->box("txtQty"));
    ASSERT_TRUE(settle([&] { return a->router->logical() == a->box("txtQty"); }));
    QTest::mouseClick(a->box("txtPrice"), Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return a->router->logical() == a->box("txtPrice"); }));

    // B on top, A disabled below it.
    QMdiSubWindow *subB = area.addSubWindow(b);
    subB->show();
    subA->setEnabled(false);
    area.setActiveSubWindow(subB);
    b->router->start(b->box("txtCode"));
    ASSERT_TRUE(settle([&] { return b->router->logical() == b->box("txtCode"); }));
    log.clear();

    // B goes away; A is the top page again.
    subB->hide();
    subB->deleteLater();
    subA->setEnabled(true);
    area.setActiveSubWindow(subA);
    EXPECT_TRUE(settle());
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
    EXPECT_EQ(a->router->logical(), a->box("txtPrice"));
    EXPECT_EQ(QApplication::focusWidget(), a->box("txtPrice"));

    // And A goes on from there.
    pressOnFocus(Qt::Key_Tab);
    EXPECT_TRUE(settle([&] { return a->router->logical() == a->box("txtDate"); }));
    EXPECT_EQ(log, QStringList({"A Lost:txtPrice", "A Got:txtDate"}));
}

} // namespace

namespace
{

TEST(FocusPages, FormDestroyedByItsOwnHandlerEndsCleanly)
{
    QStringList log;
    auto *form = new EntryForm(log);
    QPointer<EntryForm> guard(form);
    form->fill();
    showActive(*form);
    form->router->start(form->box("txtQty"));
    ASSERT_TRUE(settle([&] { return form->router->logical() == form->box("txtQty"); }));
    // Closing the form from a GotFocus reached through a click, with more moves asked for.
    form->router->add(form->chkPaid, {.gotFocus =
                                          [&] {
                                              form->router->requestFocus(form->btnNext);
                                              delete form;
                                          },
                                      .click = [&] { log << "Click after close"; }});
    QTest::mouseClick(form->chkPaid, Qt::LeftButton, {}, QPoint(8, form->chkPaid->height() / 2));
    EXPECT_FALSE(guard);
    EXPECT_TRUE(settle());
    EXPECT_EQ(FocusRouter::depth(), 0);
    EXPECT_FALSE(log.contains("Click after close"));
}

} // namespace

namespace
{

TEST(FocusDialogs, DialogIsActiveAgainAfterAMessageOpenedWithoutTheWrapper)
{
    QWidget page;
    page.resize(200, 100);
    showActive(page);
    QStringList log;
    RoutedDialog dialog(log, &page);
    dialog.router->add(dialog.ok, {.click = [&] {
                           QDialog message(&dialog);
                           message.setObjectName("dlg_message");
                           message.exec(); // not through execModal
                           log << "message closed";
                       }});
    dialog.open(); // modal and open while the test goes on (no answerer: it answers the top one)
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.router->logical() == dialog.first; }, 3000));
    QTimer::singleShot(50, [] {
        auto *message = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (message && message->objectName() == "dlg_message") message->accept();
    });
    dialog.ok->click();
    ASSERT_EQ(log.last(), "message closed");
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }, 1000));
    dialog.reject();
}

} // namespace

namespace
{

TEST(FocusLookup, FindsTheRouterOfAFormAndOfAControl)
{
    QStringList log;
    EntryForm page(log);
    RoutedDialog dialog(log, &page); // a dialog of the page has its own router
    QLabel unregistered(&page);
    QWidget loose;

    EXPECT_EQ(FocusRouter::forForm(&page), page.router);
    EXPECT_EQ(FocusRouter::forForm(page.box("txtName")), page.router);
    EXPECT_EQ(FocusRouter::forForm(&unregistered), page.router);
    EXPECT_EQ(FocusRouter::forForm(dialog.second), dialog.router);
    EXPECT_EQ(FocusRouter::forForm(&loose), nullptr);
    EXPECT_EQ(FocusRouter::forForm(nullptr), nullptr);

    EXPECT_EQ(FocusRouter::forControl(page.pics[2]), page.router);
    EXPECT_EQ(FocusRouter::forControl(dialog.ok), dialog.router);
    EXPECT_EQ(FocusRouter::forControl(&unregistered), nullptr);

    EXPECT_EQ(page.router->form(), &page);
    EXPECT_EQ(page.router->focusedName(), ""); // nothing has the focus before the start
}

} // namespace

namespace
{

TEST(FocusDialogs, MoveWaitsForAModalWindowOfAnotherFormAndRunsWhenItCloses)
{
    QStringList log;
    EntryForm form(log);
    form.fill();
    showActive(form);
    form.router->start(form.box("txtQty"));
    ASSERT_TRUE(settle([&] { return form.router->logical() == form.box("txtQty"); }));
    log.clear();

    QDialog other; // modal, opened by no handler of this form
    other.setObjectName("dlg_other");
    other.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &other; }, 2000));
    PostCounter posts;
    form.router->installEventFilter(&posts);
    EXPECT_TRUE(form.router->requestFocus(form.box("txtName")));
    EXPECT_TRUE(eventqueue::drain()); // nothing left that could run the move
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
    EXPECT_EQ(form.router->pending(), form.box("txtName"));
    EXPECT_LE(posts.posts, 2); // tried once, then waits for the window to close

    other.reject();
    EXPECT_TRUE(settle([&] { return form.router->logical() == form.box("txtName"); }));
    EXPECT_EQ(log, QStringList({"Lost:txtQty ok", "Got:txtName"}));
}

} // namespace
