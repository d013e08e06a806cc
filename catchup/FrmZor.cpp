/*
 * Runs the catch-up eligibility page. load fills the salary, pay frequency and service boxes, wire
 * sends each control's focus and click events through a FocusRouter to the handlers, and proc_next
 * hands the entered values to zor_next and acts on the step it returns. menuMode decides whether
 * salary and frequency can be changed here. The handlers write the class, salary, birth date and
 * pension answer straight into SharedState, while page fields such as saldone, birthwarned and the
 * pension flags keep dialogs and warnings from repeating.
 */
#include "catchup/FrmZor.h"
#include "engine/GrossPay.h"
#include "ui/PageNames.h"

#include "catchup/CatchupFlow.h"
#include "catchup/FrmZorLayout.h"
#include "catchup/ZorLayouts.h"
#include "engine/Clock.h"
#include "engine/CurrentAge.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/PayFrequency.h"
#include "engine/SharedState.h"
#include "engine/ZorEligibility.h"
#include "entry/EntryProcs.h"
#include "entry/SalaryDialog.h"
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
#include <QLineEdit>

#include <cmath>

namespace
{

// Asked when the shared state holds no question text of its own.
const QString kPensionQuestion = QStringLiteral("Are you a member in a Pension System? ");

} // namespace

FrmZor::FrmZor(AppContext &ctx, QWidget *parent) : Page(ctx, pages::frmzor, parent)
{
    setWindowTitle(QStringLiteral("Ormell"));
    set_backcolor(this, kPageGreen);
    build_controls(this, frmzor_controls());
    // Only the pictures the table created are centred; maybe gives null for one that is absent.
    for (const char *pic : {"picprev", "picnext", "picsal", "picbirth"})
        if (auto *p = maybe<PictureBox>(this, QString::fromLatin1(pic)))
            p->setAlignment(Qt::AlignCenter);
    // The router must exist before wire, which registers every handler with it.
    m_router = new FocusRouter(this);
    wire();
}

bool FrmZor::menuMode() const
{
    // Any nwhichnew other than 1 or 2, including 0, counts as the menu road.
    const int w = ctx().state.nwhichnew;
    return w != 1 && w != 2;
}

QCheckBox *FrmZor::box(const char *name, int index) const
{
    // The const_cast only lets this const helper hand the page to need.
    return need<QCheckBox>(const_cast<FrmZor *>(this), QString::fromLatin1(name), index);
}

void FrmZor::load()
{
    SharedState &s = ctx().state;
    set_formsize(s);
    // Each load lets the birth date warning show once again.
    birthwarned = 0;
    auto *gross = need<QLineEdit>(this, QStringLiteral("txtgross"));
    if (!menuMode()) {
        // The compared paycheck's salary and pay frequency, shown as they are: the boxes tick
        // without running their handling, so nothing the paycheck uses changes here.
        // Only the three frequencies the page offers are ticked; any other count ticks none.
        const int b = box_of_periods(s.nperiods);
        // A negative b also passes through here and matches no box, so every box ends unticked.
        const int k = b <= 2 ? b : -1;
        for (int i = 0; i < 5; ++i) {
            box("ChkPeriod", i)->setChecked(i == k);
            box("ChkPeriod", i)->setEnabled(false);
        }
        // Shown with thousands separators, unlike the "##0.00" form the menu road writes.
        gross->setText(num::format(gross_per_period(s), QStringLiteral("#,##0.00")));
        gross->setReadOnly(true);
        set_visible(this, QStringLiteral("picsal"), false);
        set_enabled(this, QStringLiteral("picsal"), false);
    } else {
        // With no frequency ticked, ticking box 1 runs its click, which stores that box's period
        // count in nperiods; otherwise the stored count is ticked again.
        if (!box("ChkPeriod", 0)->isChecked() && !box("ChkPeriod", 1)->isChecked() &&
            !box("ChkPeriod", 2)->isChecked())
            set_check(box("ChkPeriod", 1), true);
        else
            get_pay();
        set_visible(this, QStringLiteral("picsal"), true);
        set_enabled(this, QStringLiteral("picsal"), true);
    }
    get_service();
    // saldone 0 makes the first focus on the gross box open the salary dialog.
    saldone = 0;
    // zorsalary starts as the current salary; the salary handlers keep it in step afterwards.
    s.zorsalary = s.annsalary;
    // The focus starts on the gross box, whose got-focus handler moves it on at once.
    m_router->start(gross);
}

