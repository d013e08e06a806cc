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
    go_schedule();
}

void FrmZorSheet::picnext_Click()
{
    // The picture takes no focus: what was typed just before it is checked and taken first, as
    // leaving its box would, and errshown goes back to 0 as picnext_GotFocus would.
    m_router->commitLogical(need<QWidget>(this, QStringLiteral("picnext")));
    m_errshown = 0;
    go_schedule();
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
    set_text(this, QStringLiteral("txtzortotal"), text_of(this, QStringLiteral("lblunder")));
    s.zorcontrib = num::full_val(text_of(this, QStringLiteral("lblunder")));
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
    SharedState &s = ctx().state;
    const int year = ctx().clock.today().year();
    m_retireyr = int(num::val(m_retire->currentText()));
    const std::optional<int> age = zor_retireage(m_retireyr, s.birthdate.year(), year);
    if (!age) {
        if (m_errshown != 0) return;
        ctx().messages.show_error(kZorRetireMessage);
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

int FrmZorSheet::last_year() const
{
    return zor_last_year(ctx().state.zorstartyr, m_retireyr);
}

QList<QDate> FrmZorSheet::offered() const
{
    return m_first.isValid() ? zor_paydates(m_first, ctx().state.nperiods, last_year())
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
    m_dateMessage.clear();
    if (!first) {
        // Nothing is stepped from a missing date: no date is offered and Next refuses.
        m_dateMessage = zor_missing_paydate_message(s.nperiods);
        ctx().messages.show_error(m_dateMessage);
        m_goodDate = QDate();
        return;
    }
    s.zorstartdate = *first;
    const QList<QDate> dates = offered();
    for (const QDate &d : dates)
        m_start->addItem(dateText(d));
    if (dates.isEmpty()) {
        m_dateMessage = zor_no_dates_message(last_year());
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
    const int n = m_goodDate.isValid() ? zor_maxperiod(m_goodDate, s.nperiods, last_year()) : 0;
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
    SharedState &s = ctx().state;
    const ZorOverNet cap = ::over_net(s.nwhichnew, s.zorperamt, s.newnet, s.zorcontrib, s.zorcount);
    if (cap.applied != 1) return 0;
    ctx().messages.show_error(cap.message);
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
    take_date(num::parse_mdy(m_start->currentText()).value_or(QDate()));
}

void FrmZorSheet::take_date(const QDate &date)
{
    SharedState &s = ctx().state;
    const QString refusal =
        zor_check_startdate(date, offered(), ctx().clock.today().year(), last_year());
    if (!refusal.isEmpty()) {
        // A refused date is never used: the last accepted one comes back.
        ctx().messages.show_error(refusal);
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

void FrmZorSheet::cmbzorstart_LostFocus()
{
    const std::optional<QDate> d = num::parse_mdy(m_start->currentText());
    if (!d) {
        // A text that is no date is refused where it stands: it stays for the user to mend,
        // and the last accepted date stays in use (Next refuses while the box shows another).
        tell_unless_next(kZorPickDateMessage);
        m_errshown = 1;
        m_router->requestFocus(QStringLiteral("cmbzorstart"));
        return;
    }
    // A typed date takes effect at once, as a chosen one does.
    if (*d != m_goodDate) take_date(*d);
}

void FrmZorSheet::cmbpayperiod_LostFocus()
{
    if (!num::is_numeric(m_periods->currentText())) {
        // A text that is no number is refused where it stands; the last number taken stays.
        tell_unless_next(kZorPeriodsMessage);
        m_errshown = 1;
        m_router->requestFocus(QStringLiteral("cmbpayperiod"));
        return;
    }
    const ZorPeriods p = zor_check_periods(m_periods->currentText(), m_maxperiod);
    m_periods->setEditText(p.text);
    if (!p.accepted) {
        // Refused each time the box is left with it, so that no number outside the list
        // passes unnoticed.
        tell_unless_next(p.message);
        m_errshown = 1;
        m_router->requestFocus(QStringLiteral("cmbpayperiod"));
        return;
    }
    // A typed number takes effect at once.
    get_threeamount();
    if (over_net() == 1) m_errshown = 1;
}

void FrmZorSheet::txtalready_LostFocus()
{
    SharedState &s = ctx().state;
    const QString box = QStringLiteral("txtalready");
    const ZorAlready a = zor_already(text_of(this, box), s.zorstatus, s.zortotal, m_errshown);
    if (!a.askMessage.isEmpty()) ctx().messages.show_error(a.askMessage);
    if (a.setErrshown) m_errshown = 1;
    if (!a.invalidMessage.isEmpty()) ctx().messages.show_error(a.invalidMessage);
    set_text(this, box, a.text);
    if (a.focusBack) m_router->requestFocus(box);
    if (a.amount != 0 && m_retireyr != ctx().clock.today().year()) {
        m_yrsleft = 2 - (ctx().clock.today().year() - s.zorstartyr);
        get_firstpd();
        m_maxperiod = get_max();
        get_payperiod(0);
        get_threeamount();
    }
    s.zorcontrib = a.zorcontrib;
    set_text(this, QStringLiteral("txtzortotal"), a.totalText);
    txtzortotal_LostFocus(a.invalidMessage);
}

void FrmZorSheet::tell_unless_next(const QString &refusal)
{
    // A box left for Next: Next finds the same text refused and tells it itself, so that one
    // click gives one message.
    if (!m_router->leavingForOneOf({QStringLiteral("Cmdnewnext"), QStringLiteral("picnext")}))
        ctx().messages.show_error(refusal);
}

void FrmZorSheet::txtzortotal_LostFocus(const QString &told)
{
    SharedState &s = ctx().state;
    // Left from the amount-taken box, which has told `told` already: not told twice.
    const auto tell = [&](const QString &refusal) {
        if (refusal != told) tell_unless_next(refusal);
    };
    const QString box = QStringLiteral("txtzortotal");
    if (!num::is_numeric(text_of(this, box))) {
        // A text that is no amount is refused where it stands; the total in use stays.
        tell(kZorInvalidData);
        m_router->requestFocus(box);
        return;
    }
    const double cap = num::round_to(num::val(text_of(this, QStringLiteral("lblunder"))) -
                                         num::val(text_of(this, QStringLiteral("txtalready"))),
                                     2);
    const ZorTotal t = zor_total(text_of(this, box), cap);
    set_text(this, box, t.text);
    if (!t.message.isEmpty()) tell(t.message); // a total of nothing: Next refuses it too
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
    SharedState &s = ctx().state;
    const QString box = QStringLiteral("txtzoramt");
    const ZorAmountTyped a =
        zor_amount_typed(text_of(this, box), m_oldzoramt, s.zorperamt, s.zorcontrib, s.zorcount);
    set_text(this, box, a.text);
    if (!a.message.isEmpty()) {
        ctx().messages.show_error(a.message);
        m_errshown = 1;
        if (a.focusBack) m_router->requestFocus(box);
        return;
    }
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

void FrmZorSheet::refuse_schedule()
{
    // No earlier schedule may pass for the current one: shown, printed or projected.
    ctx().state.zordone = 0;
    CatchupStore &store = ctx().db.catchup();
    store.rebuild_schedule({});
    store.write_schedule_report(add_RptSheet({}, ctx().clock.today()));
}

QString FrmZorSheet::shown_figures_refusal(QString &box)
{
    const SharedState &s = ctx().state;
    // While the retirement year is refused the boxes are hidden and that refusal comes first.
    if (m_periods->isHidden()) return QString();
    const QString total = text_of(this, QStringLiteral("txtzortotal"));
    if (!num::is_numeric(total) ||
        num::round_to(num::val(total), 2) != num::round_to(s.zorcontrib, 2)) {
        box = QStringLiteral("txtzortotal");
        return kZorInvalidData;
    }
    if (!num::is_numeric(m_periods->currentText())) {
        box = QStringLiteral("cmbpayperiod");
        return kZorPeriodsMessage;
    }
    if (m_goodDate.isValid() &&
        num::parse_mdy(m_start->currentText()) != std::optional<QDate>(m_goodDate)) {
        box = QStringLiteral("cmbzorstart");
        return kZorPickDateMessage;
    }
    return QString();
}

void FrmZorSheet::go_schedule()
{
    SharedState &s = ctx().state;
    const int year = ctx().clock.today().year();
    // The schedule is built only from the figures the page shows: a box still holding a text
    // that was refused stops Next with the box's message.
    QString box;
    const QString unshown = shown_figures_refusal(box);
    if (!unshown.isEmpty()) {
        refuse_schedule();
        ctx().messages.show_error(unshown);
        m_errshown = 1;
        m_router->requestFocus(box);
        return;
    }
    // A number typed into the list counts as it reads now.
    const ZorPeriods periods = zor_check_periods(m_periods->currentText(), m_maxperiod);
    QString dateMessage = m_dateMessage;
    if (dateMessage.isEmpty())
        dateMessage = zor_check_startdate(m_goodDate, offered(), year, last_year());
    QString refusal = zor_schedule_refusal(m_retireyr > year, dateMessage, s.zorcontrib,
                                           periods.accepted ? periods.count : 0, s.zorperamt);
    if (refusal.isEmpty() && !periods.accepted) refusal = periods.message;
    if (!refusal.isEmpty()) {
        refuse_schedule();
        ctx().messages.show_error(refusal);
        m_errshown = 1;
        if (refusal == kZorRetireMessage)
            m_router->requestFocus(QStringLiteral("cmbretire"));
        else if (refusal == kZorPeriodsMessage)
            m_router->requestFocus(QStringLiteral("cmbpayperiod"));
        else if (!dateMessage.isEmpty() && refusal == dateMessage)
            m_router->requestFocus(QStringLiteral("cmbzorstart"));
        else if (!(s.zorcontrib > 0))
            m_router->requestFocus(QStringLiteral("txtzortotal"));
        else
            m_router->requestFocus(QStringLiteral("txtzoramt"));
        return;
    }
    if (over_net() == 1) {
        m_errshown = 1;
        m_router->requestFocus(QStringLiteral("txtzortotal"));
        return;
    }
    // No earlier schedule passes for this one when the rows cannot be written.
    s.zordone = 0;
    if (!get_zorschedule()) return;
    s.zorstartdate = m_goodDate;
    s.zordone = 1;
    ctx().pages.show(pages::frmzorsheet1);
}

bool FrmZorSheet::get_zorschedule()
{
    SharedState &s = ctx().state;
    const ZorSchedule schedule =
        add_zorsheet({m_goodDate, s.zorperamt, s.zorcontrib, s.zorstartyr, m_retireyr, s.nperiods});
    if (schedule.rows.isEmpty()) {
        refuse_schedule();
        ctx().messages.show_error(zor_no_dates_message(last_year()));
        return false;
    }
    if (schedule.unplaced > 0) {
        // What the yearly limits cannot take is not dropped silently.
        ctx().messages.show_error(zor_placed_message(schedule.placed));
        s.zorcontrib = schedule.placed;
        set_text(this, QStringLiteral("txtzortotal"), amount(s.zorcontrib));
    }
    // clean_zorsheet and the new rows in one transaction: the table never holds half of one.
    ctx().db.catchup().rebuild_schedule(schedule.rows);
    return true;
}
