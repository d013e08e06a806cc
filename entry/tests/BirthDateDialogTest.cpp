/*
 * Tests BirthDateDialog with a fixed clock whose today is 15 June 2011. Dates are typed into the
 * "99/99/9999" masked box and confirmed by Return, Tab or the OK button. make() swaps the system
 * message box for a recorder of its text and parent window, so refusals never block a test. One
 * case keeps the real box and answers it with timers. Each refusal case checks that the box is
 * reported, the dialog stays open, the focus is back in the mask and the stored date is as
 * expected.
 */
#include "entry/BirthDateDialog.h"
#include "entry/tests/DialogTestFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace
{

class BirthDateDialogTest : public DialogTest
{
  protected:
    std::unique_ptr<BirthDateDialog> make()
    {
        auto d = std::make_unique<BirthDateDialog>(state, messages, clock);
        // The parent name is recorded so tests can check that the box is shown over frmbirthdate.
        d->setSystemBox([this](QWidget *parent, const QString &text) {
            boxes << text;
            boxParents << (parent ? parent->objectName() : QString());
        });
        return d;
    }
    // Types into the masked box from its start (as a user who selects it all first).
    void typeDate(const QString &keys) { type("mskbirth", keys); }

    QStringList boxes;      // texts of the system message boxes shown
    QStringList boxParents; // and the windows they were shown over
};

TEST_F(BirthDateDialogTest, IsBuiltAsDesigned)
{
    auto d = make();
    EXPECT_EQ(d->objectName(), "frmbirthdate");
    EXPECT_EQ(d->windowTitle(), "Birthdate");
    EXPECT_EQ(d->findChild<QLabel *>("lblbirth")->text(), "Date of Birth:");
    EXPECT_EQ(d->findChild<QLabel *>("Label1")->text(), "MM/DD/YYYY");
    EXPECT_NE(d->findChild<QWidget *>("Line1"), nullptr);
    EXPECT_EQ(d->cmdOk()->text(), "OK");
    EXPECT_FALSE(d->cmdOk()->autoDefault());
    // In a Qt input mask, '9' allows a digit but does not require one, and '_' shows each blank
    // position.
    EXPECT_EQ(d->mskbirth()->inputMask(), "99/99/9999;_");
    EXPECT_EQ(d->mskbirth()->displayText(), "__/__/____");
    open(*d);
    EXPECT_EQ(focusName(), "mskbirth");
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(BirthDateDialogTest, TheDateTextTakesATwoDigitYearAs19xx)
{
    struct Case {
        const char *box;
        const char *text;
    };
    // A year with only two digits gets "19" in front ("65__" becomes "1965", "05__" becomes
    // "1905"); a partial year is treated the same way ("6___" becomes "196_", "____" becomes
    // "19__"). Month and day are never changed.
    const Case cases[] = {
        {"04/15/65__", "04/15/1965"}, {"04/15/1965", "04/15/1965"}, {"04/15/05__", "04/15/1905"},
        {"04/__/1965", "04/__/1965"}, {"04/15/6___", "04/15/196_"}, {"__/__/____", "__/__/19__"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BirthDateDialog::date_text(c.box), c.text) << c.box;
}

TEST_F(BirthDateDialogTest, EnterStoresAValidDateAndCloses)
{
    struct Case {
        const char *keys;
        QDate date;
    };
    // "041505" is 1905 and not 2005, because the prefix is always 19. The typed slashes are taken
    // by the mask's fixed separators.
    const Case cases[] = {
        {"041565", QDate(1965, 4, 15)},     {"04151965", QDate(1965, 4, 15)},
        {"04152005", QDate(2005, 4, 15)},   {"041505", QDate(1905, 4, 15)},
        {"04/15/1965", QDate(1965, 4, 15)}, {"02291964", QDate(1964, 2, 29)},
        {"12311999", QDate(1999, 12, 31)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        state.birthdate = SharedState::zeroDate();
        auto d = make();
        open(*d);
        typeDate(c.keys);
        key(Qt::Key_Return);
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(state.birthdate, c.date);
    }
}

TEST_F(BirthDateDialogTest, AnInvalidDateShowsTheMessageAndReturnsToTheBox)
{
    // February 30, month 13, month 00 and partial entries such as "04151" (year "191_") are all
    // invalid.
    const char *cases[] = {"02301965", "13011965", "00151965", "04", "0415", "04151", ""};
    for (const char *keys : cases) {
        SCOPED_TRACE(keys);
        boxes.clear();
        // The date is zero while the dialog is built, so the box opens empty; it is then set so
        // the test can show a refusal leaves it untouched.
        state.birthdate = SharedState::zeroDate(); // the box opens empty
        auto d = make();
        state.birthdate = QDate(1970, 1, 2);
        open(*d);
        typeDate(keys);
        key(Qt::Key_Return);
        EXPECT_EQ(boxes, QStringList{"Invalid Birth Date."});
        EXPECT_EQ(boxParents, QStringList{"frmbirthdate"});
        boxParents.clear();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(focusName(), "mskbirth");
        EXPECT_EQ(logicalName(), "mskbirth");
        EXPECT_EQ(state.birthdate, QDate(1970, 1, 2));
        closeBox();
    }
}

TEST_F(BirthDateDialogTest, ADateAfterTodayIsRefusedAndNotStored)
{
    // Today is 15 June 2011.
    struct Case {
        const char *keys;
        bool refused;
    } cases[] = {{"06162011", true},
                 {"01016565", true},
                 {"12312099", true},
                 {"06152011", false},
                 {"06142011", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        boxes.clear();
        state.birthdate = QDate(1970, 1, 2);
        auto d = make();
        open(*d);
        typeDate(c.keys);
        key(Qt::Key_Return);
        if (c.refused) {
            EXPECT_EQ(boxes, QStringList{"The date of birth cannot be after today."});
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(focusName(), "mskbirth");
            EXPECT_EQ(state.birthdate, QDate(1970, 1, 2));
            closeBox();
        } else {
            EXPECT_TRUE(boxes.isEmpty());
            EXPECT_FALSE(d->isVisible());
            EXPECT_EQ(state.birthdate.year(), 2011);
        }
    }
}

TEST_F(BirthDateDialogTest, AnEmptyDayIsInvalid)
{
    auto d = make();
    open(*d);
    typeDate("04");
    QTest::keyClick(d->mskbirth(), Qt::Key_Right); // over the two day positions
    QTest::keyClick(d->mskbirth(), Qt::Key_Right);
    QTest::keyClicks(d->mskbirth(), "1965");
    // The day positions stay blank while month and year are complete.
    ASSERT_EQ(d->mskbirth()->displayText(), "04/__/1965");
    key(Qt::Key_Return);
    EXPECT_EQ(boxes, QStringList{"Invalid Birth Date."});
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(state.hasBirthdate());
}

TEST_F(BirthDateDialogTest, AYearBefore1900IsStoredButRefused)
{
    auto d = make();
    open(*d);
    typeDate("04151850");
    key(Qt::Key_Return);
    // The 1850 date is written to the state before it is refused, and hasBirthdate counts it as no
    // date.
    EXPECT_EQ(boxes, QStringList{"Invalid Birth Date."});
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(state.birthdate, QDate(1850, 4, 15));
    EXPECT_FALSE(state.hasBirthdate());
    // A good date then passes.
    typeDate("07041960");
    key(Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(state.birthdate, QDate(1960, 7, 4));
}

TEST_F(BirthDateDialogTest, OnlyADateAfter1900IsShownOnOpening)
{
    struct Case {
        QDate stored;
        const char *shown;
    };
    // Only years after 1900 are shown; both ends of 1900 and the zero date open with an empty
    // mask.
    const Case cases[] = {{QDate(1900, 1, 1), "__/__/____"},
                          {QDate(1900, 12, 31), "__/__/____"},
                          {QDate(1901, 3, 2), "03/02/1901"},
                          {QDate(1965, 4, 15), "04/15/1965"},
                          {SharedState::zeroDate(), "__/__/____"}};
    for (const Case &c : cases) {
        state.birthdate = c.stored;
        auto d = make();
        EXPECT_EQ(d->mskbirth()->displayText(), c.shown) << c.shown;
    }
}

TEST_F(BirthDateDialogTest, TheStoredDateIsStoredAgainByEnterAtOnce)
{
    state.birthdate = QDate(1958, 11, 30);
    auto d = make();
    open(*d);
    // The date shown on opening is accepted by Return with no typing.
    key(Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(state.birthdate, QDate(1958, 11, 30));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(BirthDateDialogTest, OkRunsTheTestWhenItTakesTheFocusByTabOrClick)
{
    {
        auto d = make();
        open(*d);
        typeDate("01021970");
        // Tab moves the focus from the mask to OK, and OK taking the focus runs the date check,
        // just as a click does.
        key(Qt::Key_Tab);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(state.birthdate, QDate(1970, 1, 2));
    }
    {
        auto d = make();
        open(*d);
        typeDate("03041971");
        click(d->cmdOk());
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(state.birthdate, QDate(1971, 3, 4));
    }
    {
        auto d = make();
        open(*d);
        typeDate("99");
        click(d->cmdOk());
        EXPECT_EQ(boxes, QStringList{"Invalid Birth Date."});
        EXPECT_EQ(focusName(), "mskbirth");
        EXPECT_TRUE(d->isVisible());
    }
}

TEST_F(BirthDateDialogTest, CloseBoxKeepsWhatTheLastTestStored)
{
    state.birthdate = QDate(1970, 5, 5);
    auto d = make();
    open(*d);
    typeDate("01011801");
    key(Qt::Key_Return);
    // The close box does not check the newly typed date, so the refused 1801 date stored earlier
    // remains.
    typeDate("01011966"); // not tested: the close box does not run the test
    closeBox();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(state.birthdate, QDate(1801, 1, 1));
}

TEST_F(BirthDateDialogTest, TheSystemMessageBoxIsAPlainBoxWithTheProgramsTitle)
{
    BirthDateDialog d(state, messages, clock); // the real message box
    open(d);
    QString text, title;
    int buttons = 0;
    bool sawBox = false;
    // Polls every 10 ms for the real modal QMessageBox, records its text, title and button count,
    // then clicks OK.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        sawBox = true;
        text = box->text();
        title = box->windowTitle();
        buttons = int(box->buttons().size());
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    answer.start();
    // After 5 seconds, any modal box still open is rejected, so rest's 6-second wait ends instead
    // of hanging.
    QTimer watchdog; // never hang on a box nobody answers
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->reject();
    });
    watchdog.start(5000);
    type("mskbirth", "02301965");
    QTest::keyClick(d.mskbirth(), Qt::Key_Return);
    ASSERT_TRUE(rest([&] { return sawBox; }, 6000));
    answer.stop();
    EXPECT_EQ(text, "Invalid Birth Date.");
    // The box carries the program's title, not the dialog's "Birthdate".
    EXPECT_EQ(title, "Ormell");
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(rest([&] { return focusName() == "mskbirth"; }));
    // The dialog takes keys again after the box.
    type("mskbirth", "02281965");
    key(Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(state.birthdate, QDate(1965, 2, 28));
}

TEST_F(BirthDateDialogTest, RunsModally)
{
    auto d = make();
    ModalAnswerer answerer;
    answerer.expect("frmbirthdate", [&](QDialog *dlg) {
        ASSERT_TRUE(rest([&] { return focusName() == "mskbirth"; }));
        ModalAnswerer::typeInto(dlg, "mskbirth", "0230");
        // The partial "0230" is refused first, and the next Return accepts "041565" as 15 April
        // 1965.
        key(Qt::Key_Return);
        EXPECT_EQ(boxes, QStringList{"Invalid Birth Date."});
        ModalAnswerer::typeInto(dlg, "mskbirth", "041565");
        key(Qt::Key_Return);
    });
    EXPECT_EQ(d->run(), QDialog::Accepted);
    EXPECT_TRUE(answerer.problems.isEmpty()) << answerer.problems.join('|').toStdString();
    EXPECT_EQ(state.birthdate, QDate(1965, 4, 15));
}

} // namespace