void FrmZor::wire()
{
    AppContext &c = ctx();
    auto w = [this](const QString &name, int index = -1) {
        return need<QWidget>(this, name, index);
    };
    m_router->add(w(QStringLiteral("txtgross")), {.gotFocus = [this] { txtgross_GotFocus(); },
                                                  .lostFocus = [this] { txtgross_LostFocus(); }});
    m_router->add(w(QStringLiteral("picsal")), {.click = [this] { picsal_Click(); }});
    for (int i = 0; i < 5; ++i)
        m_router->add(w(QStringLiteral("ChkPeriod"), i),
                      {.click = [this, i] { ctx().state.nperiods = std::int16_t(chk_period(i)); }});
    for (int i = 0; i < 3; ++i)
        m_router->add(w(QStringLiteral("chkclass"), i), {.click = [this, i] {
                          get_class(i);
                          if (text_of(this, QStringLiteral("txtbirth")).isEmpty())
                              m_router->requestFocus(
                                  need<QWidget>(this, QStringLiteral("txtbirth")));
                      }});
    for (int i = 0; i < 2; ++i)
        m_router->add(w(QStringLiteral("chkstart"), i), {.click = [this, i] { get_start(i); }});
    m_router->add(w(QStringLiteral("txtbirth")), {.gotFocus = [this] { txtbirth_GotFocus(); }});
    m_router->add(w(QStringLiteral("picbirth")), {.click = [this] { picbirth_Click(); }});
    auto *service = need<QComboBox>(this, QStringLiteral("cmbservice"));
    m_router->add(service, {.lostFocus = [this] { cmbservice_LostFocus(); }});
    // The service choice is read when an item is activated, through connect_guarded rather than
    // the router.
    connect_guarded(service, &QComboBox::activated, this, [this] { cmbservice_Click(); });

    // Cmdnewnext_Click and picnext_Click are proc_next; Cmdperv_Click and picprev_Click are
    // proc_prev; cmdhelp_Click opens the page's help, Cmdnewclose_Click is close_zor.
    const auto next = [this] { proc_next(); };
    const auto prev = [this] { proc_prev(); };
    m_router->add(w(QStringLiteral("Cmdnewnext"), 1), {.click = next});
    m_router->add(w(QStringLiteral("picnext")), {.click = next});
    m_router->add(w(QStringLiteral("Cmdperv")), {.click = prev});
    m_router->add(w(QStringLiteral("picprev")), {.click = prev});
    m_router->add(w(QStringLiteral("cmdhelp")),
                  {.click = [this, &c] { c.help.show_help(this, 0); }});
    m_router->add(w(QStringLiteral("Cmdnewclose")), {.click = [&c] { close_zor(c); }});
}

// --- Class, commencement year and the pension question ---

void FrmZor::get_class(int index)
{
    SharedState &s = ctx().state;
    // Ticking one class unticks the other two; clicking the ticked class off leaves none, and
    // empclass is cleared.
    if (box("chkclass", index)->isChecked())
        for (int j = 0; j < 3; ++j)
            if (j != index) set_check(box("chkclass", j), false);
    if (box("chkclass", 0)->isChecked())
        s.empclass = QStringLiteral("U");
    else if (box("chkclass", 1)->isChecked())
        s.empclass = QStringLiteral("M");
    else if (box("chkclass", 2)->isChecked())
        s.empclass = QStringLiteral("C");
    else
        s.empclass.clear();
    // The commencement boxes and their label show for every class but "U", including no class at
    // all.
    const bool shown = s.empclass != u"U";
    set_visible(this, QStringLiteral("chkstart"), shown, 0);
    set_visible(this, QStringLiteral("chkstart"), shown, 1);
    set_visible(this, QStringLiteral("lblman"), shown);
    askPension();
}

