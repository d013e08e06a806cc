#include "entry/SalaryDialog.h"

#include "engine/Clock.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/PayFrequency.h"
#include "engine/SharedState.h"
#include "entry/SalaryBound.h"
#include "ui/AppContext.h"
#include "ui/ControlTable.h"
#include "ui/HelpContext.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace
{

const QString kTitle = QStringLiteral("Ormell");
constexpr int kWidth = 5760;
constexpr int kHeight = 3360;

QList<ControlSpec> salary_controls()
{
    QList<ControlSpec> t;
    t << label_row("Label1", 120, 120, 4200, 375, "   Salary Information").font(arial(12, true));
    t << frame_row("Frame1", 240, 600, 2640, 1920, "Gross Salary");
    t << label_row("lbldollar", 180, 450, 180, 285, "$").element(1).in("Frame1");
    t << box_row("txtIncome", 390, 390, 2040, 330).in("Frame1").tab(0);
    t << check_row("ChkAnnu", 390, 960, 2040, 300, "Annually").element(0).in("Frame1").tab(1);
    t << check_row("ChkAnnu", 390, 1380, 2040, 300, "Per Pay Period")
             .element(1)
             .in("Frame1")
             .tab(2);
    t << frame_row("Framfrq", 3060, 600, 2460, 1920, "Pay Frequency (Select one)");
    const char *freq[] = {"Weekly", "Biweekly", "Semi-Monthly", "Monthly", "Annually"};
    const int freqTop[] = {390, 810, 1230, 1650, 1650};
    for (int i = 0; i < 5; ++i)
        t << check_row("ChkPeriod", 300, freqTop[i], 1980, 300, freq[i])
                 .element(i)
                 .in("Framfrq")
                 .tab(3 + i)
                 .visible(i < 3) // Monthly and Annually are ticked only by the load
                 .enabled(i != 3);
    t << button_row("cmdsalok", 3060, 2760, 1155, 405, "OK").tab(8);
    t << button_row("cmdhelp", 4365, 2760, 1155, 405, "Help").tab(9);
    return t;
}

} // namespace

SalaryDialog::SalaryDialog(SharedState &state, Messages &messages, const Clock &clock, Help *help,
                           QWidget *parent)
    : EntryDialog(state, messages, clock, help, QStringLiteral("frmSalary"), kTitle, kWidth,
                  kHeight, salary_controls(), parent)
{
    m_txtIncome = control<QLineEdit>("txtIncome");
    for (int i = 0; i < 2; ++i)
        m_chkAnnu[i] = control<QCheckBox>("ChkAnnu", i);
    for (int i = 0; i < 5; ++i)
        m_chkPeriod[i] = control<QCheckBox>("ChkPeriod", i);
    m_basis = CheckGroup({m_chkAnnu[0], m_chkAnnu[1]}, 0);
    m_periods = CheckGroup({m_chkPeriod.begin(), m_chkPeriod.end()});
    m_cmdsalok = control<QPushButton>("cmdsalok");
    m_cmdhelp = control<QPushButton>("cmdhelp");

    watch(m_txtIncome, Handlers()
                           .got([this] { txtIncome_GotFocus(); })
                           .lost([this] { txtIncome_LostFocus(); })
                           .key([this](QKeyEvent *e) { return txtIncome_KeyPress(e); }));
    for (int i = 0; i < 2; ++i)
        watch(m_chkAnnu[i], Handlers().got([this] { ChkAnnu_GotFocus(); }).clicked([this, i] {
            ChkAnnu_Click(i);
        }));
    for (int i = 0; i < 5; ++i)
        watch(m_chkPeriod[i], Handlers().got([this] { ChkPeriod_GotFocus(); }).clicked([this, i] {
            ChkPeriod_Click(i);
        }));
    watch(m_cmdsalok, Handlers().clicked([this] { cmdsalok_Click(); }));
    watch(m_cmdhelp, Handlers().clicked([this] { cmdhelp_Click(); }));

    Form_Load();
}

