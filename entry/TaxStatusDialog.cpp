/*
 * Builds frmtaxstatus from a control table: two status boxes in one frame, three exemption combo
 * boxes with their labels in another, a tax-year note, OK and Help. The constructor looks up the
 * controls, groups the two status boxes in a CheckGroup, attaches focus-loss and click handlers,
 * and only then runs Form_Load to fill the controls from the shared state. Values reach the state
 * as controls lose the focus: filestatus from the "Single" box and each count from its combo box.
 * OK stores nothing; it only refuses a salary with no status ticked.
 */
#include "entry/TaxStatusDialog.h"

#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/SharedState.h"
#include "ui/AppContext.h"
#include "ui/ControlTable.h"
#include "ui/HelpContext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace
{

// Dialog size, in the same units as the positions in the control table.
constexpr int kWidth = 7080;
constexpr int kHeight = 4080;

QList<ControlSpec> taxstatus_controls()
{
    QList<ControlSpec> t;
    t << frame_row("Frame1", 240, 660, 2520, 1500, "Marital Status");
    t << check_row("chkmarr", 300, 420, 1920, 300, "Single").element(0).in("Frame1").tab(0);
    t << check_row("chkmarr", 300, 900, 1920, 300, "Married").element(1).in("Frame1").tab(1);
    t << frame_row("Frame2", 2940, 660, 3900, 1860, "Number of Exemptions Claimed");
    const char *labels[] = {"Federal ...............", "State ...................",
                            "City ......................"};
    // Rows are 450 apart; each combo box sits 60 above its label's top and takes tab stops 2 to 4,
    // after the two status boxes.
    for (int i = 0; i < 3; ++i) {
        t << label_row("Label2", 240, 450 + 450 * i, 2100, 285, labels[i])
                 .element(i)
                 .in("Frame2")
                 .wordWrap(false);
        t << combo_row("cmbexempt", 2400, 390 + 450 * i, 1200, 330)
                 .element(i)
                 .in("Frame2")
                 .tab(2 + i);
    }
    t << button_row("cmdmarok", 4320, 3420, 1155, 405, "OK").tab(5);
    t << label_row("Label1", 240, 180, 3000, 375, "Tax Status*").font(arial(12, true));
    t << label_row("lbltaxnote", 240, 2700, 6600, 570);
    t << button_row("cmdhelp", 5685, 3420, 1155, 405, "Help").tab(6);
    return t;
}

} // namespace

TaxStatusDialog::TaxStatusDialog(SharedState &state, Messages &messages, const Clock &clock,
                                 Help *help, QWidget *parent)
    : EntryDialog(state, messages, clock, help, QStringLiteral("frmtaxstatus"),
                  QStringLiteral("Ormell"), kWidth, kHeight, taxstatus_controls(), parent)
{
    for (int i = 0; i < 2; ++i)
        m_chkmarr[i] = control<QCheckBox>("chkmarr", i);
    m_marr = CheckGroup({m_chkmarr[0], m_chkmarr[1]}, 0);
    for (int i = 0; i < 3; ++i)
        m_cmbexempt[i] = control<QComboBox>("cmbexempt", i);
    m_note = control<QLabel>("lbltaxnote");
    m_cmdmarok = control<QPushButton>("cmdmarok");
    m_cmdhelp = control<QPushButton>("cmdhelp");

    // Both status boxes share one focus-loss handler, which reads only the "Single" box.
    for (int i = 0; i < 2; ++i)
        watch(m_chkmarr[i], Handlers().lost([this] { chkmarr_LostFocus(); }).clicked([this, i] {
            chkmarr_Click(i);
        }));
    for (int i = 0; i < 3; ++i)
        watch(m_cmbexempt[i], Handlers().lost([this, i] { cmbexempt_LostFocus(i); }));
    watch(m_cmdmarok, Handlers().clicked([this] { cmdmarok_Click(); }));
    watch(m_cmdhelp, Handlers().clicked([this] { show_help(help_context(objectName(), 0)); }));

    // Runs after every control pointer is set, since chk_marr and chk_exempt write to the boxes.
    Form_Load();
}