void FrmZor::get_start(int index)
{
    QCheckBox *b0 = box("chkstart", 0);
    QCheckBox *b1 = box("chkstart", 1);
    // The two start boxes work as a pair: the box clicked on stays and the other is unticked, and
    // when neither is left ticked box 0 is ticked again; box 0 gives "B" and box 1 "A".
    if (b0->isChecked() && b1->isChecked())
        set_check(index == 1 ? b0 : b1, false);
    else if (b0->isChecked())
        set_check(b1, false);
    else if (b1->isChecked())
        set_check(b0, false);
    else
        set_check(b0, true);
    empstart = b0->isChecked()   ? QStringLiteral("B")
               : b1->isChecked() ? QStringLiteral("A")
                                 : QString();
    askPension();
}

void FrmZor::askPension()
{
    SharedState &s = ctx().state;
    // The question is asked only when zor_needs_pension turns from false to true between clicks,
    // and only on the menu road.
    const bool needed = zor_needs_pension(s.empclass, empstart);
    // From the comparison worksheet the paycheck's answer holds; on the menu road the question
    // comes as soon as a managerial or civilian class meets employment after 1976.
    if (needed && !m_pensionNeeded && menuMode()) {
        const QString question = s.pensysmsg.isEmpty() ? kPensionQuestion : s.pensysmsg;
        // The answer goes straight into pensys, and m_pensionAnswered lets proc_next skip asking
        // again.
        s.pensys = std::int16_t(ctx().messages.ask_yesno(question));
        m_pensionAnswered = true;
    }
    // Stored even when nothing was asked, so switching class back and forth asks again each time
    // the need returns.
    m_pensionNeeded = needed;
}

// --- Pay frequency and salary ---

int FrmZor::chk_period(int index)
{
    int k = -1;
    // A box clicked on unticks the rest and is the choice; a box clicked off leaves the first box
    // still ticked as the choice.
    if (box("ChkPeriod", index)->isChecked()) {
        for (int j = 0; j < 5; ++j)
            if (j != index) set_check(box("ChkPeriod", j), false);
        k = index;
    } else {
        for (int j = 0; j < 5 && k < 0; ++j)
            if (box("ChkPeriod", j)->isChecked()) k = j;
        if (k < 0) {
            // A pay frequency stays chosen: the box clicked off is ticked again.
            set_check(box("ChkPeriod", index), true);
            k = index;
        }
    }
    // periods_of_box turns the box index and the current year into the count the click stores in
    // nperiods.
    return periods_of_box(k, ctx().clock.today().year());
}

// get_speperiod, which the load runs, is this same procedure.
void FrmZor::get_pay()
{
    // Only the three frequencies the page offers are ticked from the stored count.
    const int k = box_of_periods(ctx().state.nperiods);
    // A count that maps to box 3, box 4 or no box leaves every box as it stands.
    if (k < 0 || k > 2) return;
    set_check(box("ChkPeriod", k), true);
    // Only boxes 0 to 2 are unticked; boxes 3 and 4 keep their state.
    for (int j = 0; j < 3; ++j)
        if (j != k) set_check(box("ChkPeriod", j), false);
}

void FrmZor::show_sal()
{
    SharedState &s = ctx().state;
    // The gross is worked out again only when the dialog leaves both a salary basis and a pay
    // frequency set.
    run_salary_dialog(ctx(), this);
    if (s.salbasis != 0 && s.nperiods != 0) {
        // A count of 1 is stored as 26 before gross_per_period runs, so get_pay below ticks the
        // box for the new count.
        if (s.nperiods == 1) s.nperiods = 26;
        grossamt = gross_per_period(s);
        set_text(this, QStringLiteral("txtgross"), num::format(grossamt, QStringLiteral("##0.00")));
    }
    // Runs even when the dialog set nothing, ticking the stored frequency again.
    get_pay();
}

void FrmZor::get_service()
{
    auto *list = need<QComboBox>(this, QStringLiteral("cmbservice"));
    list->clear();
    // The list always offers 1 to 100 with nothing chosen, and nservice keeps its last value until
    // an item is activated.
    for (int n = 1; n <= 100; ++n)
        list->addItem(QString::number(n));
    list->setCurrentIndex(-1);
}

