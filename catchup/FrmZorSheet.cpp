#include "catchup/FrmZorSheet.h"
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
#include "engine/ZorAmounts.h"
#include "engine/ZorPayDates.h"
#include "engine/ZorSchedule.h"
#include "engine/ZorSheetVerdict.h"
#include "ui/AppContext.h"
#include "ui/ClickLabel.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"
#include "ui/Help.h"
#include "ui/HoverFilter.h"
#include "ui/PageStack.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <cmath>

namespace
{

QString dateText(const QDate &d)
{
    return num::format_date(d, QStringLiteral("m/d/yyyy"));
}

QString amount(double v)
{
    return num::format(v, QStringLiteral("##0.00"));
}

} // namespace

// One action of the user's (a box left, a choice, a click) tells at most one message: the
// handlers it runs, nested or not, share one scope.
class FrmZorSheet::Action
{
  public:
    explicit Action(FrmZorSheet &page) : m_page(page)
    {
        if (m_page.m_actionDepth++ == 0) m_page.m_told = false;
    }
    ~Action() { --m_page.m_actionDepth; }
    Action(const Action &) = delete;
    Action &operator=(const Action &) = delete;

  private:
    FrmZorSheet &m_page;
};

FrmZorSheet::FrmZorSheet(AppContext &ctx, QWidget *parent) : Page(ctx, pages::frmzorsheet, parent)
{
    setWindowTitle(QStringLiteral("Ormell"));
    set_backcolor(this, kPageGreen);
    build_controls(this, frmzorsheet_controls());
    m_retire = need<QComboBox>(this, QStringLiteral("cmbretire"));
    m_start = need<QComboBox>(this, QStringLiteral("cmbzorstart"));
    m_periods = need<QComboBox>(this, QStringLiteral("cmbpayperiod"));
    m_router = new FocusRouter(this);
    wire();
}

void FrmZorSheet::wire()
{
    auto w = [this](const QString &name) { return need<QWidget>(this, name); };
    auto key = [this](bool (FrmZorSheet::*handler)(QKeyEvent *)) {
        return [this, handler](QKeyEvent *e) { return (this->*handler)(e); };
    };
    m_router->add(w(QStringLiteral("txtalready")),
                  {.gotFocus = [this] { txtalready_GotFocus(); },
                   .lostFocus = [this] { txtalready_LostFocus(); },
                   .keyPress = key(&FrmZorSheet::txtalready_KeyPress)});
    m_router->add(w(QStringLiteral("txtzortotal")),
                  {.gotFocus = [this] { txtzortotal_GotFocus(); },
                   .lostFocus = [this] { txtzortotal_LostFocus(); },
                   .keyPress = key(&FrmZorSheet::txtzortotal_KeyPress)});
    m_router->add(m_retire, {.gotFocus = [this] { cmbretire_GotFocus(); },
                             .click = [this] { cmbretire_Click(); },
                             .keyPress = key(&FrmZorSheet::cmbretire_KeyPress)});
    m_router->add(m_start, {.gotFocus = [this] { cmbzorstart_GotFocus(); },
                            .lostFocus = [this] { cmbzorstart_LostFocus(); },
                            .click = [this] { cmbzorstart_Click(); },
                            .keyPress = key(&FrmZorSheet::cmbzorstart_KeyPress)});
    m_router->add(m_periods, {.gotFocus = [this] { cmbpayperiod_GotFocus(); },
                              .lostFocus = [this] { cmbpayperiod_LostFocus(); },
                              .click = [this] { cmbpayperiod_Click(); },
                              .keyPress = key(&FrmZorSheet::cmbpayperiod_KeyPress)});
    m_router->add(w(QStringLiteral("txtzoramt")), {.gotFocus = [this] { txtzoramt_GotFocus(); },
                                                   .lostFocus = [this] { txtzoramt_LostFocus(); }});

    m_router->add(w(QStringLiteral("Cmdnewnext")), {.gotFocus = [this] { m_errshown = 0; },
                                                    .click = [this] { Cmdnewnext_Click(); }});
    m_router->add(w(QStringLiteral("picnext")), {.click = [this] { picnext_Click(); }});
    m_router->add(w(QStringLiteral("cmdhelp")), {.click = [this] { cmdhelp_Click(); }});
    m_router->add(w(QStringLiteral("cmdclose")), {.click = [this] { cmdclose_Click(); }});

    // The hover notes: over a caption its note, over the page or the button column none
    // (Form_MouseMove, picnewmnu_MouseMove, Frame1_DragOver).
    const auto hover = [this](const QString &label, int note) {
        connect_guarded(need<ClickLabel>(this, label), &ClickLabel::hovered, this,
                        [this, note] { get_pop(note); });
    };
    hover(QStringLiteral("lblzorunder"), 1);
    hover(QStringLiteral("lblunder"), 1);
    hover(QStringLiteral("lblcontr"), 2);
    hover(QStringLiteral("lblzorstart"), 3);
    hover(QStringLiteral("lblpayper"), 4);
    auto *filter = new HoverFilter(this);
    filter->watch(this);
    filter->watch(need<QWidget>(this, QStringLiteral("picnewmnu"), 0));
    filter->watch(need<QWidget>(this, QStringLiteral("Frame1"), 0));
    connect_guarded(filter, &HoverFilter::moved, this, [this] { get_pop(0); });
    // A mouse button released in the total box shows its note (txtzortotal_MouseUp).
    w(QStringLiteral("txtzortotal"))->installEventFilter(this);
}

