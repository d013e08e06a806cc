/*
 * Note page that draws the four sample portfolios, one in each box of a 2×2 grid, with a title and
 * a footnote. It is built once from portfolios::lines, and OK unloads it from the page stack.
 */
#include "projection/PortfolioNotePage.h"
#include "ui/PageNames.h"

#include "projection/Portfolios.h"
#include "ui/AppContext.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"
#include "ui/PageStack.h"

#include <QPushButton>

namespace
{

const QColor kRed(128, 0, 0);
// A portfolio's lines: its name in bold red, the fund groups in bold, the funds plain.
const RowLook kHeadingLook{.font = arial(9, true), .fore = kRed, .wordWrap = false};
const RowLook kGroupLook{.font = arial(9, true), .wordWrap = false};
const RowLook kLineLook{.font = arial(9), .wordWrap = false};

QList<ControlSpec> controls()
{
    QList<ControlSpec> t;
    t << label_row(QStringLiteral("PortA"), 720, 360, 9000, 420,
                   QStringLiteral("Sample Investment Allocation Portfolios*"))
             .element(0)
             .font(FontSpec{QStringLiteral("Times New Roman"), 14.25, true})
             .fore(kRed)
             .wordWrap(false);
    // Portfolio 0 top left, 1 top right, 2 bottom left, 3 bottom right, each in its box.
    const int boxLeft[] = {720, 5520, 720, 5520};
    // The rows are 3000 twips apart and each box is 2760 high, which leaves 240 twips between the
    // boxes.
    const int boxTop[] = {1080, 1080, 4080, 4080};
    constexpr int boxWidth = 4560, boxHeight = 2760, line = 270;
    // The box arrays hold four entries, so portfolios::count must not exceed four.
    for (int k = 0; k < portfolios::count; ++k) {
        t << shape_row(QStringLiteral("Shape%1").arg(k + 1), boxLeft[k], boxTop[k], boxWidth,
                       boxHeight);
        const QStringList lines = portfolios::lines(k);
        for (int i = 0; i < lines.size(); ++i) {
            const bool heading = i == 0;
            const bool group = lines[i].contains(QStringLiteral("Funds - "));
            t << label_row(QStringLiteral("PortA"), boxLeft[k] + (heading || group ? 240 : 600),
                           boxTop[k] + 180 + i * line, boxWidth - 720, line - 15, lines[i])
                     .element(1 + k * 10 + i)
                     .look(heading ? kHeadingLook
                           : group ? kGroupLook
                                   : kLineLook);
        }
    }
    t << label_row(QStringLiteral("lblnote"), 720, 7020, 7200, 600,
                   QStringLiteral("* The funds that make up the four pre-arranged portfolios "
                                  "are varying percentages of the             Plan's core "
                                  "investment options."))
             .element(0)
             .font(arial(9))
             .fore(kRed);
    t << button_row(QStringLiteral("cmdnoteok"), 9000, 7080, 975, 420, QStringLiteral("OK")).tab(0);
    return t;
}

} // namespace

PortfolioNotePage::PortfolioNotePage(AppContext &ctx, QWidget *parent)
    : Page(ctx, pages::frmdnote, parent)
{
    setWindowTitle(QStringLiteral("Ormell"));
    set_backcolor(this, Qt::white);
    build_controls(this, controls());
    connect_guarded(need<QPushButton>(this, QStringLiteral("cmdnoteok")), &QPushButton::clicked,
                    this, [this] { cmdnoteok_Click(); });
}

void PortfolioNotePage::cmdnoteok_Click()
{
    // Unloading by object name removes this page from the stack.
    ctx().pages.unload(objectName());
}

void PortfolioNotePage::load()
{
    set_formsize(ctx().state);
    // Keeps the size set_formsize chose and moves the page to its parent's origin.
    setGeometry(0, 0, width(), height());
}
