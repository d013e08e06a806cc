/*
 * Builds and runs a modal pop-up that takes one dollar deduction and stores it per pay period in
 * the shared state. The kind comes from words in the title text held in the shared state, and it
 * picks which state field variable() writes. The constructor lays out the controls from a table,
 * wires the focus-loss and click handlers, and then calls Form_Load, which fills the box from the
 * stored value and ticks "Per Pay Period". When the focus leaves the box or a basis box, the
 * amount is reformatted and checked against the $5,000 yearly goal (DOVRA, HCFSA) or the commuter
 * limit. OK converts the amount again, checks the total against income through chk_income, and
 * only then stores it and accepts.
 */
#include "entry/AmountDialog.h"

#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/SharedState.h"
#include "ui/AppContext.h"
#include "ui/ControlTable.h"
#include "ui/HelpContext.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

constexpr int kWidth = 6000;
constexpr int kHeight = 3480;

// Both basis boxes share the name "chkpop" and are told apart by element: 1 is "Per Pay Period"
// and 0 is "Annually", which matches the m_chkpop indexes.
QList<ControlSpec> amount_controls()
{
    QList<ControlSpec> t;
    t << label_row("frmpoptitle", 240, 180, 5520, 330).font(arial(9.75, true));
    t << label_row("lblpreamt", 240, 780, 840, 285, "Amount:");
    t << label_row("lbldollar", 1140, 780, 180, 285, "$");
    t << box_row("txtpopamt", 1350, 720, 1680, 330).tab(0);
    t << check_row("chkpop", 3360, 600, 2280, 300, "Per Pay Period").element(1).tab(1);
    t << check_row("chkpop", 3360, 960, 2280, 300, "Annually").element(0).tab(2);
    t << label_row("lblpopmask", 240, 1440, 5520, 1080);
    t << button_row("cmdpopok", 3240, 2820, 1155, 405, "OK").tab(3);
    t << button_row("cmdhelp", 4605, 2820, 1155, 405, "Help").tab(4);
    return t;
}

} // namespace

AmountDialog::AmountDialog(SharedState &state, Messages &messages, const Clock &clock, Help *help,
                           QWidget *parent)
    : EntryDialog(state, messages, clock, help, QStringLiteral("FrmPopAmt"),
                  QStringLiteral("Ormell"), kWidth, kHeight, amount_controls(), parent)
{
    m_title = control<QLabel>("frmpoptitle");
    m_note = control<QLabel>("lblpopmask");
    m_txtpopamt = control<QLineEdit>("txtpopamt");
    for (int i = 0; i < 2; ++i)
        m_chkpop[i] = control<QCheckBox>("chkpop", i);
    // Groups the two basis boxes so that clicks can be routed through m_basis in get_chkannu.
    m_basis = CheckGroup({m_chkpop[0], m_chkpop[1]}, 0);
    m_cmdpopok = control<QPushButton>("cmdpopok");
    m_cmdhelp = control<QPushButton>("cmdhelp");

    watch(m_txtpopamt, Handlers().lost([this] { txtpopamt_LostFocus(); }));
    for (int i = 0; i < 2; ++i)
        watch(m_chkpop[i], Handlers().lost([this] { chkpop_LostFocus(); }).clicked([this, i] {
            chkpop_Click(i);
        }));
    watch(m_cmdpopok, Handlers().clicked([this] { cmdpopok_Click(); }));
    // The help context is read from m_amtidx when the button is clicked, so it reflects the kind
    // Form_Load found.
    watch(m_cmdhelp, Handlers().clicked([this] { show_help(help_context(m_amtidx)); }));

    // Runs last because it needs the controls looked up and m_amtidx still unset.
    Form_Load();
}

AmountDialog::AmountDialog(AppContext &ctx, QWidget *parent)
    : AmountDialog(ctx.state, ctx.messages, ctx.clock, &ctx.help, parent)
{
}

QWidget *AmountDialog::firstFocus() const
{
    return m_txtpopamt;
}

// The first match wins, so the order of the tests decides the kind. For example, "Health Insurance
// Premium Deduction:" gives Health, "Pendrel:" gives Commute, "403(b) Amount:" gives Plan403b, and
// "Other Deductions* (All Post-Tax):" gives Other.
int AmountDialog::mode_of(const QString &title)
{
    const QString upper = title.toUpper();
    if (upper.contains(QLatin1String("HEALTH"))) return Health;
    if (upper.contains(QLatin1String("DOVRA"))) return Dovra;
    if (title.contains(QLatin1String("HCFSA"))) // as typed
        return Hcfsa;
    if (upper.contains(QLatin1String("OTHER"))) return Other;
    if (upper.contains(QLatin1String("403"))) return Plan403b;
    if (upper.contains(QLatin1String("PENDREL"))) return Commute;
    return None;
}

int AmountDialog::help_context(int amtidx)
{
    return ::help_context(QStringLiteral("FRMPOPAMT"), amtidx);
}

// Returns null for None, so Form_Load shows nothing and OK stores nothing for a title that matches
// no kind.
double *AmountDialog::variable()
{
    switch (m_amtidx) {
    case Health:
        return &m_state.health;
    case Dovra:
        return &m_state.dovra;
    case Hcfsa:
        return &m_state.hcfsa;
    case Other:
        return &m_state.other;
    case Plan403b:
        return &m_state.amt403b;
    case Commute:
        return &m_state.commute;
    default:
        return nullptr;
    }
}