// The boxes and lists taking the focus put errshown back to 0; those below the total also
// hide the notes.
void FrmZorSheet::txtalready_GotFocus()
{
    m_errshown = 0;
    m_reminded = false;
}

void FrmZorSheet::txtzortotal_GotFocus()
{
    m_errshown = 0;
    get_pop(0);
}

void FrmZorSheet::cmbretire_GotFocus()
{
    m_errshown = 0;
}

void FrmZorSheet::cmbzorstart_GotFocus()
{
    m_errshown = 0;
    get_pop(0);
}

void FrmZorSheet::cmbpayperiod_GotFocus()
{
    m_errshown = 0;
    get_pop(0);
}

// Enter in a box or list moves on to the next one down the page.
bool FrmZorSheet::txtalready_KeyPress(QKeyEvent *e)
{
    return m_router->enterMovesTo(QStringLiteral("Cmdnewnext"))(e);
}

bool FrmZorSheet::txtzortotal_KeyPress(QKeyEvent *e)
{
    return m_router->enterMovesTo(QStringLiteral("cmbretire"))(e);
}

bool FrmZorSheet::cmbretire_KeyPress(QKeyEvent *e)
{
    return m_router->enterMovesTo(QStringLiteral("cmbzorstart"))(e);
}

bool FrmZorSheet::cmbzorstart_KeyPress(QKeyEvent *e)
{
    return m_router->enterMovesTo(QStringLiteral("cmbpayperiod"))(e);
}

bool FrmZorSheet::cmbpayperiod_KeyPress(QKeyEvent *e)
{
    return m_router->enterMovesTo(QStringLiteral("txtzoramt"))(e);
}

void FrmZorSheet::cmbpayperiod_Click()
{
    Action action(*this);
    get_threeamount();
    if (over_net() == 1) {
        m_errshown = 1;
        m_router->requestFocus(QStringLiteral("cmbpayperiod"));
    }
}

void FrmZorSheet::txtzoramt_GotFocus()
{
    m_errshown = 0;
    m_oldzoramt = num::full_val(text_of(this, QStringLiteral("txtzoramt")));
}

void FrmZorSheet::Cmdnewnext_Click()
{
    go_schedule(need<QWidget>(this, QStringLiteral("Cmdnewnext")));
}

