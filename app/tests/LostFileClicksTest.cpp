#include "app/Program.h"
#include "app/tests/LostFileSweep.h"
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
using lost_file::kGone;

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
    {"cmdprint", kMessage, "frmcursheet"},
};
// The catch-up eligibility page reads nothing from the file when it opens.
const QList<Press> kWorksheetLeaves = {
    {"cmdchart", nullptr, "frmcurpie"}, {"picchart", nullptr, "frmcurpie"},
    {"Cmdprev", nullptr, "frmcur"},     {"picprev", nullptr, "frmcur"},
    {"cmdclose", nullptr, "frmnewmn"},  {"cmdzor", nullptr, "frmzor"},
    {"piczor", nullptr, "frmzor"},
};
// The chart prints the page as it shows: the file is not needed.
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

// ---- Every page and dialog of both planners and of the menu ----------------------------------
//
// For each page: the program walked to it, its pressable controls taken from the page itself;
// for each control the file is moved away, the control pressed, what follows answered (a
// message read, any other dialog cancelled), the file moved back. The control must have told
// that the file is gone, or be listed below with the reason it does not reach the file. The
// program must still run and what the user entered must still be there. A control that leaves
// the page ends a walk; the next control is pressed on a new one. Each dialog a page opened
// is then opened again for each of its own controls, which is pressed with the file gone.

