/*
 * Sets up the plain paycheck comparison worksheet. The constructor lays the catch-up picture over
 * the start of its button's caption and wires the catch-up and Next controls. load fills the
 * worksheet from the shared state, and each activation lays out the button column by zornext. The
 * catch-up flow opens only when chk_item returns 0.
 */
#include "comparison/CurSheetPage.h"

#include "comparison/WorksheetLayout.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/SharedState.h"
#include "ui/AppContext.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"
#include "ui/PageNames.h"
#include "ui/PageStack.h"
#include "ui/PictureBox.h"
#include "ui/Twips.h"

#include <QFontMetrics>
#include <QPushButton>
#include <algorithm>

namespace
{

// The catch-up picture lies over the left end of its button's first caption line, where the
// caption's leading underscores make room for it: it covers them, and not the second line.
void coverCaptionStart(QPushButton *button, PictureBox *picture)
{
    // The picture's width comes from the caption's leading underscores. For a 150x40 button with
    // two lines at 15 px spacing, a 100 px first line and 20 px of underscores: firstTop is
    // (40-30)/2 = 5, firstLeft is (150-100)/2 = 25, right is 45, and the cover is 43 by 17 px.
    const QStringList lines = button->text().split(QLatin1Char('\n'));
    const QString first = lines.value(0);
    qsizetype lead = 0;
    while (lead < first.size() && first.at(lead) == QLatin1Char('_'))
        ++lead;
    const QFontMetrics fm(button->font());
    const int blockHeight = fm.lineSpacing() * int(lines.size());
    const int firstTop = (button->height() - blockHeight) / 2;
    const int firstLeft = (button->width() - fm.horizontalAdvance(first)) / 2;
    const int right = firstLeft + fm.horizontalAdvance(first.left(lead));
    // The cover starts 3 px inside the button's corner and is never smaller than 16x16 px, even
    // when the caption has no underscores.
    const QRect cover(button->x() + 3, button->y() + 3, std::max(right - 2, 16),
                      std::max(firstTop + fm.lineSpacing() - 3, 16));
    picture->setGeometry(cover);
    QPalette pal = picture->palette();
    // The picture's background is filled with the button colour, so it hides the underscores
    // beneath it.
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    picture->setPalette(pal);
    picture->setAutoFillBackground(true);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

CurSheetPage::CurSheetPage(AppContext &ctx) : WorksheetPage(ctx, pages::frmcursheet, false)
{
    auto *zor = need<QPushButton>(this, QStringLiteral("cmdzor"));
    coverCaptionStart(zor, need<PictureBox>(this, QStringLiteral("piczor")));
    connect_guarded(zor, &QPushButton::clicked, this, [this] { go_zor(); });
    connect_guarded(need<PictureBox>(this, QStringLiteral("piczor")), &PictureBox::clicked, this,
                    [this] {
                        // Unlike the button, the picture clears zornext before it starts the flow.
                        this->ctx().state.zornext = 0;
                        go_zor();
                    });
    connect_guarded(need<QPushButton>(this, QStringLiteral("Cmdnewnext")), &QPushButton::clicked,
                    this, [this] { dwork_sheet(); });
    connect_guarded(need<PictureBox>(this, QStringLiteral("picnext")), &PictureBox::clicked, this,
                    [this] { dwork_sheet(); });
}

QSize CurSheetPage::designedTwips() const
{
    // The plain worksheet keeps its designed size, wider than the standard page.
    return QSize(kCurSheetWidth, kCurSheetHeight);
}

void CurSheetPage::load()
{
    set_formsize(ctx().state);
    fillWorksheet();
    ctx().messages.show_note();
}

void CurSheetPage::activate()
{
    set_zor();
}

void CurSheetPage::set_zor()
{
    SharedState &s = ctx().state;
    // Both catch-up controls are enabled only when velamt1 is non-zero.
    const bool usable = s.velamt1 != 0;
    set_enabled(this, QStringLiteral("cmdzor"), usable);
    set_enabled(this, QStringLiteral("piczor"), usable);

    // Only a zornext of exactly 1 swaps the catch-up controls for Next; any other value shows the
    // catch-up controls.
    const bool next = s.zornext == 1;
    set_visible(this, QStringLiteral("cmdzor"), !next);
    set_visible(this, QStringLiteral("piczor"), !next);
    if (QWidget *zor = find_control(this, QStringLiteral("cmdzor")))
        zor->resize(px(next ? 1000 : 2220), zor->height());
    for (const char *name : {"Cmdnewnext", "picnext"}) {
        set_visible(this, QString::fromLatin1(name), next);
        set_enabled(this, QString::fromLatin1(name), next);
    }
    // With Next shown, the buttons below move down by about 410 to 420 twips to make room for it.
    set_top(this, QStringLiteral("cmdprint"), next ? 860 : 440);
    set_top(this, QStringLiteral("cmdchart"), next ? 1280 : 860);
    set_top(this, QStringLiteral("picchart"), next ? 1290 : 880);
    set_top(this, QStringLiteral("cmdhelp"), next ? 1690 : 1280);
    set_top(this, QStringLiteral("cmdclose"), next ? 2100 : 1690);
}

int CurSheetPage::chk_item()
{
    const SharedState &s = ctx().state;
    // The sum covers the listed deductions but not the plan deferrals.
    const double deductions =
        s.commute + s.pension + s.health + s.dovra + s.hcfsa + s.other + s.fica_med;
    return chk_income(s, ctx().messages, deductions);
}

void CurSheetPage::go_zor()
{
    // The catch-up page opens only when the check passes (0); otherwise chk_income has already
    // shown its message.
    if (chk_item() == 0) ctx().pages.show(pages::frmzor);
}

void CurSheetPage::dwork_sheet()
{
    ctx().pages.show(pages::frmdcursheet);
}