void FrmZorSheet::picnext_Click()
{
    // The picture takes no focus: what was typed just before it is taken first, as leaving its
    // box for Next would, and errshown goes back to 0 as picnext_GotFocus would.
    QWidget *picnext = need<QWidget>(this, QStringLiteral("picnext"));
    Action action(*this);
    m_router->commitLogical(picnext);
    m_errshown = 0;
    go_schedule(picnext);
}

void FrmZorSheet::cmdhelp_Click()
{
    ctx().help.show_help(this, 0);
}

void FrmZorSheet::cmdclose_Click()
{
    close_zor(ctx());
}

// txtzortotal_MouseUp: a mouse button released in the total box shows its note.
bool FrmZorSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        watched == find_control(this, QStringLiteral("txtzortotal")))
        get_pop(2);
    return Page::eventFilter(watched, event);
}

void FrmZorSheet::load()
{
    Action action(*this);
    SharedState &s = ctx().state;
    set_formsize(s);
    const int year = ctx().clock.today().year();
    set_text(this, QStringLiteral("lblunder"), amount(s.zortotal));
    set_text(this, QStringLiteral("txtalready"), QStringLiteral("0.00"));
    set_text(this, QStringLiteral("lblzoryr"), QStringLiteral("Initial ZOR commencement year:"), 0);
    set_text(this, QStringLiteral("lblzoryr"), num::format(s.zorstartyr, QStringLiteral("##0")), 1);
    m_yrsleft = 2 - (year - s.zorstartyr);
    const bool firstElection = s.zorstartyr == year;
    set_enabled(this, QStringLiteral("txtalready"), !firstElection);
    set_visible(this, QStringLiteral("lblzoryr"), !firstElection, 0);
    set_visible(this, QStringLiteral("lblzoryr"), !firstElection, 1);
    set_text(this, QStringLiteral("txtzortotal"), amount(s.zortotal));
    s.zorcontrib = num::round_to(s.zortotal, 2);
    m_already = 0;
    m_reminded = false;
    m_minperiod = 1;
    m_errshown = 0;
    // The default retirement year runs the retirement-year rule, which offers the dates, the
    // number of deductions and the amount per pay period.
    fill_retire();
    m_errshown = 0;
    m_router->start(need<QWidget>(this, firstElection ? QStringLiteral("txtzortotal")
                                                      : QStringLiteral("txtalready")));
}

void FrmZorSheet::fill_retire()
{
    const SharedState &s = ctx().state;
    const ZorRetireList list = ::fill_retire(s.birthdate.year(), ctx().clock.today().year());
    m_retire->clear();
    m_retire->addItems(list.years);
    set_text(this, QStringLiteral("age"), QString::number(list.ageShown));
    const int index = m_retire->findText(QString::number(list.defaultYear));
    m_retire->setCurrentIndex(index);
    // Choosing the default runs the retirement-year rule, as the user's choice does.
    if (index >= 0) cmbretire_Click();
    m_retireyr = int(num::val(m_retire->currentText()));
}

void FrmZorSheet::cmbretire_Click()
{
    Action action(*this);
    SharedState &s = ctx().state;
    const int year = ctx().clock.today().year();
    m_retireyr = int(num::val(m_retire->currentText()));
    const std::optional<int> age = zor_retireage(m_retireyr, s.birthdate.year(), year);
    if (!age) {
        if (m_errshown != 0) return;
        tell(kZorRetireMessage);
        set_next(0);
        m_errshown = 1;
        m_router->requestFocus(QStringLiteral("cmbretire"));
        valdate(1);
        return;
    }
    // A year that can be taken re-arms the refusal: choosing this year again, by mouse or key,
    // is told again, whether or not the list lost the focus in between.
    m_errshown = 0;
    valdate(0);
    get_firstpd();
    m_maxperiod = get_max();
    get_payperiod(0);
    get_threeamount();
    set_next(1);
    s.retireage = SharedState::count(*age);
    set_text(this, QStringLiteral("age"), QString::number(s.retireage));
}

int FrmZorSheet::lastYear() const
{
    return zor_last_year(ctx().state.zorstartyr, m_retireyr);
}