namespace
{

using lost_file::Allowance;
using lost_file::Outcome;
using Answers = std::map<QString, ModalAnswerer::Action>;

const QDate kToday(2011, 6, 15);

// The controls that do not reach the file, and why. A row whose control is no longer offered
// fails its page's test: the table is kept to what the pages have.
const QList<Allowance> kAllowed = {
    {"frmnewmn", "cmdexit", "closes the program without a question, as asked", true},
    {"frmnewmn", "picnet_*",
     "opens the help or a planner's first page from what was read at the start"},
    {"frmnewmn", "lblnet_*",
     "opens the help or a planner's first page from what was read at the start"},
    {"frmSalary", "ChkAnnu_*", "only chooses how the salary is given"},
    {"frmSalary", "ChkPeriod_*", "only chooses the pay cycle"},
    {"frmSalary", "cmdsalok",
     "checks the salary typed; its taxes come from tables read at the start"},
    {"frmSalary", "cmdhelp", "opens the help file, not the database"},
    // The entry page's pictures and check boxes open the dialog of their box; the paycheck is
    // worked out from tables read at the start. Its Next reads the file.
    {"frmcur", "picsal", "opens the dialog of its box"},
    {"frmcur", "picpension", "opens the dialog of its box"},
    {"frmcur", "picCommute", "opens the dialog of its box"},
    {"frmcur", "pichealth", "opens the dialog of its box"},
    {"frmcur", "picdovra", "opens the dialog of its box"},
    {"frmcur", "pichcfsa", "opens the dialog of its box"},
    {"frmcur", "picother", "opens the dialog of its box"},
    {"frmcur", "picvel", "opens the dialog of its box"},
    {"frmcur", "picvel1", "opens the dialog of its box"},
    {"frmcur", "chkmarried_*", "opens the tax status dialog or only chooses"},
    {"frmcur", "chkplan_*", "opens the plan selection"},
    {"frmcur", "cmdhelp", "opens the help file, not the database"},
    {"frmcur", "cmdclose", "goes back to the menu; the next planner reads what it needs"},
    {"FrmPopAmt", "chkpop_*", "only chooses how the amount is given"},
    {"FrmPopAmt", "cmdpopok", "takes the amount; the paycheck comes from tables read at the start"},
    {"FrmPopAmt", "cmdhelp", "opens the help file, not the database"},
    {"frmPopPerc", "cmbpopperc", "only chooses a percent"},
    {"frmPopPerc", "cmdperc",
     "takes the percent; the paycheck comes from tables read at the start"},
    {"frmPopPerc", "cmdhelp", "opens the help file, not the database"},
    {"frmtaxstatus", "chkmarr_*", "only chooses the status"},
    {"frmtaxstatus", "cmbexempt_*", "only chooses a number of exemptions"},
    {"frmtaxstatus", "cmdmarok", "takes the status; taxes come from tables read at the start"},
    {"frmtaxstatus", "cmdhelp", "opens the help file, not the database"},
    {"frmselPlan", "chkplan_*", "only chooses a plan"},
    {"frmselPlan", "cmdok", "takes the plans chosen"},
    {"frmselPlan", "cmdhelp", "opens the help file, not the database"},
    {"frmbirthdate", "cmdOk", "checks the date typed against today's date"},
    // Catch-up road. The eligibility page is reached with its boxes empty: its Next stops at
    // the first of them, before the file is used (the earlier years' page, which its Next
    // opens with every box filled, is swept below and empties its table there).
    {"frmzor", "picsal", "opens the dialog of its box"},
    {"frmzor", "ChkPeriod_*", "only chooses the pay cycle"},
    {"frmzor", "chkclass_*", "only chooses the class, asking the date of birth when none is known"},
    {"frmzor", "picbirth", "opens the birth date dialog"},
    {"frmzor", "cmbservice", "only chooses the years of service"},
    {"frmzor", "chkstart_*", "only chooses when the employment began, asking about the pension"},
    {"frmzor", "Cmdperv", "goes back to the menu"},
    {"frmzor", "picprev", "goes back to the menu"},
    {"frmzor", "Cmdnewnext_1", "stops at the first box left empty"},
    {"frmzor", "picnext", "stops at the first box left empty"},
    {"frmzor", "cmdhelp", "opens the help file, not the database"},
    {"frmzor", "Cmdnewclose", "goes back to the menu"},
    {"frmzorcontr", "Cmdsave", "stops at the boxes of the year left empty"},
    {"frmzorcontr", "cmdhelp", "opens the help file, not the database"},
    {"frmzorcontr", "cmdclose", "goes back to the menu"},
    {"frmzorsheet", "cmbretire", "only chooses; the amounts are worked out in memory"},
    {"frmzorsheet", "cmbzorstart", "only chooses; the pay dates were read at the start"},
    {"frmzorsheet", "cmbpayperiod", "only chooses; the amounts are worked out in memory"},
    {"frmzorsheet", "cmdhelp", "opens the help file, not the database"},
    {"frmzorsheet", "cmdclose", "goes back to the menu"},
    {"frmzorsheet1", "Cmdperv", "goes back to the schedule entry"},
    {"frmzorsheet1", "picprev", "goes back to the schedule entry"},
    {"frmzorsheet1", "cmdhelp", "opens the help file, not the database"},
    {"frmzorsheet1", "cmdclose", "goes back to the menu"},
    // Projection road: the file is used when a rate is taken and by the table page.
    {"frmfuture", "picsal", "opens the dialog of its box"},
    {"frmfuture", "picpension", "opens the dialog of its box"},
    {"frmfuture", "picCommute", "opens the dialog of its box"},
    {"frmfuture", "picvel", "opens the dialog of its box"},
    {"frmfuture", "chkplan_*", "opens the plan selection"},
    {"frmfuture", "Cmdnewwork", "goes to the balance page, which asks the date of birth"},
    {"frmfuture", "picnext", "goes to the balance page, which asks the date of birth"},
    {"frmfuture", "cmdhelp", "opens the help file, not the database"},
    {"frmfuture", "Cmdnewclose", "goes back to the menu"},
    {"frmnow", "picbirth", "opens the birth date dialog"},
    {"frmnow", "cmbretire", "only chooses the retirement age"},
    {"frmnow", "chkflag_*", "only chooses the yearly goal"},
    {"frmnow", "Cmdnewprev", "goes back to the entry page"},
    {"frmnow", "picprev", "goes back to the entry page"},
    {"frmnow", "Cmdnewnext", "goes to the rates page; the projection is built from a rate"},
    {"frmnow", "picnext", "goes to the rates page; the projection is built from a rate"},
    {"frmnow", "cmdhelp", "opens the help file, not the database"},
    {"frmnow", "Cmdnewclose", "goes back to the menu"},
    {"frmrate", "picnote", "shows the note on the portfolios"},
    {"frmrate", "chkrate_*", "only chooses a rate"},
    {"frmrate", "Cmdnewprev", "goes back to the balance page"},
    {"frmrate", "picprev", "goes back to the balance page"},
    {"frmrate", "Cmdnewnext", "asks for a rate first: the clicks before it left none chosen"},
    {"frmrate", "picnext", "asks for a rate first: the clicks before it left none chosen"},
    {"frmrate", "cmdhelp", "opens the help file, not the database"},
    {"frmrate", "cmdnewclose", "goes back to the menu"},
    {"frmftable", "Cmdnewprev", "goes back to the rates page"},
    {"frmftable", "picprev", "goes back to the rates page"},
    {"frmftable", "cmdhelp", "opens the help file, not the database"},
    {"frmftable", "CmdClose", "goes back to the menu"},
    {"frmzorfuture", "Cmdnewprev", "goes back to the table page"},
    {"frmzorfuture", "picprev", "goes back to the table page"},
    {"frmzorfuture", "cmdhelp", "opens the help file, not the database"},
    {"frmzorfuture", "Cmdnewclose", "goes back to the menu"},
    {"frmtotal", "Cmdnewprev", "goes back to the catch-up value"},
    {"frmtotal", "picprev", "goes back to the catch-up value"},
    {"frmtotal", "Cmdnewclose", "goes back to the menu"},
};

const Allowance *allowance(const QString &form, const QString &control)
{
    for (const Allowance &a : kAllowed)
        if (a.matches(form, control)) return &a;
    return nullptr;
}

class PageSweep : public ::testing::Test
{
  public:
    using Walk = std::function<void(Program &)>;
    // Checks that what the user entered is still there after a control was pressed.
    using Kept = std::function<void(Program &, const Outcome &)>;

