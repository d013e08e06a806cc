#include "projection/PortfolioDialog.h"

#include "engine/SharedState.h"
#include "projection/Portfolios.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/HandlerGuard.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <algorithm>

namespace
{

// Each portfolio's frame; only the one shown is moved to the place of frame 0.
constexpr int kFrameLeft = 120;
constexpr int kFrameTop = 60;
constexpr int kFrameWidth = 3780;
constexpr int kFrameHeight = 2820;
constexpr int kLineHeight = 270;

// A portfolio's lines: its name in bold red, the fund groups in bold, the funds plain.
const RowLook kHeadingLook{.font = arial(8.25, true), .fore = QColor(128, 0, 0), .wordWrap = false};
const RowLook kGroupLook{.font = arial(8.25, true), .wordWrap = false};
const RowLook kLineLook{.font = arial(8.25), .wordWrap = false};

} // namespace

PortfolioDialog::PortfolioDialog(const SharedState &state, QWidget *parent)
    : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmPortfolios"));
    setWindowTitle(QStringLiteral("Sample Investment Allocation Portfolios"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    QList<ControlSpec> t;
    for (int k = 0; k < portfolios::count; ++k) {
        const QString frame = control_name(QStringLiteral("framPort"), k);
        // The frames lie side by side as designed; the load moves the one shown.
        t << frame_row(QStringLiteral("framPort"), kFrameLeft + k * 240, kFrameTop + k * 120,
                       kFrameWidth, kFrameHeight)
                 .element(k)
                 .visible(false);
        const QStringList lines = portfolios::lines(k);
        for (int i = 0; i < lines.size(); ++i) {
            const bool heading = i == 0;
            const bool group = lines[i].contains(QStringLiteral("Funds - "));
            t << label_row(QStringLiteral("PortA"), group || heading ? 120 : 360,
                           240 + i * kLineHeight, kFrameWidth - 480, kLineHeight - 15, lines[i])
                     .element(k * 10 + i)
                     .in(frame)
                     .look(heading ? kHeadingLook
                           : group ? kGroupLook
                                   : kLineLook);
        }
    }
    t << button_row(QStringLiteral("cmdpok"), 1560, 3000, 900, 375, QStringLiteral("OK"));
    build_controls(this, t);
    // A window manager draws the title in its own bar, beside its buttons: the dialog is made
    // wide enough for the whole title there, its controls kept together in the middle.
    const int width = std::max(px(kWidth), titleRoom());
    const int shift = (width - px(kWidth)) / 2;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->move(child->pos() + QPoint(shift, 0));
    setFixedSize(width, px(kHeight));
    connect_guarded(need<QPushButton>(this, QStringLiteral("cmdpok")), &QPushButton::clicked, this,
                    [this] { cmdpok_Click(); });
}

void PortfolioDialog::cmdpok_Click()
{
    accept();
}

int PortfolioDialog::titleRoom() const
{
    QFont title = QApplication::font();
    title.setBold(true);
    // About the room of a title bar's close, maximise and minimise buttons and its padding.
    constexpr int kBarButtons = 120;
    return QFontMetrics(title).horizontalAdvance(windowTitle()) + kBarButtons;
}

QPointF PortfolioDialog::placeTwips() const
{
    return {m_state.portleft + m_state.mdileft, m_state.porttop + m_state.mditop};
}

void PortfolioDialog::showEvent(QShowEvent *event)
{
    const QPointF at = placeTwips();
    move(px(at.x()), px(at.y()));
    const int shown = m_state.portindex;
    QWidget *first = need<QWidget>(this, QStringLiteral("framPort"), 0);
    for (int k = 0; k < portfolios::count; ++k) {
        QWidget *frame = need<QWidget>(this, QStringLiteral("framPort"), k);
        if (k == shown) frame->move(first->pos());
        frame->setVisible(k == shown);
    }
    QDialog::showEvent(event);
}