QList<QDate> FrmZorSheet::offered() const
{
    return m_first.isValid() ? zor_paydates(m_first, ctx().state.nperiods, lastYear())
                             : QList<QDate>();
}

void FrmZorSheet::get_firstpd()
{
    SharedState &s = ctx().state;
    m_start->clear();
    const std::optional<QDate> base = ctx().db.ref().paydate(s.nperiods);
    if (base && base->isValid()) s.basepaydate = *base;
    const std::optional<QDate> first = zor_first_paydate(base, s.nperiods, ctx().clock.today());
    m_first = first ? *first : QDate();
    if (first) s.zorstartdate = *first;
    const QList<QDate> dates = offered();
    for (const QDate &d : dates)
        m_start->addItem(dateText(d));
    if (dates.isEmpty()) {
        // Nothing to step from, or no date left before the last year of deductions: none is
        // offered, the user is told why, and Next refuses the same way.
        tell(zor_no_date_refusal(shown()));
        m_start->setEditText(QString());
        m_goodDate = QDate();
        return;
    }
    m_start->setCurrentIndex(0);
    m_goodDate = *first;
}

int FrmZorSheet::get_max()
{
    SharedState &s = ctx().state;
    const int n = m_goodDate.isValid() ? zor_maxperiod(m_goodDate, s.nperiods, lastYear()) : 0;
    s.zorcount = SharedState::count(n);
    return n;
}

void FrmZorSheet::get_payperiod(int nperiod)
{
    m_periods->clear();
    m_periods->addItems(::get_payperiod(m_maxperiod));
    if (m_periods->count() == 0) {
        m_periods->setEditText(QString());
        return;
    }
    m_periods->setCurrentIndex(nperiod == 0 ? m_periods->count() - 1 : 0);
}

void FrmZorSheet::get_threeamount()
{
    SharedState &s = ctx().state;
    // A number of deductions that was refused is never used: the last one taken stands.
    const ZorPeriods n = zor_check_periods(m_periods->currentText(), m_maxperiod);
    if (n.accepted) s.zorcount = SharedState::count(n.count);
    const ZorPerPeriod per = ::get_threeamount(s.zorcontrib, s.zorcount);
    s.zorperamt = per.zorperamt;
    set_text(this, QStringLiteral("txtzoramt"), per.text);
}

int FrmZorSheet::over_net()
{
    // A box left for Next leaves the cap to Next, whose verdict applies it and tells it; one
    // left for Help or Close has it applied there too, if the user comes back to Next.
    if (leftUntold() || m_holdCap) return 0;
    SharedState &s = ctx().state;
    const ZorOverNet cap =
        ::over_net(s.nwhichnew, s.zorperamt, s.newnet, s.zorcontrib, s.zorcount, left());
    if (cap.applied != 1) return 0;
    tell(cap.message);
    s.zorperamt = cap.zorperamt;
    set_text(this, QStringLiteral("txtzoramt"), cap.amountText);
    s.zorcontrib = cap.zorcontrib;
    set_text(this, QStringLiteral("txtzortotal"), cap.totalText);
    m_router->requestFocus(QStringLiteral("txtzoramt"));
    return 1;
}

void FrmZorSheet::get_pop(int n)
{
    if (n < 0 || n > 4) return;
    const char *const notes[] = {"lblunderpop", "lblcontrpop", "lblstartpop", "lblpaypop"};
    for (int i = 0; i < 4; ++i)
        set_visible(this, QString::fromLatin1(notes[i]), n == i + 1);
}

void FrmZorSheet::valdate(int num)
{
    if (num != 0 && num != 1) return;
    for (const char *name : {"cmbzorstart", "cmbpayperiod", "txtzoramt"})
        set_visible(this, QString::fromLatin1(name), num == 0);
    for (const char *name : {"picnext", "Cmdnewnext"})
        set_enabled(this, QString::fromLatin1(name), num == 0);
}