SalaryDialog::SalaryDialog(AppContext &ctx, QWidget *parent)
    : SalaryDialog(ctx.state, ctx.messages, ctx.clock, &ctx.help, parent)
{
}

QWidget *SalaryDialog::firstFocus() const
{
    return m_txtIncome;
}

void SalaryDialog::Form_Load()
{
    centre();
    focusonce = 0;
    if (m_state.annsalary == 0) {
        set_value(m_chkPeriod[1], true);
    } else {
        m_txtIncome->setText(num::format(m_state.annsalary, QStringLiteral("#0")));
        get_pick_period();
    }
    set_value(m_chkAnnu[0], true);
    m_loadedPeriods = m_state.nperiods;
    m_loadedBasis = m_state.salbasis;
}

void SalaryDialog::get_chkannu(int index)
{
    // One basis at a time; unticking the only one ticks "Annually". 1 annual, 2 per pay period.
    m_state.salbasis = SharedState::count(m_basis.clicked(index) + 1);
}

int SalaryDialog::get_chkperiod(int index)
{
    // One frequency at a time; unticking the ticked one leaves none, and no pay periods.
    const int chosen = m_periods.clicked(index);
    return chosen < 0 ? 0 : periods_of_box(chosen, m_clock.today().year());
}

void SalaryDialog::get_pick_period()
{
    const int box = box_of_periods(m_state.nperiods);
    if (box >= 0) set_value(m_chkPeriod[box], true);
}

void SalaryDialog::ChkAnnu_Click(int index)
{
    get_chkannu(index);
}

void SalaryDialog::ChkPeriod_Click(int index)
{
    m_state.nperiods = std::int16_t(get_chkperiod(index));
}

void SalaryDialog::txtIncome_LostFocus()
{
    const QString text = m_txtIncome->text();
    if (!num::is_numeric(text)) {
        m_txtIncome->setText(QStringLiteral("0"));
        return;
    }
    // A figure too large to show whole stays as it was typed, sign and all: the user sees what
    // to mend, and OK tells it as what it is, a salary too large or, below 0, none at all.
    if (!num::shows_whole(num::val(text))) return;
    m_txtIncome->setText(fix_figure(text, QStringLiteral("#0.00")));
}

bool SalaryDialog::txtIncome_KeyPress(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        move_focus(m_chkAnnu[0]);
        return true;
    }
    return false;
}

void SalaryDialog::cmdsalok_Click()
{
    const double amount = num::val(m_txtIncome->text());
    const double salary = m_state.salbasis == 1 ? amount : amount * m_state.nperiods;
    if (amount < 1) {
        m_messages.show_error(QStringLiteral("Enter the salary information."));
        if (focusonce == 0) {
            focusonce = 1;
            move_focus(m_txtIncome);
        }
        return;
    }
    // A salary too large to be shown whole is refused as a missing one is, back in the amount;
    // so is one too large to compute (an amount per period near the largest number).
    if ((m_state.salbasis == 1 || m_state.nperiods != 0) && salary > kMaxAnnualSalary) {
        m_messages.show_error(salary_bound_text());
        if (focusonce == 0) {
            focusonce = 1;
            move_focus(m_txtIncome);
        }
        return;
    }
    if (m_state.nperiods == 0) {
        m_messages.show_error(QStringLiteral("Select the pay frequency."));
        if (focusonce == 0) {
            focusonce = 1;
            move_focus(m_chkPeriod[1]);
        }
        return;
    }
    m_state.annsalary = salary;
    accept();
}

void SalaryDialog::closedByBox()
{
    // A salary must never be left without pay periods: with no frequency ticked, the values
    // the dialog opened with come back.
    for (QCheckBox *box : m_chkPeriod)
        if (box->isChecked()) return;
    m_state.nperiods = m_loadedPeriods;
    m_state.salbasis = m_loadedBasis;
}

int run_salary_dialog(AppContext &ctx, QWidget *parent)
{
    SalaryDialog dialog(ctx, parent);
    return dialog.run();
}

void SalaryDialog::cmdhelp_Click()
{
    show_help(help_context(objectName(), 0));
}
