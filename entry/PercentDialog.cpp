/*
 * Builds and runs the single percentage pop-up. The constructor lays out the controls, connects
 * the handlers and calls Form_Load, which reads the kind from the state's poptitle into m_percidx.
 * That kind sets the list's entries and upper limit, the SharedState field that percentage()
 * points at, and the help context. The chosen figure is written to the state when the list loses
 * the focus.
 */
#include "entry/PercentDialog.h"

#include "engine/GrossPay.h"
#include "engine/Numbers.h"
#include "engine/SharedState.h"
#include "ui/AppContext.h"
#include "ui/ControlTable.h"
#include "ui/HelpContext.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

constexpr int kWidth = 5640;
constexpr int kHeight = 3120;

QList<ControlSpec> percent_controls()
{
    QList<ControlSpec> t;
    t << label_row("frmpoptitle", 240, 180, 5160, 330)
             .font(arial(9.75, true))
             .fore(QColor(0x80, 0, 0)); // dark red
    t << label_row("lblperc1", 240, 780, 1080, 285, "Percentage:");
    t << combo_row("cmbpopperc", 1380, 720, 1200, 330).tab(0);
    t << label_row("lblperc", 2640, 780, 240, 285, "%");
    t << label_row("lblpopmask", 240, 1320, 5160, 960);
    t << button_row("cmdperc", 2880, 2460, 1155, 405, "OK").tab(1);
    t << button_row("cmdhelp", 4245, 2460, 1155, 405, "Help").tab(2);
    return t;
}

} // namespace

PercentDialog::PercentDialog(SharedState &state, Messages &messages, const Clock &clock, Help *help,
                             QWidget *parent)
    : EntryDialog(state, messages, clock, help, QStringLiteral("frmPopPerc"),
                  QStringLiteral("Ormell"), kWidth, kHeight, percent_controls(), parent)
{
    m_title = control<QLabel>("frmpoptitle");
    m_note = control<QLabel>("lblpopmask");
    m_list = control<QComboBox>("cmbpopperc");
    m_cmdperc = control<QPushButton>("cmdperc");
    m_cmdhelp = control<QPushButton>("cmdhelp");

    watch(m_list, Handlers().lost([this] { cmbpopperc_LostFocus(); }));
    watch(m_cmdperc, Handlers().clicked([this] { cmdperc_Click(); }));
    watch(m_cmdhelp, Handlers().clicked([this] { show_help(help_context(m_percidx)); }));

    Form_Load();
}

PercentDialog::PercentDialog(AppContext &ctx, QWidget *parent)
    : PercentDialog(ctx.state, ctx.messages, ctx.clock, &ctx.help, parent)
{
}

QWidget *PercentDialog::firstFocus() const
{
    return m_list;
}

int PercentDialog::kind_of(const QString &title)
{
    const QString t = title.toUpper();
    const auto has = [&t](const char *word) { return t.contains(QLatin1String(word)); };
    // Order matters: pension comes first, and "ROTH 457" is tested before "457", which is tested
    // before "ROTH", since a Roth 457 title contains both words. For example "DESIRED ROTH 457
    // DEFERRAL" gives 9 and "CURRENT 457 DEFERRAL" gives 4.
    if (has("PENSION")) return 1;
    if (!has("DEFERRAL")) return 0;
    if (has("DESIRED")) {
        if (has("ROTH 457")) return 9;
        if (has("457")) return 3;
        if (has("ROTH")) return 7;
        return 5;
    }
    if (has("ROTH 457")) return 10;
    if (has("457")) return 4;
    if (has("ROTH")) return 8;
    return 6;
}

double *PercentDialog::percentage()
{
    // Kind 0, kind 2 and any other unlisted value give null, so nothing is stored for them.
    switch (m_percidx) {
    case 1:
        return &m_state.pensionpct;
    case 3:
        return &m_state.velrate1;
    case 4:
        return &m_state.velrate;
    case 5:
        return &m_state.rate401k1;
    case 6:
        return &m_state.rate401k;
    case 7:
        return &m_state.rothrate1;
    case 8:
        return &m_state.rothrate;
    case 9:
        return &m_state.roth457rate1;
    case 10:
        return &m_state.roth457rate;
    default:
        return nullptr;
    }
}

void PercentDialog::Form_Load()
{
    centre();
    m_percidx = 0;
    m_title->setText(m_state.poptitle);
    m_note->setText(m_state.popnote);
    // Every list starts with 0; kind 0 gets nothing more, so its limit is 0.
    m_list->addItem(QStringLiteral("0"));
    m_percidx = kind_of(m_state.poptitle);
    // The pension list has 21 entries (0, 0.5 up to 10). A deferral list has 100 entries (0, 1,
    // 1.5 up to 50) and skips 0.5.
    if (m_percidx == 1) {
        for (int half = 1; half <= 20; ++half) // 0.5 to 10
            m_list->addItem(num::general(half * 0.5));
    } else if (m_percidx != 0) {
        for (int half = 2; half <= 100; ++half) // 1 to 50
            m_list->addItem(num::general(half * 0.5));
    }

    QString shown = QStringLiteral("0");
    if (const double *stored = percentage()) {
        // The stored value, rounded to one decimal, is shown only if it matches an entry: 2.54
        // shows 2.5, while 2.3 is not a half-percent step and shows 0.
        const double value = num::val(num::format(*stored, QStringLiteral("#0.0")));
        for (int i = 0; i < m_list->count(); ++i) {
            if (num::val(m_list->itemText(i)) == value) {
                shown = m_list->itemText(i);
                break;
            }
        }
    }
    m_list->setEditText(shown);
    // The last entry is the upper limit: 10 for the pension, 50 for a deferral, 0 for kind 0.
    m_maxperc = num::val(m_list->itemText(m_list->count() - 1));
}

void PercentDialog::cmbpopperc_LostFocus()
{
    QLineEdit *edit = m_list->lineEdit();
    // Text that is not a number, or a figure outside 0 to m_maxperc, becomes 0 (for example 12 in
    // the pension list). The figure kept is then rounded to two decimals.
    if (!num::is_numeric(edit->text())) edit->setText(num::format(0, QStringLiteral("#0")));
    const double typed = num::val(edit->text());
    if (typed < 0 || typed > m_maxperc) edit->setText(QStringLiteral("0"));
    const double value = num::val(num::format(num::val(edit->text()), QStringLiteral("#0.00")));
    double *target = percentage();
    if (!target) return;
    // The pension also gets its amount per pay period: 5 percent of a gross of 2000 gives 100.
    if (m_percidx == 1) {
        *target = value;
        m_state.pension = gross_per_period(m_state) * value * 0.01;
    } else {
        *target = val_rate(num::general(value));
    }
}

void PercentDialog::cmdperc_Click()
{
    // OK only closes the dialog; the list's lost-focus handler has already stored the percentage.
    accept();
}

int run_percent_popup(AppContext &ctx, QWidget *parent)
{
    PercentDialog dialog(ctx, parent);
    return dialog.run();
}

int PercentDialog::help_context(int percidx)
{
    // The help topic depends on the kind, so each percentage can have its own help.
    return ::help_context(QStringLiteral("FRMPOPPERC"), percidx);
}