void FrmZorSheet::set_next(int nset)
{
    if (nset != 0 && nset != 1) return;
    set_enabled(this, QStringLiteral("Cmdnewnext"), nset == 1);
    set_enabled(this, QStringLiteral("picnext"), nset == 1);
    set_visible(this, QStringLiteral("picnext"), nset == 1);
}

void FrmZorSheet::cmbzorstart_Click()
{
    Action action(*this);
    takeDate(num::parse_mdy(m_start->currentText()).value_or(QDate()));
}

void FrmZorSheet::takeDate(const QDate &date)
{
    SharedState &s = ctx().state;
    const QString refusal =
        zor_check_startdate(date, offered(), ctx().clock.today().year(), lastYear());
    if (!refusal.isEmpty()) {
        // A refused date is never used: the last accepted one comes back.
        tell(refusal);
        m_errshown = 1;
        s.zorstartdate = m_goodDate;
        const int i = m_start->findText(dateText(m_goodDate));
        if (i >= 0) m_start->setCurrentIndex(i);
        m_start->setEditText(m_goodDate.isValid() ? dateText(m_goodDate) : QString());
        m_router->requestFocus(QStringLiteral("cmbzorstart"));
        return;
    }
    s.zorstartdate = date;
    m_goodDate = date;
    m_maxperiod = get_max();
    get_payperiod(0);
    get_threeamount();
    m_router->requestFocus(QStringLiteral("cmbpayperiod"));
}

bool FrmZorSheet::leftUntold() const
{
    return leftForNext() ||
           m_router->leavingForOneOf({QStringLiteral("cmdhelp"), QStringLiteral("cmdclose")});
}

bool FrmZorSheet::headingForNext()
{
    // The picture takes no focus: only the button can be where a move of the code's goes.
    const QWidget *to = m_router->pending();
    return leftForNext() || (to && to == find_control(this, QStringLiteral("Cmdnewnext")));
}

bool FrmZorSheet::leftForNext() const
{
    return m_router->leavingForOneOf({QStringLiteral("Cmdnewnext"), QStringLiteral("picnext")});
}

bool FrmZorSheet::noDateOffered()
{
    return !zor_no_date_refusal(shown()).isEmpty();
}

double FrmZorSheet::left() const
{
    return num::dollars(num::cents(ctx().state.zortotal) - num::cents(m_already));
}

void FrmZorSheet::tell(const QString &message)
{
    // A box left for Next leaves the telling to Next, which judges the whole page and tells the
    // first thing wrong; one left for Help or Close tells nothing, the user is asking about the
    // page or leaving it; and one action of the user's tells one message.
    if (message.isEmpty() || m_told || leftUntold()) return;
    m_told = true;
    ctx().messages.show_error(message);
}

void FrmZorSheet::refuseAsShown(const QString &refusal, const QString &box)
{
    // Refused where it stands: the text stays for the user to mend, and Next refuses while the
    // box shows it. Left for Next, the box leaves both the telling and the focus to Next; left
    // for Help or Close, it holds nothing back.
    tell(refusal);
    if (leftUntold()) return;
    m_errshown = 1;
    m_router->requestFocus(box);
}

ZorSheetShown FrmZorSheet::shown()
{
    const SharedState &s = ctx().state;
    ZorSheetShown p;
    p.thisyr = ctx().clock.today().year();
    p.zorstartyr = s.zorstartyr;
    p.retireyr = m_retireyr;
    p.nperiods = s.nperiods;
    p.paydateStored = m_first.isValid();
    p.offered = offered();
    p.dateText = m_start->currentText();
    p.allowance = num::round_to(s.zortotal, 2);
    p.alreadyOpen = s.zorstartyr != p.thisyr;
    p.alreadyText = text_of(this, QStringLiteral("txtalready"));
    p.totalText = text_of(this, QStringLiteral("txtzortotal"));
    p.periodsText = m_periods->currentText();
    p.amountText = text_of(this, QStringLiteral("txtzoramt"));
    p.nwhichnew = s.nwhichnew;
    p.newnet = s.newnet;
    return p;
}

