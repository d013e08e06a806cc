/*
 * Builds the plan selection from a table of five plan check boxes, OK, Help and two labels, and
 * ties the ticks to the plan flags in the shared state. The constructor ticks each box from its
 * flag; get_selplan writes the ticks back as the five flags and the five-character selplan code.
 * OK calls get_selplan and accepts, while reject calls it only when m_stored shows the ticks have
 * not been written yet.
 */
#include "entry/SelPlanDialog.h"

#include "engine/SharedState.h"
#include "ui/AppContext.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"
#include "ui/Help.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace
{

// Every control of the plan selection is written in the same bold font.
const FontSpec kBold = arial(9.75, true);

// Element numbers and tab order differ on the right column: element 4 (Roth 457) is tab 3 and
// element 3 (Roth 401(k)) is tab 4, so tabbing runs down the left column and then down the right.
QList<ControlSpec> controls()
{
    QList<ControlSpec> t;
    t << label_row("Label1", 240, 180, 5445, 495,
                   "Select Plan(s) in which you currently participate/plan to participate:")
             .font(kBold);
    t << check_row("chkplan", 600, 840, 2000, 300, "457 ").element(0).tab(0).font(kBold);
    t << check_row("chkplan", 600, 1260, 2000, 300, "401(k) ").element(1).tab(1).font(kBold);
    t << check_row("chkplan", 600, 1680, 2000, 300, "403(b) ").element(2).tab(2).font(kBold);
    t << check_row("chkplan", 3240, 840, 2200, 300, "Roth 457").element(4).tab(3).font(kBold);
    t << check_row("chkplan", 3240, 1260, 2200, 300, "Roth 401(k) ").element(3).tab(4).font(kBold);
    t << button_row("cmdok", 1560, 2280, 1215, 435, "OK").tab(5).font(kBold);
    t << button_row("cmdhelp", 3120, 2280, 1215, 435, "Help").tab(6).font(kBold);
    t << label_row("lblnote", 240, 2880, 5445, 375).font(kBold);
    return t;
}

} // namespace

SelPlanDialog::SelPlanDialog(AppContext &ctx, QWidget *parent)
    // The plan selection shows no title text.
    : EntryDialog(ctx.state, ctx.messages, ctx.clock, &ctx.help, QStringLiteral("frmselPlan"),
                  QStringLiteral(" "), 5925, 3525, controls(), parent),
      m_ctx(ctx)
{
    centre();
    set_text(this, QStringLiteral("lblnote"), QString());
    const SharedState &s = ctx.state;
    // Indexed by element number, so selroth ticks element 3 (Roth 401(k)) and selroth457 ticks
    // element 4 (Roth 457).
    const int flags[5] = {s.selvel, s.sel401k, s.sel403b, s.selroth, s.selroth457};
    for (int i = 0; i < 5; ++i)
        box(i)->setChecked(flags[i] != 0);
    connect_guarded(need<QPushButton>(this, QStringLiteral("cmdok")), &QPushButton::clicked, this,
                    [this] { cmdok_Click(); });
    connect_guarded(need<QPushButton>(this, QStringLiteral("cmdhelp")), &QPushButton::clicked, this,
                    [this] { cmdhelp_Click(); });
}

void SelPlanDialog::cmdok_Click()
{
    get_selplan();
    accept();
}

QCheckBox *SelPlanDialog::box(int index) const
{
    return need<QCheckBox>(const_cast<SelPlanDialog *>(this), QStringLiteral("chkplan"), index);
}

int SelPlanDialog::get_selplan()
{
    SharedState &s = m_ctx.state;
    auto on = [this](int i) { return box(i)->isChecked() ? 1 : 0; };
    s.selplan.clear();
    // The code order differs from element order; for example, ticking only 457 and Roth 457 gives
    // "10001", and only 403(b) gives "00010".
    for (int i : {0, 1, 3, 2, 4})
        s.selplan += QString::number(on(i));
    s.selvel = SharedState::flag(on(0));
    s.sel401k = SharedState::flag(on(1));
    s.sel403b = SharedState::flag(on(2));
    s.selroth = SharedState::flag(on(3));
    s.selroth457 = SharedState::flag(on(4));
    // Marks the ticks as written so that reject does not write them a second time.
    m_stored = true;
    return 1;
}

void SelPlanDialog::reject()
{
    if (!m_stored) get_selplan();
    EntryDialog::reject();
}

int run_selplan_dialog(AppContext &ctx, QWidget *parent)
{
    SelPlanDialog dialog(ctx, parent);
    return dialog.run();
}