void FrmZor::txtgross_GotFocus()
{
    SharedState &s = ctx().state;
    auto *gross = need<QLineEdit>(this, QStringLiteral("txtgross"));
    if (menuMode()) {
        gross->setReadOnly(false);
        // The dialog opens only on the first focus after load, or after txtgross_LostFocus reset
        // saldone.
        if (saldone == 0) {
            show_sal();
            saldone = 1;
        }
    } else {
        gross->setReadOnly(true);
    }
    // zorperiods copies the frequency each time the box is entered.
    s.zorperiods = s.nperiods;
    // The gross box never keeps the focus: its value comes from the salary dialog.
    if (!m_router->requestFocus(box("ChkPeriod", 0))) m_router->requestFocus(box("chkclass", 0));
}

void FrmZor::txtgross_LostFocus()
{
    SharedState &s = ctx().state;
    // The text is tidied on both roads, but only the menu road goes on to use the value.
    const QString text = fix_negative(text_of(this, QStringLiteral("txtgross")));
    set_text(this, QStringLiteral("txtgross"), text);
    if (!menuMode()) return;
    grossamt = num::val(text);
    if (grossamt != 0 && s.annsalary == 0) {
        // No salary yet: the gross pay makes it. The box keeps the focus, and entered again
        // it asks for the salary, offering this one.
        saldone = 0;
        // Only the salary of the result is used here; the box keeps the gross as typed.
        s.annsalary = reconcile_gross(grossamt, s.annsalary, s.nperiods).annsalary;
        m_router->requestFocus(need<QWidget>(this, QStringLiteral("txtgross")));
        return;
    }
    // The gross pay and the salary are kept together once the salary dialog was seen; without
    // a pay frequency there is no gross pay per period to work from, and nothing changes.
    if (saldone == 1) {
        // reconcile_gross decides which side changes: when the gross comes from the salary the box
        // is rewritten, and in every case its salary is stored.
        const GrossSalary r = reconcile_gross(grossamt, s.annsalary, s.nperiods);
        if (r.change == GrossChange::GrossFromSalary) {
            grossamt = r.gross;
            set_text(this, QStringLiteral("txtgross"),
                     num::format(grossamt, QStringLiteral("##0.00")));
        }
        s.annsalary = r.annsalary;
    }
    // Also reached with saldone 0, so zorsalary follows annsalary on every path that does not
    // return early.
    s.zorsalary = s.annsalary;
}

void FrmZor::picsal_Click()
{
    SharedState &s = ctx().state;
    grossamt = num::val(text_of(this, QStringLiteral("txtgross")));
    // No salary yet: the gross pay in the box makes the one the salary dialog offers.
    if (grossamt != 0 && s.annsalary == 0)
        s.annsalary = reconcile_gross(grossamt, s.annsalary, s.nperiods).annsalary;
    // show_sal opens the dialog here whatever saldone holds, and does not set saldone.
    show_sal();
    s.zorsalary = s.annsalary;
}

// --- Date of birth and service ---

int FrmZor::chk_birth()
{
    SharedState &s = ctx().state;
    // An empty box or no birth date in the shared state both empty the box and return 1; the
    // message and refocus come only once per load.
    if (text_of(this, QStringLiteral("txtbirth")).isEmpty() || !s.hasBirthdate()) {
        set_text(this, QStringLiteral("txtbirth"), QString());
        if (birthwarned == 0) {
            ctx().messages.show_error(kZorBirthMessage);
            m_router->requestFocus(need<QWidget>(this, QStringLiteral("txtbirth")));
            birthwarned = 1;
        }
        return 1;
    }
    // On success the age is stored and shown and the birth date copied to zorbirth, and 0 is
    // returned.
    const int age = current_age(s.birthdate, ctx().clock.today());
    s.curage = std::int16_t(age);
    set_text(this, QStringLiteral("lblage"), QString::number(age));
    s.zorbirth = s.birthdate;
    return 0;
}