void FrmZorSheet::cmbzorstart_LostFocus()
{
    Action action(*this);
    const QString text = m_start->currentText();
    const std::optional<QDate> d = num::parse_mdy(text);
    if (d && *d == m_goodDate) return;
    // With no date to offer the list is empty for a reason told when it arose and told again by
    // Next: leaving it is no fault, and it holds no one back from the retirement year or Close.
    if (noDateOffered()) return;
    const QString refusal =
        zor_date_refusal(text, offered(), ctx().clock.today().year(), lastYear());
    if (!refusal.isEmpty() && (leftUntold() || !d)) {
        // The last accepted date stays in use (Next refuses while the box shows another).
        refuseAsShown(refusal, QStringLiteral("cmbzorstart"));
        return;
    }
    // A typed date takes effect at once, as a chosen one does; one that is refused gives back
    // the last one accepted.
    takeDate(*d);
}

void FrmZorSheet::cmbpayperiod_LostFocus()
{
    Action action(*this);
    // No date offered leaves no number to choose; that was told with the dates.
    if (noDateOffered()) return;
    const QString refusal = zor_periods_refusal(m_periods->currentText(), m_maxperiod);
    if (!refusal.isEmpty()) {
        // Refused each time the box is left with it, so that no number outside the list passes
        // unnoticed; the last number taken stays.
        refuseAsShown(refusal, QStringLiteral("cmbpayperiod"));
        return;
    }
    // A typed number takes effect at once.
    get_threeamount();
    if (over_net() == 1) m_errshown = 1;
}

void FrmZorSheet::txtalready_LostFocus()
{
    Action action(*this);
    SharedState &s = ctx().state;
    const QString box = QStringLiteral("txtalready");
    const ZorAlready a = zor_already(text_of(this, box), s.zorstatus, s.zortotal, m_errshown);
    if (leftUntold() && (!a.invalidMessage.isEmpty() || a.setErrshown))
        return; // left standing for Next to judge
    // Nothing contributed yet is an answer: the reminder is told when the user leaves the box
    // with 0 for another box, once a visit (leaving it again with 0 means 0), and never on the
    // way to Next, which takes 0.
    const bool remind =
        !a.askMessage.isEmpty() && !headingForNext() && !leftUntold() && !m_reminded;
    if (remind) m_reminded = true;
    tell(remind ? a.askMessage : a.invalidMessage);
    if (a.setErrshown) m_errshown = 1;
    set_text(this, box, a.text);
    const bool back = remind || a.setErrshown || !a.invalidMessage.isEmpty();
    if (back) m_router->requestFocus(box);
    if (a.amount != 0 && m_retireyr != ctx().clock.today().year()) {
        m_yrsleft = 2 - (ctx().clock.today().year() - s.zorstartyr);
        get_firstpd();
        m_maxperiod = get_max();
        get_payperiod(0);
        get_threeamount();
    }
    m_already = a.amount;
    s.zorcontrib = a.zorcontrib;
    set_text(this, QStringLiteral("txtzortotal"), a.totalText);
    // A box that sends the focus back, or is on its way to Next, leaves the paycheck cap to the
    // next move: its own message is this action's one, and the focus goes where it sends it.
    const QScopedValueRollback<bool> holdCap(m_holdCap, m_holdCap || back || headingForNext());
    txtzortotal_LostFocus();
}

void FrmZorSheet::txtzortotal_LostFocus()
{
    Action action(*this);
    SharedState &s = ctx().state;
    const QString box = QStringLiteral("txtzortotal");
    const double cap = left();
    if (leftUntold()) {
        // Next judges a total it cannot take; one it can is taken as leaving would take it.
        if (!zor_total_refusal(text_of(this, box), cap).isEmpty()) return;
    } else if (!num::is_numeric(text_of(this, box))) {
        // A text that is no amount is refused where it stands; the total in use stays.
        tell(kZorInvalidData);
        m_router->requestFocus(box);
        return;
    }
    const ZorTotal t = zor_total(text_of(this, box), cap);
    set_text(this, box, t.text);
    tell(t.message); // a total of nothing: Next refuses it too
    if (t.focusBack) m_router->requestFocus(box);
    s.zorcontrib = t.zorcontrib;
    get_threeamount();
    if (over_net() == 1) {
        m_errshown = 1;
        m_router->requestFocus(box);
    }
}