    void TearDown() override
    {
        program_road::stop(program);
        std::cout << "controls pressed: " << pressedCount << ", dialogs: " << dialogCount << '\n';
    }

    QString top() const { return program_road::top(*program); }

    // The program started on a fresh copy of the file and walked to `form`.
    void reach(const Walk &walk, const QString &form)
    {
        program_road::stop(program);
        file = std::make_unique<TestDatabase>();
        path = file->path();
        ASSERT_NO_FATAL_FAILURE(program_road::start(program, path, kToday));
        ASSERT_NO_FATAL_FAILURE(walk(*program));
        ASSERT_EQ(top(), form);
    }

    void lose() { ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".away"))); }
    void restore()
    {
        if (!QFile::exists(path)) QFile::rename(path + QStringLiteral(".away"), path);
    }

    // Presses `control` of `form` (the top page) with the file gone; dialogs on the way get
    // `answers`.
    Outcome press(const QString &control, const Answers &answers)
    {
        Outcome out;
        QWidget *w = lost_file::named(program->pages.top(), control);
        {
            lost_file::AnswerAll ans(out, answers);
            lose();
            lost_file::act(w);
            out.settled = settle([&] { return !ans.busy(); }, 20000);
        }
        restore();
        out.top = top();
        out.running = program->frame.isVisible();
        return out;
    }

    void judge(const QString &form, const QString &control, const Outcome &out)
    {
        ++pressedCount;
        std::cout << "  " << form.toStdString() << ' ' << control.toStdString() << ' ' << out.row()
                  << '\n';
        EXPECT_TRUE(out.settled) << out.row();
        if (const Allowance *a = allowance(form, control)) {
            EXPECT_FALSE(out.told()) << "listed as not reaching the file (" << a->reason
                                     << ") but it tells the file is gone: " << out.row();
            EXPECT_EQ(out.running, !a->endsProgram) << out.row();
            return;
        }
        EXPECT_TRUE(out.told()) << "no message that the file is gone: " << out.row();
        EXPECT_TRUE(out.running) << out.row();
    }

    // Every pressable control of page `form`, then every dialog one of them opened.
    void sweep(const QString &form, const Walk &walk, const Kept &kept, const Answers &answers = {})
    {
        ASSERT_NO_FATAL_FAILURE(reach(walk, form));
        const QStringList names = lost_file::pressable(program->pages.top());
        std::cout << form.toStdString() << ": " << names.join(u' ').toStdString() << '\n';
        std::map<QString, QString> openers; // dialog -> the control that opened it first
        bool onPage = true;
        for (const QString &name : names) {
            SCOPED_TRACE((form + u' ' + name).toStdString());
            if (!onPage) {
                ASSERT_NO_FATAL_FAILURE(reach(walk, form));
            }
            QWidget *w = lost_file::named(program->pages.top(), name);
            if (!w || !lost_file::reacts(w)) {
                ADD_FAILURE() << name.toStdString() << " is not offered on a new walk";
                onPage = false;
                continue;
            }
            const Outcome out = press(name, answers);
            judge(form, name, out);
            if (kept && out.running) kept(*program, out);
            // A dialog is opened again by the control that opened it first of all.
            if (!out.dialogs.isEmpty()) {
                const QString d = out.dialogs.first();
                if (!openers.count(d) && !answers.count(d)) openers[d] = name;
            }
            onPage = out.running && out.top == form;
        }
        for (const Allowance &a : kAllowed) {
            if (form != QLatin1String(a.form)) continue;
            bool offered = false;
            for (const QString &name : names)
                offered = offered || a.matches(form, name);
            EXPECT_TRUE(offered) << "the listed control " << a.control << " of " << a.form
                                 << " is no longer offered";
        }
        for (const auto &[dialog, opener] : openers)
            sweepDialog(form, walk, kept, answers, opener, dialog);
    }

    // Every pressable control of the dialog `dialog` that `opener` of `form` opens.
    void sweepDialog(const QString &form, const Walk &walk, const Kept &kept,
                     const Answers &answers, const QString &opener, const QString &dialog)
    {
        SCOPED_TRACE((form + u' ' + opener + QStringLiteral(" opens ") + dialog).toStdString());
        ++dialogCount;
        QStringList names;
        {
            ASSERT_NO_FATAL_FAILURE(reach(walk, form));
            Outcome out;
            Answers first = answers;
            first[dialog] = [&](QDialog *d) {
                names = lost_file::pressable(d);
                d->reject();
            };
            lost_file::AnswerAll ans(out, first);
            lost_file::act(lost_file::named(program->pages.top(), opener));
            EXPECT_TRUE(settle([&] { return !ans.busy(); }, 20000));
        }
        std::cout << dialog.toStdString() << ": " << names.join(u' ').toStdString() << '\n';
        EXPECT_FALSE(names.isEmpty()) << "the dialog offered nothing to press";
        for (const QString &name : names) {
            SCOPED_TRACE((dialog + u' ' + name).toStdString());
            ASSERT_NO_FATAL_FAILURE(reach(walk, form));
            Outcome out;
            bool acted = false;
            Answers these = answers;
            these[dialog] = [&](QDialog *d) {
                if (acted) {
                    d->reject(); // the same dialog again: back to the page
                    return;
                }
                acted = true;
                QWidget *w = lost_file::named(d, name);
                if (!w) {
                    ADD_FAILURE() << name.toStdString() << " is not offered again";
                    d->reject();
                    return;
                }
                lose();
                lost_file::act(w);
            };
            {
                lost_file::AnswerAll ans(out, these);
                lost_file::act(lost_file::named(program->pages.top(), opener));
                out.settled = settle([&] { return !ans.busy(); }, 20000);
            }
            restore();
            out.top = top();
            out.running = program->frame.isVisible();
            EXPECT_TRUE(acted) << dialog.toStdString() << " did not open again";
            judge(dialog, name, out);
            if (kept && out.running) kept(*program, out);
        }
    }

    std::unique_ptr<TestDatabase> file;
    QString path;
    std::unique_ptr<Program> program;
    int pressedCount = 0;
    int dialogCount = 0;
};

