#include "projection/PortfolioDialog.h"

#include "engine/SharedState.h"
#include "projection/Portfolios.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Twips.h"

#include <QPushButton>

namespace
{

// Each portfolio's frame; only the one shown is moved to the place of frame 0.
constexpr int kFrameLeft = 120;
constexpr int kFrameTop = 60;
constexpr int kFrameWidth = 3780;
constexpr int kFrameHeight = 2820;
constexpr int kLineHeight = 270;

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
        t.append({.name = QStringLiteral("framPort"),
                  .index = k,
                  .kind = ControlKind::Frame,
                  .left = kFrameLeft + k * 240,
                  .top = kFrameTop + k * 120,
                  .width = kFrameWidth,
                  .height = kFrameHeight,
                  .visible = false});
        const QStringList lines = portfolios::lines(k);
        for (int i = 0; i < lines.size(); ++i) {
            const bool heading = i == 0;
            const bool group = lines[i].contains(QStringLiteral("Funds - "));
            t.append({.name = QStringLiteral("PortA"),
                      .index = k * 10 + i,
                      .kind = ControlKind::Label,
                      .left = group || heading ? 120 : 360,
                      .top = 240 + i * kLineHeight,
                      .width = kFrameWidth - 480,
                      .height = kLineHeight - 15,
                      .caption = lines[i],
                      .parent = frame,
                      .font = {QStringLiteral("Arial"), 8.25, heading || group},
                      .fore = heading ? QColor(128, 0, 0) : QColor(),
                      .wordWrap = false});
        }
    }
    t.append({.name = QStringLiteral("cmdpok"),
              .kind = ControlKind::Button,
              .left = 1560,
              .top = 3000,
              .width = 900,
              .height = 375,
              .caption = QStringLiteral("OK")});
    build_controls(this, t);
    setFixedSize(px(kWidth), px(kHeight));
    connect(need<QPushButton>(this, QStringLiteral("cmdpok")), &QPushButton::clicked, this,
            &QDialog::accept);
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