void FrmZorSheet::txtzoramt_LostFocus()
{
    Action action(*this);
    SharedState &s = ctx().state;
    const QString box = QStringLiteral("txtzoramt");
    // No date offered leaves nothing to pay an amount on; that was told with the dates.
    if (noDateOffered()) return;
    if (const QString refusal = zor_amount_refusal(text_of(this, box)); !refusal.isEmpty()) {
        refuseAsShown(refusal, box);
        return;
    }
    const ZorAmountTyped a =
        zor_amount_typed(text_of(this, box), m_oldzoramt, s.zorperamt, s.zorcontrib, s.zorcount);
    set_text(this, box, a.text);
    if (a.changed) {
        s.zorperamt = a.zorperamt;
        if (a.totalChanged && m_errshown == 0) {
            s.zorcontrib = a.zorcontrib;
            set_text(this, QStringLiteral("txtzortotal"), amount(s.zorcontrib));
        } else if (a.countChanged) {
            s.zorcount = SharedState::count(a.zorcount);
            m_periods->setEditText(num::format(a.zorcount, QStringLiteral("#0")));
        }
    }
    if (over_net() == 1) {
        m_errshown = 1;
        m_router->requestFocus(box);
    }
}

void FrmZorSheet::refuseSchedule()
{
    // No earlier schedule may pass for the current one: shown, printed or projected.
    ctx().state.zordone = 0;
    CatchupStore &store = ctx().db.catchup();
    store.rebuild_schedule({});
    store.write_schedule_report(add_RptSheet({}, ctx().clock.today()));
}

void FrmZorSheet::go_schedule(QWidget *next)
{
    Action action(*this);
    SharedState &s = ctx().state;
    // One verdict on the page as it shows: the figures to lay out, or the first thing wrong,
    // told once, with the focus on it.
    const ZorSheetVerdict v = zor_sheet_verdict(shown());
    if (v.takeFigures) {
        s.zorstartdate = v.zorstartdate;
        m_goodDate = v.zorstartdate;
        s.zorcount = SharedState::count(v.zorcount);
        s.zorcontrib = v.zorcontrib;
        s.zorperamt = v.zorperamt;
    }
    apply_update(this, v.update);
    if (!v.accepted()) {
        refuseSchedule();
        tell(v.message);
        m_errshown = 1;
        // The box the focus leaves on the way was left for Next: it stays silent.
        m_router->requestFocus(v.update.focus, next);
        return;
    }
    // No earlier schedule passes for this one when the rows cannot be written.
    s.zordone = 0;
    if (!get_zorschedule()) return;
    s.zordone = 1;
    ctx().pages.show(pages::frmzorsheet1);
}

bool FrmZorSheet::get_zorschedule()
{
    SharedState &s = ctx().state;
    const ZorSchedule schedule =
        add_zorsheet({m_goodDate, s.zorperamt, s.zorcontrib, s.zorstartyr, m_retireyr, s.nperiods});
    if (schedule.rows.isEmpty()) {
        refuseSchedule();
        tell(zor_no_dates_message(lastYear()));
        return false;
    }
    if (schedule.unplaced > 0) {
        // What the yearly limits cannot take is not dropped silently.
        tell(schedule.roundingYear != 0
                 ? zor_rounding_message(schedule.placed, schedule.roundingYear)
                 : zor_placed_message(schedule.placed));
        s.zorcontrib = schedule.placed;
        set_text(this, QStringLiteral("txtzortotal"), amount(s.zorcontrib));
    }
    // clean_zorsheet and the new rows in one transaction: the table never holds half of one.
    ctx().db.catchup().rebuild_schedule(schedule.rows);
    return true;
}