void FrmZor::txtbirth_GotFocus()
{
    // chk_birth then checks what the birth date entry left in the box and in the shared state.
    EntryProcs(ctx(), this).get_birth();
    chk_birth();
}

void FrmZor::picbirth_Click()
{
    EntryProcs(ctx(), this).ask_birth(1);
    chk_birth();
}

void FrmZor::cmbservice_Click()
{
    const QString item = need<QComboBox>(this, QStringLiteral("cmbservice"))->currentText();
    // The chosen item is rounded to a whole number of years.
    nservice = int(std::nearbyint(num::val(item)));
}

void FrmZor::cmbservice_LostFocus()
{
    // The age is read back from the label chk_birth fills, so before a birth date is accepted it
    // is whatever the label holds.
    const int age = int(std::nearbyint(num::val(text_of(this, QStringLiteral("lblage")))));
    // A result of 1 only shows a message; nservice keeps the chosen value.
    if (chk_serviceyr(age, nservice) == 1) ctx().messages.show_error(kZorServiceMessage);
}

// --- Next and Previous ---

void FrmZor::proc_next()
{
    SharedState &s = ctx().state;
    // zor_next works on this copy of the page's values and returns the step, message and birth
    // warning state; the shared state changes only as its result is applied below.
    ZorNextInput in;
    in.annsalary = s.annsalary;
    in.nperiods = s.nperiods;
    in.birthShown = !text_of(this, QStringLiteral("txtbirth")).isEmpty();
    in.birthdate = s.birthdate;
    in.birthwarned = birthwarned;
    in.empclass = s.empclass;
    in.empstart = empstart;
    in.nservice = nservice;
    in.pensys = s.pensys;
    const QDate today = ctx().clock.today();
    ZorNextResult r = zor_next(in, today);
    if ((r.step == ZorNextStep::Rule || r.step == ZorNextStep::Eligible) && menuMode() &&
        zor_needs_pension(s.empclass, empstart) && !m_pensionAnswered) {
        // The rule needs the answer: asked now when no click asked it yet.
        m_pensionNeeded = false;
        askPension();
        in.pensys = s.pensys;
        r = zor_next(in, today);
    }
    // birthwarned is taken from the result, so zor_next decides whether its birth warning counts
    // as shown.
    birthwarned = r.birthwarned;
    if (r.ageKnown) {
        s.curage = std::int16_t(r.curage);
        set_text(this, QStringLiteral("lblage"), QString::number(r.curage));
        s.zorbirth = s.birthdate;
    }
    switch (r.step) {
    case ZorNextStep::Salary:
        ctx().messages.show_error(r.message);
        m_router->requestFocus(need<QWidget>(this, QStringLiteral("txtgross")));
        return;
    case ZorNextStep::PayFrequency:
        ctx().messages.show_error(r.message);
        m_router->requestFocus(box("ChkPeriod", 1));
        return;
    case ZorNextStep::Birth:
        set_text(this, QStringLiteral("txtbirth"), QString());
        // An empty message only empties the birth box and gives it the focus.
        if (!r.message.isEmpty()) ctx().messages.show_error(r.message);
        m_router->requestFocus(need<QWidget>(this, QStringLiteral("txtbirth")));
        return;
    case ZorNextStep::Service:
        ctx().messages.show_error(r.message);
        m_router->requestFocus(need<QWidget>(this, QStringLiteral("cmbservice")));
        return;
    case ZorNextStep::Rule:
        // The refusal is also kept in zormsg.
        s.zormsg = r.message;
        ctx().messages.show_error(s.zormsg);
        return;
    case ZorNextStep::Eligible:
        // The catch-up plan is made for the salary and pay frequency in force now.
        s.zorsalary = s.annsalary;
        s.zorperiods = s.nperiods;
        ctx().pages.show(pages::frmzorcontr);
        return;
    }
}

void FrmZor::proc_prev()
{
    const bool menu = menuMode();
    AppContext &c = ctx();
    // menu and c are taken before unload, which can destroy this page; on the worksheet road the
    // worksheet below becomes the top page.
    c.pages.unload(objectName());
    if (menu) c.pages.show(pages::frmnewmn);
}