TaxStatusDialog::TaxStatusDialog(AppContext &ctx, QWidget *parent)
    : TaxStatusDialog(ctx.state, ctx.messages, ctx.clock, &ctx.help, parent)
{
}

QWidget *TaxStatusDialog::firstFocus() const
{
    return m_chkmarr[0];
}

void TaxStatusDialog::Form_Load()
{
    centre();
    m_note->setText(QStringLiteral("* The tax tables used in this software are for %1.  You will "
                                   "need to download this software annually for updated tax "
                                   "tables.")
                        .arg(int(m_state.taxyear)));
    chk_marr();
    chk_exempt();
}

void TaxStatusDialog::chk_marr()
{
    // Any filestatus other than "M", the empty string included, shows "Single".
    if (m_state.filestatus == QLatin1String("M")) {
        set_value(m_chkmarr[1], true);
        set_value(m_chkmarr[0], false);
    } else {
        set_value(m_chkmarr[0], true);
        set_value(m_chkmarr[1], false);
    }
}

void TaxStatusDialog::chk_exempt()
{
    QStringList items;
    // The list offers 0 to 99, the same range cmbexempt_LostFocus enforces; a stored count is
    // shown as edit text even when it is not in the list.
    for (int n = 0; n <= 99; ++n)
        items << QString::number(n);
    const int stored[] = {m_state.nfedexempt, m_state.nstexempt, m_state.ncityexempt};
    for (int i = 0; i < 3; ++i) {
        m_cmbexempt[i]->addItems(items);
        m_cmbexempt[i]->setEditText(QString::number(stored[i]));
    }
}

void TaxStatusDialog::get_marr(int index)
{
    // One status at a time; unticking the only one ticks "Single".
    m_marr.clicked(index);
}

void TaxStatusDialog::chkmarr_Click(int index)
{
    get_marr(index);
}

void TaxStatusDialog::chkmarr_LostFocus()
{
    // "S" only while "Single" is ticked; any other state, neither box ticked included, stores "M".
    m_state.filestatus = m_chkmarr[0]->isChecked() ? QStringLiteral("S") : QStringLiteral("M");
}

void TaxStatusDialog::cmbexempt_LostFocus(int index)
{
    QLineEdit *edit = m_cmbexempt[index]->lineEdit();
    QString text = edit->text();
    // Counts run from 0 to 99: text that is no number, and any count above 99 (also one typed
    // with a minus sign), becomes 0.
    if (!num::is_numeric(text) || std::fabs(std::nearbyint(num::val(text))) > 99)
        text = num::format(0, QStringLiteral("#0"));
    // fix_negative runs on the text after the range check.
    text = fix_negative(text);
    // The box is rewritten only when the text changed, so text that already stands is left as
    // typed.
    if (text != edit->text()) edit->setText(text);
    // Rounds to the nearest whole count: "12.6" stores 13.
    const auto count = std::int16_t(std::nearbyint(num::val(text)));
    // Index 2, and any other index past 1, goes to the city count.
    switch (index) {
    case 0:
        m_state.nfedexempt = count;
        break;
    case 1:
        m_state.nstexempt = count;
        break;
    default:
        m_state.ncityexempt = count;
        break;
    }
}

void TaxStatusDialog::cmdmarok_Click()
{
    // The status is checked only when a salary is stored; with annsalary 0, OK closes even with
    // neither box ticked. On refusal, the dialog stays open.
    if (m_state.annsalary != 0 && !m_chkmarr[0]->isChecked() && !m_chkmarr[1]->isChecked()) {
        m_messages.show_error(QStringLiteral("Invalid Married Status data"));
        return;
    }
    accept();
}

int run_taxstatus_dialog(AppContext &ctx, QWidget *parent)
{
    TaxStatusDialog dialog(ctx, parent);
    return dialog.run();
}