void AmountDialog::Form_Load()
{
    centre();
    m_title->setText(m_state.poptitle);
    m_note->setText(m_state.popnote);
    // The kind must be set before variable() is called on the next line.
    m_amtidx = mode_of(m_state.poptitle);
    // A stored zero leaves the box empty rather than showing 0.
    if (const double *stored = variable(); stored && *stored != 0)
        m_txtpopamt->setText(num::format(*stored, QStringLiteral("##0.00")));
    // The stored value is per pay period, so each opening starts on the "Per Pay Period" basis.
    set_value(m_chkpop[1], true);
    if (!m_txtpopamt->text().isEmpty())
        m_txtpopamt->setText(num::format(num::val(m_txtpopamt->text()), QStringLiteral("#0.00")));
}

void AmountDialog::get_chkannu(int index)
{
    // One basis at a time; unticking the only one ticks "Annually".
    m_basis.clicked(index);
}

void AmountDialog::chkpop_Click(int index)
{
    get_chkannu(index);
}

void AmountDialog::chkpop_LostFocus()
{
    // The commuter limit depends on the basis: a changed basis is checked again.
    if (m_amtidx == Commute) txtpopamt_LostFocus();
}

// Example with commutegoal 3000, so monthly is 250. On the per-pay-period basis the cap is 250,
// and x = 300 gives the message and returns 250. On Annually with nperiods 26: x = 2400 is above
// 250, so the basis switches and 100 is returned. x = 200 is returned as typed while editing, and
// 200/26 = 7.69 when committing.
double AmountDialog::over_commute(double x, bool committing)
{
    const bool annual = m_chkpop[0]->isChecked();
    const double monthly = m_state.commutegoal / 12;
    commutecap = float(annual ? m_state.commutegoal : monthly);
    bool over = false;
    if (x > commutecap) {
        m_messages.show_error(commute_limit_text(m_state));
        over = true;
    }
    // On the per-pay-period basis, or with a single pay date, the amount is either kept or cut to
    // the cap.
    if (!annual || m_state.nperiods == 1) return over ? double(commutecap) : x;
    // A yearly amount at several pay dates a year. Above a month's limit it is spread over 24
    // deductions at once, and the basis becomes per pay period. Within a month's limit it
    // stays a yearly figure while the user is at it, and is divided over the pay periods,
    // rounded to cents, when it is stored.
    if (x > monthly) {
        set_value(m_chkpop[0], false);
        set_value(m_chkpop[1], true);
        return x / 24;
    }
    if (!committing) return x;
    // A period count of zero or less is treated as 1 so the division cannot be by zero.
    const int periods = m_state.nperiods > 0 ? m_state.nperiods : 1;
    return num::round_to(x / periods, 2);
}

// Example: 200 on the per-pay-period basis with nperiods 26 gives a yearly 5200. With amtslack 0
// that is above 5000, so the message shows, the box is zeroed and the focus returns to the box.
void AmountDialog::txtpopamt_LostFocus()
{
    const QString text = m_txtpopamt->text();
    if (!num::is_numeric(text))
        m_txtpopamt->setText(zero_amt());
    else
        m_txtpopamt->setText(fix_figure(text, QStringLiteral("##0.00")));

    bool refused = false;
    if (m_amtidx == Dovra || m_amtidx == Hcfsa) {
        const double factor = m_chkpop[0]->isChecked() ? 1 : m_state.nperiods;
        const float yearly = float(num::val(m_txtpopamt->text()) * factor);
        if (yearly > float(5000 + m_state.amtslack)) {
            m_messages.show_error(QStringLiteral("The annual goal amount cannot exceed $5,000."));
            refused = true;
        }
    }
    // A commuter amount is only held to the limit here (committing is false); the division over
    // pay periods waits for OK.
    if (m_amtidx == Commute)
        m_txtpopamt->setText(num::format(over_commute(num::val(m_txtpopamt->text()), false),
                                         QStringLiteral("##0.00")));
    if (refused) {
        m_txtpopamt->setText(zero_amt());
        move_focus(m_txtpopamt);
    }
}

// An empty box stores 0. An Annually amount is divided over the pay periods and rounded to cents:
// 1200 at 24 periods stores 50.00.
void AmountDialog::cmdpopok_Click()
{
    const QString text = m_txtpopamt->text();
    double amount = 0;
    if (!text.isEmpty()) {
        const double typed = num::val(text);
        if (m_amtidx == Commute) {
            amount = over_commute(typed, true);
        } else if (m_chkpop[0]->isChecked()) {
            const int periods = m_state.nperiods > 0 ? m_state.nperiods : 1;
            amount = num::round_to(typed / periods, 2);
        } else {
            amount = num::round_to(typed, 2);
        }
    }
    // The six deductions per pay period, with the new amount in place of this kind's.
    const auto with_new = [&](int mode, double stored) {
        return m_amtidx == mode ? amount : stored;
    };
    const double total = with_new(Health, m_state.health) + with_new(Dovra, m_state.dovra) +
                         with_new(Hcfsa, m_state.hcfsa) + with_new(Other, m_state.other) +
                         with_new(Plan403b, m_state.amt403b) + with_new(Commute, m_state.commute);
    // A result of 1 from chk_income keeps the dialog open with the focus in the box and leaves the
    // state unchanged.
    if (chk_income(m_state, m_messages, total) == 1) {
        move_focus(m_txtpopamt);
        return;
    }
    // A title of kind None stores nothing but still closes the dialog.
    if (double *target = variable()) *target = amount;
    accept();
}

// Example: commutegoal 3000 names a monthly limit of $250.
QString commute_limit_text(const SharedState &state)
{
    return QStringLiteral("The monthly amount cannot exceed ") +
           num::format(state.commutegoal / 12, QStringLiteral("$#,###.##"));
}

int run_amount_popup(AppContext &ctx, QWidget *parent)
{
    // Returns whatever the dialog's run() returns.
    AmountDialog dialog(ctx, parent);
    return dialog.run();
}
