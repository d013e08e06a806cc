/*
 * Runs the page where earlier years' underutilized contributions are entered and saved. load sets
 * the election start year and status, fills the catch-up and election year lists and the maximum,
 * ticks Yes and cleans the stored rows. The Yes/No pair and the election year list then go through
 * zor_index and cmbzoryr_Click, which update zorstatus, zorstartyr, the maximum and the total.
 * Each year's row of salary, maximum, contribution and underutilized amount is checked by the
 * leave-focus handlers and chk_row and written to the catch-up store by add_row. Next goes on to
 * the worksheet only when rows are stored and the status is not 2.
 */
#include "catchup/FrmZorContr.h"
#include "ui/PageNames.h"

#include "catchup/CatchupFlow.h"
#include "catchup/ZorLayouts.h"
#include "data/Database.h"
#include "engine/CatchupStore.h"
#include "engine/Clock.h"
#include "engine/FullValue.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/SharedState.h"
#include "entry/SalaryBound.h"
#include "ui/AppContext.h"
#include "ui/CheckGroup.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"
#include "ui/Help.h"
#include "ui/PageStack.h"
#include "ui/PictureBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace
{

// Object names of a year's four boxes, in the order Enter moves through them, the maximum being
// passed over from the salary.
const QString kSalary = QStringLiteral("txtsalary");
const QString kMax = QStringLiteral("txtmax");
const QString kContr = QStringLiteral("txtcontr");
const QString kUnder = QStringLiteral("txtunder");

// A typed figure of the page, read as a whole ("50,000" is 50000); 0 when it is no number.
double figure(const QString &text)
{
    return num::full_val(text);
}

// Whether a key is Enter, which moves on to the next box of the row.
bool isEnter(const QKeyEvent *e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

} // namespace

FrmZorContr::FrmZorContr(AppContext &ctx, QWidget *parent) : Page(ctx, pages::frmzorcontr, parent)
{
    setWindowTitle(QStringLiteral("Ormell"));
    set_backcolor(this, kPageGreen);
    build_controls(this, frmzorcontr_controls());
    // Box 0 of the pair is Yes and box 1 is No; chkzor_Click passes that same index to zor_index.
    m_yes = need<QCheckBox>(this, QStringLiteral("chkzor"), 0);
    m_no = need<QCheckBox>(this, QStringLiteral("chkzor"), 1);
    m_catchyr = need<QComboBox>(this, QStringLiteral("cmbcatchyr"));
    m_zoryr = need<QComboBox>(this, QStringLiteral("cmbzoryr"));
    m_router = new FocusRouter(this);
    wire();
}

void FrmZorContr::wire()
{
    auto w = [this](const QString &name, int index = -1) {
        return need<QWidget>(this, name, index);
    };
    // Turns a member key handler into a router callable; the handler returns true when it used the
    // key.
    auto key = [this](bool (FrmZorContr::*handler)(QKeyEvent *)) {
        return [this, handler](QKeyEvent *e) { return (this->*handler)(e); };
    };

    m_router->add(m_yes, {.click = [this] { chkzor_Click(0); }});
    m_router->add(m_no, {.click = [this] { chkzor_Click(1); }});
    m_router->add(m_zoryr, {.click = [this] { cmbzoryr_Click(); }});
    m_router->add(m_catchyr, {.gotFocus = [this] { cmbcatchyr_GotFocus(); },
                              .lostFocus = [this] { cmbcatchyr_LostFocus(); },
                              .click = [this] { cmbcatchyr_Click(); },
                              .keyPress = key(&FrmZorContr::cmbcatchyr_KeyPress)});

    m_router->add(w(kSalary), {.gotFocus = [this] { txtsalary_GotFocus(); },
                               .lostFocus = [this] { txtsalary_LostFocus(); },
                               .keyPress = key(&FrmZorContr::txtsalary_KeyPress)});
    m_router->add(w(kMax), {.gotFocus = [this] { txtmax_GotFocus(); },
                            .lostFocus = [this] { txtmax_LostFocus(); },
                            .keyPress = key(&FrmZorContr::txtmax_KeyPress)});
    m_router->add(w(kContr), {.gotFocus = [this] { txtcontr_GotFocus(); },
                              .lostFocus = [this] { txtcontr_LostFocus(); },
                              .keyPress = key(&FrmZorContr::txtcontr_KeyPress)});
    m_router->add(w(kUnder), {.gotFocus = [this] { txtunder_GotFocus(); },
                              .keyPress = key(&FrmZorContr::txtunder_KeyPress)});
    m_router->add(w(QStringLiteral("Cmdsave")), {.gotFocus = [this] { Cmdsave_GotFocus(); },
                                                 .click = [this] { Cmdsave_Click(); },
                                                 .keyPress = key(&FrmZorContr::Cmdsave_KeyDown)});

    m_router->add(w(QStringLiteral("Cmdnewnext")), {.click = [this] { Cmdnewnext_Click(); }});
    // picnext_Click is Cmdnewnext_Click.
    m_router->add(w(QStringLiteral("picnext")), {.click = [this] { Cmdnewnext_Click(); }});
    m_router->add(w(QStringLiteral("cmdhelp")), {.click = [this] { cmdhelp_Click(); }});
    m_router->add(w(QStringLiteral("cmdclose")), {.click = [this] { cmdclose_Click(); }});
}

void FrmZorContr::load()
{
    SharedState &s = ctx().state;
    set_formsize(s);
    // The election start year begins as the current year and the status as 0, before the maximum
    // and total are worked from them.
    s.zorstartyr = SharedState::count(ctx().clock.today().year());
    s.zorstatus = 0;
    // start_year must run first: catchyear lists years from the m_firstcatchyr and m_thisyr it
    // sets.
    start_year();
    catchyear();
    show_max();
    // Ticking Yes runs its click: the first-election state, the boxes emptied, the maximum
    // and the total of the table as it still stands.
    set_check(m_yes, true);
    // Fills the election year list only now, choosing its first year, and empties the total label
    // the Yes click just filled.
    get_last();
    // The years of the last run go. A file that refuses it ends the load with its message, and
    // the page does not open (the page stack unloads it): the eligibility page stays, and its
    // Next tries again.
    ctx().db.catchup().clean_zorunder();
    // Entry starts on the first catch-up year, which catchyear also chose in the list.
    m_curcatchyr = m_firstcatchyr;
    m_router->start(m_yes);
}

void FrmZorContr::start_year()
{
    // The first catch-up year follows the employment class, trimmed and upper-cased.
    m_firstcatchyr = ::start_year(ctx().state.empclass.trimmed().toUpper());
    m_thisyr = ctx().clock.today().year();
}

void FrmZorContr::catchyear()
{
    m_catchyr->clear();
    m_catchyr->addItems(::catchyear(m_firstcatchyr, m_thisyr));
    // findText gives -1 when the first year is not listed, which leaves nothing chosen.
    m_catchyr->setCurrentIndex(m_catchyr->findText(QString::number(m_firstcatchyr)));
}

void FrmZorContr::get_last()
{
    m_zoryr->clear();
    m_zoryr->addItems(::get_last(ctx().clock.today().year()));
    m_zoryr->setCurrentIndex(0);
    m_zoryr->setEditText(m_zoryr->itemText(0));
    set_text(this, QStringLiteral("lblunder"), QString());
}

void FrmZorContr::show_max()
{
    // The maximum depends only on zorstartyr, so every change of election year or status calls
    // this again.
    m_maxtotal = get_max(ctx().state.zorstartyr);
    set_text(this, QStringLiteral("lblzormax"), zor_max_caption(m_maxtotal));
}

int FrmZorContr::show_under(ZorTotalMode nint)
{
    SharedState &s = ctx().state;
    const QList<UnderRow> rows = ctx().db.catchup().under_rows();
    QStringList under;
    for (const UnderRow &row : rows)
        under << row.under;
    // nint tells chk_under which action asked for the total, and the message it gives can depend
    // on it.
    const ZorUnderTotal total = chk_under(under, s.zorstartyr, nint);
    // A saved amount that is no number is not counted, and the user is told which row of the
    // file holds it.
    for (int i : total.unreadable)
        ctx().messages.show_error(CatchupTables::unreadable_under_text(ctx().db.path(), i + 1));
    if (!total.message.isEmpty()) ctx().messages.show_error(total.message);
    s.zortotal = total.zortotal;
    set_text(this, QStringLiteral("lblunder"),
             num::format(total.zortotal, QStringLiteral("$##,##0")));
    // 1 means the total passed the cap: add_row then keeps the row shown, and the year list sends
    // the focus on to Next.
    return total.overCap ? 1 : 0;
}

void FrmZorContr::show_1text(int ncatchyr)
{
    for (const UnderRow &row : ctx().db.catchup().under_rows()) {
        // Rows are matched by the numeric value of their year, and the list is then pointed at the
        // row's trimmed year text.
        if (int(num::val(row.catchyr)) != ncatchyr) continue;
        m_catchyr->setCurrentIndex(m_catchyr->findText(row.catchyr.trimmed()));
        set_text(this, kSalary, row.salary);
        set_text(this, kMax, row.mAx);
        set_text(this, kContr, row.contr);
        set_text(this, kUnder, row.under);
        // The salary of the year shown is that year's, so that its maximum is worked out again
        // from it.
        m_yrsalary = figure(row.salary);
        return;
    }
    // With no stored row the boxes empty, and m_yrsalary keeps its last value.
    show_no_text();
}

void FrmZorContr::show_no_text()
{
    for (const QString &name : {kSalary, kMax, kContr, kUnder})
        set_text(this, name, QString());
}

void FrmZorContr::maxcont()
{
    // The maximum follows m_curcatchyr and m_yrsalary, so both must belong to the year being
    // typed.
    set_text(this, kMax, ::maxcont(m_curcatchyr, m_yrsalary));
}

int FrmZorContr::chk_row()
{
    // A salary the page refused when its box was left is refused again here.
    if (figure(text_of(this, kSalary)) > kMaxAnnualSalary) {
        ctx().messages.show_error(salary_bound_text());
        m_router->requestFocus(kSalary);
        return 1;
    }
    const ZorRowCheck check = ::chk_row(text_of(this, kSalary), text_of(this, kMax),
                                        text_of(this, kContr), text_of(this, kUnder));
    // A refused contribution takes the focus back; any other refusal hides the arrow and moves the
    // focus to Next.
    if (check.refused == 1) {
        ctx().messages.show_error(check.message);
        if (check.contributionRefused) {
            m_router->requestFocus(kContr);
        } else {
            set_visible(this, QStringLiteral("picarrow"), false);
            m_router->requestFocus(QStringLiteral("Cmdnewnext"));
        }
        return 1;
    }
    // On success the underutilized box takes the amount chk_row worked out, replacing what was
    // typed.
    set_text(this, kUnder, check.under);
    return 0;
}

bool FrmZorContr::hasRows()
{
    // Reads the whole stored table just to learn whether it is empty.
    return !ctx().db.catchup().under_rows().isEmpty();
}

void FrmZorContr::add_row()
{
    CatchupStore &store = ctx().db.catchup();
    const QString year = m_catchyr->currentText();
    const UnderRow row{year, text_of(this, kSalary), text_of(this, kMax), text_of(this, kContr),
                       text_of(this, kUnder)};
    // A new year is added; a stored one is overwritten only on Yes, and No keeps the stored row
    // while the maximum and total below are still refreshed.
    if (!hasRows() || !store.find_under(year.trimmed()))
        store.add_under(row);
    else if (ctx().messages.ask_yesno(QStringLiteral("The ") + year +
                                      QStringLiteral(" data is in file. Overwrite it?")) == 1)
        store.overwrite_under(row);
    show_max();
    // Under the cap the boxes empty and the list moves to the next year: with m_thisyr Y, saving
    // Y-2 moves to Y-1, while saving Y-1 stays there.
    if (show_under(ZorTotalMode::Saved) == 0) {
        show_no_text();
        const int shown = int(figure(year));
        if (shown < m_thisyr - 1)
            m_catchyr->setCurrentIndex(m_catchyr->findText(QString::number(shown + 1)));
    }
}

void FrmZorContr::zor_index(int nind)
{
    // Settling the pair from here ticks and unticks boxes, which runs their clicks again:
    // those nested runs have nothing left to do.
    if (m_settling) return;
    SharedState &s = ctx().state;
    const ZorElection e = ::zor_index(nind, m_yes->isChecked(), m_no->isChecked(), s.zorstartyr,
                                      ctx().clock.today().year());
    // m_settling is raised only around the two set_check calls that start the nested runs.
    m_settling = true;
    set_check(m_yes, e.yes);
    set_check(m_no, e.no);
    m_settling = false;
    s.zorstatus = SharedState::count(e.zorstatus);
    s.zorstartyr = SharedState::count(e.zorstartyr);
    set_visible(this, QStringLiteral("lblzoryr"), e.showYearList);
    set_visible(this, QStringLiteral("cmbzoryr"), e.showYearList);
    // When the election year list is shown its first year is chosen again.
    if (e.showYearList) {
        m_zoryr->setCurrentIndex(0);
        m_zoryr->setEditText(m_zoryr->itemText(0));
    }
    set_enabled(this, QStringLiteral("framtotal"), e.frameEnabled);
    if (e.clearBoxes) show_no_text();
    // The maximum and total are worked again after zorstartyr may have changed above.
    show_max();
    show_under(ZorTotalMode::YesNo);
}

void FrmZorContr::zorcontrnext()
{
    // Next moves on only with at least one stored row; otherwise the focus goes back to the year
    // list.
    if (hasRows()) {
        ctx().pages.show(pages::frmzorsheet);
        return;
    }
    ctx().messages.show_error(
        QStringLiteral("Please input previous underutilized contribution information."));
    m_router->requestFocus(QStringLiteral("cmbcatchyr"));
}

void FrmZorContr::setComment(const QString &text)
{
    set_text(this, QStringLiteral("lblcomment"), text);
}

// --- Handlers ---

void FrmZorContr::chkzor_Click(int index)
{
    zor_index(index);
}

void FrmZorContr::cmbzoryr_Click()
{
    SharedState &s = ctx().state;
    // zor_initial_year maps the chosen election year to a start year, status, message and frame
    // state; a message does not stop them from being stored.
    const ZorInitialYear picked =
        zor_initial_year(m_zoryr->currentText(), ctx().clock.today().year());
    s.zorstartyr = SharedState::count(picked.zorstartyr);
    if (!picked.message.isEmpty()) ctx().messages.show_error(picked.message);
    s.zorstatus = SharedState::count(picked.zorstatus);
    set_enabled(this, QStringLiteral("framtotal"), picked.frameEnabled);
    // Status 2, the one Next refuses, skips the maximum and total, and the list may take the focus
    // back so another year can be picked.
    if (s.zorstatus != 2) {
        show_max();
        show_under(ZorTotalMode::InitialYear);
    } else if (picked.focusYearList) {
        m_router->requestFocus(QStringLiteral("cmbzoryr"));
    }
}

void FrmZorContr::cmbcatchyr_Click()
{
    // The list's text read as a number becomes the current year, and show_1text fills the row from
    // the store or empties it.
    m_curcatchyr = int(num::val(m_catchyr->currentText()));
    show_1text(m_curcatchyr);
}

void FrmZorContr::cmbcatchyr_GotFocus()
{
    setComment(QStringLiteral("Catchup Year:  The year in which you were otherwise eligible to "
                              "participate in the Plan but did not contribute the maximum amount "
                              "you would have been permitted to contribute."));
    // Entering the year list with the total already over the cap sends the focus on to Next.
    if (show_under(ZorTotalMode::YearList) == 1)
        m_router->requestFocus(QStringLiteral("Cmdnewnext"));
}

bool FrmZorContr::cmbcatchyr_KeyPress(QKeyEvent *e)
{
    // Keys other than Enter are left to the list.
    if (!isEnter(e)) return false;
    m_router->requestFocus(kSalary);
    return true;
}

void FrmZorContr::cmbcatchyr_LostFocus()
{
    const double y = figure(m_catchyr->currentText());
    // Accepted years run from m_firstcatchyr up to, but not including, m_thisyr; a year below
    // snaps to the first one, any other to the year before this one.
    if (y >= m_firstcatchyr && y < m_thisyr) return;
    ctx().messages.show_error(QStringLiteral("Invalid catchup year."));
    const int to = y < m_firstcatchyr ? m_firstcatchyr : m_thisyr - 1;
    m_catchyr->setCurrentIndex(m_catchyr->findText(QString::number(to)));
    m_router->requestFocus(QStringLiteral("cmbcatchyr"));
}

void FrmZorContr::txtsalary_GotFocus()
{
    setComment(QStringLiteral("Salary For Year:  The gross salary for that year. "));
}

bool FrmZorContr::txtsalary_KeyPress(QKeyEvent *e)
{
    // The maximum box is passed over.
    if (!isEnter(e)) return false;
    m_router->requestFocus(kContr);
    return true;
}

void FrmZorContr::txtsalary_LostFocus()
{
    QString t = text_of(this, kSalary);
    // Text that is no full value counts as 0, and the figure is then shown with two decimals.
    if (!num::full_value(t)) t = QStringLiteral("0");
    t = fix_negative(t);
    const QString shown = num::format(figure(t), QStringLiteral("##0.00"));
    // The salary is bounded as on the paycheck entry; the refused text stays to be mended.
    m_refusedOnLeaving = figure(shown) > kMaxAnnualSalary;
    if (m_refusedOnLeaving) {
        ctx().messages.show_error(salary_bound_text());
        m_router->requestFocus(kSalary);
        return;
    }
    // The year's salary is the one the box shows, in cents, so its maximum shows in its
    // picture too.
    m_yrsalary = figure(shown);
    set_text(this, kSalary, shown);
    // The maximum box is worked again from the new salary and the current year.
    maxcont();
}

void FrmZorContr::txtmax_GotFocus()
{
    // The maximum is refreshed first, so the comment quotes the box's new value.
    maxcont();
    setComment(QStringLiteral(
                   "Maximum Contribution:  The lesser of 50% of your salary for that year OR ") +
               num::format(figure(text_of(this, kMax)), QStringLiteral("$#,#00.00")));
}

bool FrmZorContr::txtmax_KeyPress(QKeyEvent *e)
{
    if (!isEnter(e)) return false;
    m_router->requestFocus(kContr);
    return true;
}

void FrmZorContr::txtmax_LostFocus()
{
    QString t = text_of(this, kMax);
    if (!num::full_value(t)) t = QStringLiteral("0");
    // With no salary the maximum is forced to 0; otherwise its sign is dropped and it is shown
    // whole.
    if (figure(text_of(this, kSalary)) != 0)
        set_text(this, kMax, num::format(std::abs(figure(t)), QStringLiteral("##0")));
    else
        set_text(this, kMax, QStringLiteral("0"));
}

void FrmZorContr::txtcontr_GotFocus()
{
    setComment(QStringLiteral(
        "Amount Contributed:  The amount contributed to Velmont Plan in that year."));
}

bool FrmZorContr::txtcontr_KeyPress(QKeyEvent *e)
{
    if (!isEnter(e)) return false;
    m_router->requestFocus(kUnder);
    return true;
}

void FrmZorContr::txtcontr_LostFocus()
{
    const QString typed = text_of(this, kContr);
    QString t = typed;
    if (!num::full_value(t)) t = QStringLiteral("0");
    const double contramt = std::abs(figure(t));
    // A figure too large to show whole is above every maximum: refused, it stays as it was
    // typed, sign and all, for the user to mend.
    set_text(this, kContr, num::shows_whole(contramt) ? fix_negative(t) : typed);
    // Without a maximum for the year (no salary entered yet) there is nothing to compare with:
    // the maximum counts as 0.
    const double maximum = figure(text_of(this, kMax));
    // A contribution above the maximum is refused; a maximum of 5000 and a contribution of 1200
    // leave 3800 underutilized.
    m_refusedOnLeaving = maximum < contramt;
    if (m_refusedOnLeaving) {
        ctx().messages.show_error(kZorInvalidContrMessage);
        m_router->requestFocus(kContr);
        return;
    }
    set_text(this, kUnder, num::format(maximum - contramt, QStringLiteral("##0")));
    set_text(this, kContr, num::format(contramt, QStringLiteral("##0")));
}

void FrmZorContr::txtunder_GotFocus()
{
    setComment(QStringLiteral("Underutilized Contribution:  The contributions which a participant "
                              "was otherwise eligible to make, but, for whatever reason, did "
                              "not."));
    // chk_row hides this arrow again when it refuses a row for a reason other than the
    // contribution.
    set_visible(this, QStringLiteral("picarrow"), true);
}

bool FrmZorContr::txtunder_KeyPress(QKeyEvent *e)
{
    if (!isEnter(e)) return false;
    m_router->requestFocus(QStringLiteral("Cmdsave"));
    return true;
}

void FrmZorContr::Cmdsave_GotFocus()
{
    setComment(QStringLiteral(" "));
}

void FrmZorContr::Cmdsave_Click()
{
    // A refusal left by the last box left, or one found by chk_row, stops the save.
    if (m_refusedOnLeaving || chk_row() == 1) return;
    add_row();
    // The year is read again after add_row, which may have moved the list to the next year, so the
    // boxes show that year's stored row or empty ones.
    m_curcatchyr = int(num::val(m_catchyr->currentText()));
    show_1text(m_curcatchyr);
    m_router->requestFocus(QStringLiteral("cmbcatchyr"));
}

bool FrmZorContr::Cmdsave_KeyDown(QKeyEvent *e)
{
    // Any key pressed on OK saves the year; Tab still moves on.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
    // Enter and every other key but Tab save, and the key is used up, so it reaches no box.
    Cmdsave_Click();
    return true;
}

void FrmZorContr::Cmdnewnext_Click()
{
    // Status 2 comes from the election year list or the Yes/No pair.
    if (ctx().state.zorstatus == 2) {
        ctx().messages.show_error(QStringLiteral(
            "You are not eligible for ZOR because you already used ZOR for three consecutive "
            "years."));
        return;
    }
    zorcontrnext();
}

void FrmZorContr::cmdhelp_Click()
{
    ctx().help.show_help(this, 0);
}

void FrmZorContr::cmdclose_Click()
{
    close_zor(ctx());
}
