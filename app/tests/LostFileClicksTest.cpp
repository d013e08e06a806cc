#include "app/Program.h"
#include "app/tests/ProgramRoad.h"
#include "data/tests/TestDatabase.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/Settle.h"
#include "ui/Controls.h"
#include "ui/Page.h"
#include "ui/PictureBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

// The database file deleted while the real program stands on a page of the paycheck road:
// every button and picture of the page is pressed in turn. Whatever reaches the file says that
// the file is gone, in the one message of the handler boundary; nothing ends the program, and
// the page the user was on stays (or the page the control leads to is shown).

namespace
{

const char *const kMessage = "frmerror";
const char *const kPrintDialog = "printdialog";
const QString kGone = QStringLiteral("is gone: it was deleted or moved while Ormell was running");

// One control of a page and what pressing it with the file gone does.
struct Press {
    const char *control;
    const char *dialog; // the dialog it opens: a message that the file is gone, or none
    const char *top;    // the page on top afterwards
};

class LostFileClicks : public ::testing::Test
{
  protected:
    void TearDown() override { program_road::stop(program); }

    QString top() const { return program_road::top(*program); }
    Page *page(const char *name) const { return program->pages.page(QLatin1String(name)); }

    // The program on the file, the worked paystub entered, Next on the entry page, No to the
    // pension question and OK on the note: the worksheet; then the file is deleted.
    void worksheetWithTheFileGone(const TestDatabase &file)
    {
        path = file.path();
        ASSERT_NO_FATAL_FAILURE(program_road::start(program, path, QDate(2011, 6, 15)));
        ASSERT_NO_FATAL_FAILURE(program_road::enter_worked_paystub(*program, QStringLiteral("20")));
        ASSERT_NO_FATAL_FAILURE(program_road::next_to_worksheet(*program));
        ASSERT_TRUE(QFile::remove(path));
    }

    // Presses the control of the top page as the user does and checks what follows.
    void press(const Press &p)
    {
        SCOPED_TRACE(p.control);
        Page *on = program->pages.top();
        ASSERT_NE(on, nullptr);
        QWidget *w = need<QWidget>(on, QLatin1String(p.control));
        ASSERT_TRUE(w->isVisible() && w->isEnabled());
        ModalAnswerer ans;
        QString message;
        const bool told = p.dialog && QLatin1String(p.dialog) != kPrintDialog;
        if (p.dialog) {
            ans.expect(QLatin1String(p.dialog), [&](QDialog *d) {
                if (!told) {
                    d->reject();
                    return;
                }
                if (auto *box = qobject_cast<QMessageBox *>(d)) {
                    message = box->text();
                    box->accept();
                } else {
                    message = text_of(d, QStringLiteral("lblmsg"));
                    ModalAnswerer::click(d, QStringLiteral("cmdok"));
                }
            });
        }
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_TRUE(settle([&] { return ans.done() && top() == QLatin1String(p.top); }, 15000))
            << "on top: " << top().toStdString() << "\n"
            << ans.problems.join(u'\n').toStdString();
        if (told) {
            EXPECT_TRUE(message.contains(kGone)) << message.toStdString();
        }
        EXPECT_TRUE(program->frame.isVisible());
        EXPECT_FALSE(QFile::exists(path));
    }

    // The pressable controls of the top page that `rows` has no row for: a button, picture or
    // list added to a page must be added to its table here.
    QStringList notPressed(const QList<Press> &rows) const
    {
        QStringList names;
        for (QWidget *w : program->pages.top()->findChildren<QWidget *>()) {
            const bool pressable = qobject_cast<QAbstractButton *>(w) ||
                                   qobject_cast<PictureBox *>(w) || qobject_cast<QComboBox *>(w);
            if (!pressable || !w->isVisible() || !w->isEnabled()) continue;
            bool listed = false;
            for (const Press &p : rows)
                listed = listed || w->objectName() == QLatin1String(p.control);
            if (!listed) names << w->objectName();
        }
        return names;
    }

    TestDatabase db;
    QString path;
    std::unique_ptr<Program> program;
};

// What each control of the worksheet and of its chart page does with the file gone. Those that
// stay on their page first; those that leave it end a walk.
const QList<Press> kWorksheetStays = {
    {"picnew", nullptr, "frmcursheet"},
    {"cmdhelp", nullptr, "frmcursheet"},
    // The printer tells it in its own box.
    {"cmdprint", "reportMessage", "frmcursheet"},
};
// The catch-up eligibility page reads nothing from the file when it opens.
const QList<Press> kWorksheetLeaves = {
    {"cmdchart", nullptr, "frmcurpie"}, {"picchart", nullptr, "frmcurpie"},
    {"Cmdprev", nullptr, "frmcur"},     {"picprev", nullptr, "frmcur"},
    {"cmdclose", nullptr, "frmnewmn"},  {"cmdzor", nullptr, "frmzor"},
    {"piczor", nullptr, "frmzor"},
};
// The chart prints the picture on the page: the file is not needed.
const QList<Press> kChartStays = {
    {"picpie", nullptr, "frmcurpie"},
    {"pictext", nullptr, "frmcurpie"},
    {"cmdhelp", nullptr, "frmcurpie"},
    {"cmdprint", kPrintDialog, "frmcurpie"},
};
const QList<Press> kChartLeaves = {
    {"Cmdprev", nullptr, "frmcursheet"},
    {"picnext", nullptr, "frmcursheet"},
    {"cmdclose", nullptr, "frmnewmn"},
};

} // namespace

// The worksheet offers Next to the comparison with the catch-up deduction once a catch-up
// schedule was made: that page reads the schedule from the file.
TEST_F(LostFileClicks, NextOnTheWorksheetTellsTheFileIsGoneAndTheWorksheetStays)
{
    ASSERT_NO_FATAL_FAILURE(worksheetWithTheFileGone(db));
    program->state.zornext = 1; // as the catch-up schedule's Next leaves it
    program->pages.top()->activate();
    for (const char *next : {"Cmdnewnext", "picnext"})
        press({next, kMessage, "frmcursheet"});
    EXPECT_FALSE(program->pages.isLoaded(QStringLiteral("frmdcursheet")));
}

TEST_F(LostFileClicks, EveryControlOfTheWorksheetAndItsChartKeepsTheProgramRunning)
{
    ASSERT_NO_FATAL_FAILURE(worksheetWithTheFileGone(db));
    EXPECT_EQ(notPressed(kWorksheetStays + kWorksheetLeaves), QStringList());
    for (const Press &p : kWorksheetStays)
        press(p);
    press(kWorksheetLeaves[0]);
    EXPECT_EQ(notPressed(kChartStays + kChartLeaves), QStringList());
    for (const Press &p : kChartStays)
        press(p);

    // Each control that leaves a page, on a walk of its own up to it.
    const auto leaveOnANewWalk = [&](const Press &leave, bool throughTheChart) {
        SCOPED_TRACE(leave.control);
        program_road::stop(program);
        TestDatabase file;
        ASSERT_NO_FATAL_FAILURE(worksheetWithTheFileGone(file));
        if (throughTheChart) press(kWorksheetLeaves[0]);
        press(leave);
        // Whatever the page left for, the entries are still those of the paystub.
        EXPECT_EQ(program->state.annsalary, 52000);
        EXPECT_EQ(program->state.velrate1, 10);
    };
    for (const Press &leave : kWorksheetLeaves)
        leaveOnANewWalk(leave, false);
    for (const Press &leave : kChartLeaves)
        leaveOnANewWalk(leave, true);
}