// The entries of the worked paystub are still in the shared state, and on the entry page when
// it is on top.
void paystubKept(Program &p, const Outcome &)
{
    EXPECT_EQ(p.state.annsalary, 52000);
    if (program_road::top(p) == u"frmcur") {
        // The pay cycle may have been chosen anew in the salary dialog; a pay stays.
        EXPECT_FALSE(text_of(p.pages.top(), QStringLiteral("txtgross")).isEmpty());
        EXPECT_EQ(text_of(p.pages.top(), QStringLiteral("txtvelrate")), QStringLiteral("5.0"));
    }
}

// The catch-up road's entries: the salary of 65,000 and, from the page of earlier years on, the
// age of the date of birth given.
PageSweep::Kept catchupKept(bool born)
{
    return [born](Program &p, const Outcome &) {
        EXPECT_EQ(p.state.annsalary, 65000);
        if (born) {
            EXPECT_EQ(p.state.curage, 60);
        }
    };
}

// The projection road's entries: the salary of 52,000, the 457 plan at 5 % and, from the balance
// page on, the age of the date of birth given.
PageSweep::Kept projectionKept(bool born)
{
    return [born](Program &p, const Outcome &) {
        EXPECT_EQ(p.state.annsalary, 52000);
        if (born) {
            EXPECT_EQ(p.state.curage, 61);
        }
    };
}

const Answers kQuestionsYes = {
    {QStringLiteral("frmerror1"), ModalAnswerer::clickOn(QStringLiteral("cmdyesno_0"))},
    {QStringLiteral("frmfunt"), ModalAnswerer::clickOn(QStringLiteral("cmdnoteok"))},
};

void toZorContr(Program &p)
{
    program_road::catchup_eligibility(p);
    program_road::catchup_earlier_years(p);
}

void toZorSheet(Program &p)
{
    ASSERT_NO_FATAL_FAILURE(toZorContr(p));
    ASSERT_NO_FATAL_FAILURE(program_road::catchup_enter_2010(p));
    program_road::next_to(p, QStringLiteral("frmzorsheet"));
}

void toZorSheet1(Program &p)
{
    ASSERT_NO_FATAL_FAILURE(toZorSheet(p));
    program_road::next_to(p, QStringLiteral("frmzorsheet1"));
}

