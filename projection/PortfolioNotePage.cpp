#include "projection/PortfolioNotePage.h"
#include "ui/PageNames.h"

#include "projection/Portfolios.h"
#include "ui/AppContext.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/PageStack.h"

#include <QPushButton>

namespace
{

const QColor kRed(128, 0, 0);

QList<ControlSpec> controls()
{
    QList<ControlSpec> t;
    t.append({.name = QStringLiteral("PortA"),
              .index = 0,
              .kind = ControlKind::Label,
              .left = 720,
              .top = 360,
              .width = 9000,
              .height = 420,
              .caption = QStringLiteral("Sample Investment Allocation Portfolios*"),
              .font = {QStringLiteral("Times New Roman"), 14.25, true},
              .fore = kRed,
              .wordWrap = false});
    // Portfolio 0 top left, 1 top right, 2 bottom left, 3 bottom right, each in its box.
    const int boxLeft[] = {720, 5520, 720, 5520};
    const int boxTop[] = {1080, 1080, 4080, 4080};
    constexpr int boxWidth = 4560, boxHeight = 2760, line = 270;
    for (int k = 0; k < portfolios::count; ++k) {
        t.append({.name = QStringLiteral("Shape%1").arg(k + 1),
                  .kind = ControlKind::Shape,
                  .left = boxLeft[k],
                  .top = boxTop[k],
                  .width = boxWidth,
                  .height = boxHeight});
        const QStringList lines = portfolios::lines(k);
        for (int i = 0; i < lines.size(); ++i) {
            const bool heading = i == 0;
            const bool group = lines[i].contains(QStringLiteral("Funds - "));
            t.append({.name = QStringLiteral("PortA"),
                      .index = 1 + k * 10 + i,
                      .kind = ControlKind::Label,
                      .left = boxLeft[k] + (heading || group ? 240 : 600),
                      .top = boxTop[k] + 180 + i * line,
                      .width = boxWidth - 720,
                      .height = line - 15,
                      .caption = lines[i],
                      .font = {QStringLiteral("Arial"), 9, heading || group},
                      .fore = heading ? kRed : QColor(),
                      .wordWrap = false});
        }
    }
    t.append({.name = QStringLiteral("lblnote"),
              .index = 0,
              .kind = ControlKind::Label,
              .left = 720,
              .top = 7020,
              .width = 7200,
              .height = 600,
              .caption = QStringLiteral("* The funds that make up the four pre-arranged portfolios "
                                        "are varying percentages of the             Plan's core "
                                        "investment options."),
              .font = {QStringLiteral("Arial"), 9},
              .fore = kRed});
    t.append({.name = QStringLiteral("cmdnoteok"),
              .kind = ControlKind::Button,
              .left = 9000,
              .top = 7080,
              .width = 975,
              .height = 420,
              .caption = QStringLiteral("OK"),
              .tabIndex = 0});
    return t;
}

} // namespace

PortfolioNotePage::PortfolioNotePage(AppContext &ctx, QWidget *parent)
    : Page(ctx, pages::frmdnote, parent)
{
    setWindowTitle(QStringLiteral("Ormell"));
    set_backcolor(this, Qt::white);
    build_controls(this, controls());
    connect(need<QPushButton>(this, QStringLiteral("cmdnoteok")), &QPushButton::clicked, this,
            [this] { this->ctx().pages.unload(objectName()); });
}

void PortfolioNotePage::load()
{
    set_formsize(ctx().state);
    setGeometry(0, 0, width(), height());
}