void toNow(Program &p)
{
    ASSERT_NO_FATAL_FAILURE(program_road::projection_entry(p));
    program_road::projection_balance(p);
}

void toRate(Program &p)
{
    ASSERT_NO_FATAL_FAILURE(toNow(p));
    program_road::projection_rates(p);
}

void toFtable(Program &p)
{
    ASSERT_NO_FATAL_FAILURE(toRate(p));
    program_road::projection_table(p);
}

// The catch-up schedule laid out, then the projection road with it to the catch-up value.
void toZorFuture(Program &p)
{
    ASSERT_NO_FATAL_FAILURE(toZorSheet1(p));
    program_road::next_to(p, QStringLiteral("frmnewmn"), QStringLiteral("cmdclose"));
    // The salary stays the one of the schedule, so that the catch-up value is offered.
    ASSERT_NO_FATAL_FAILURE(program_road::projection_entry_salary(
        p, ModalAnswerer::clickOn(QStringLiteral("cmdsalok"))));
    // The date of birth is known from the catch-up road: no question on the way.
    program_road::next_to(p, QStringLiteral("frmnow"), QStringLiteral("Cmdnewwork"));
    ASSERT_NO_FATAL_FAILURE(program_road::projection_rates(p));
    ASSERT_NO_FATAL_FAILURE(program_road::projection_table(p));
    program_road::next_to(p, QStringLiteral("frmzorfuture"), QStringLiteral("cmdnext"));
}

void toTotal(Program &p)
{
    ASSERT_NO_FATAL_FAILURE(toZorFuture(p));
    program_road::next_to(p, QStringLiteral("frmtotal"));
}

// Both roads' entries: the catch-up road's salary of 65,000 and date of birth.
PageSweep::Kept bothKept()
{
    return [](Program &p, const Outcome &) {
        EXPECT_EQ(p.state.annsalary, 65000);
        EXPECT_EQ(p.state.curage, 60);
    };
}

// A page swept: how the program is walked to it, what must still be there after each control,
// and how the questions on the way are answered.
struct SweptPage {
    const char *name;
    const char *form;
    PageSweep::Walk walk;
    PageSweep::Kept kept;
    Answers answers;
};

void PrintTo(const SweptPage &page, std::ostream *os)
{
    *os << page.name;
}

const QList<SweptPage> kSweptPages = {
    {"Menu", "frmnewmn", [](Program &) {}, {}, {}},
    {"PaycheckEntryAndItsDialogs",
     "frmcur",
     [](Program &p) { program_road::enter_worked_paystub(p, QStringLiteral("20")); },
     paystubKept,
     {{QStringLiteral("frmerror1"), ModalAnswerer::clickOn(QStringLiteral("cmdyesno_1"))},
      {QStringLiteral("frmnewnt"), ModalAnswerer::clickOn(QStringLiteral("cmdnoteok"))}}},
    {"CatchupEligibility", "frmzor", program_road::catchup_eligibility, catchupKept(false),
     kQuestionsYes},
    {"CatchupEarlierYears", "frmzorcontr", toZorContr, catchupKept(true), kQuestionsYes},
    {"CatchupScheduleEntry", "frmzorsheet", toZorSheet, catchupKept(true), kQuestionsYes},
    {"CatchupSchedule", "frmzorsheet1", toZorSheet1, catchupKept(true), kQuestionsYes},
    {"ProjectionEntry", "frmfuture", program_road::projection_entry, projectionKept(false),
     kQuestionsYes},
    {"ProjectionBalance", "frmnow", toNow, projectionKept(true), kQuestionsYes},
    {"ProjectionRates", "frmrate", toRate, projectionKept(true), kQuestionsYes},
    {"ProjectionTable", "frmftable", toFtable, projectionKept(true), kQuestionsYes},
    {"CatchupValue", "frmzorfuture", toZorFuture, bothKept(), kQuestionsYes},
    {"TotalValue", "frmtotal", toTotal, bothKept(), kQuestionsYes},
};

class LostFileSweep : public PageSweep, public ::testing::WithParamInterface<SweptPage>
{
};

} // namespace

TEST_P(LostFileSweep, EveryControlTellsTheFileIsGoneOrIsListed)
{
    const SweptPage &page = GetParam();
    sweep(QLatin1String(page.form), page.walk, page.kept, page.answers);
}

INSTANTIATE_TEST_SUITE_P(Pages, LostFileSweep, ::testing::ValuesIn(kSweptPages),
                         [](const ::testing::TestParamInfo<SweptPage> &info) {
                             return std::string(info.param.name);
                         });
