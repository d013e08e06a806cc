#include "app/tests/PlaceholderPage.h"

#include "engine/SharedState.h"
#include "ui/AppContext.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"

#include <QPushButton>

PlaceholderPage::PlaceholderPage(AppContext &ctx, const QString &name, const QString &what,
                                 CloseFlow close, QWidget *parent)
    : Page(ctx, name, parent), m_close(std::move(close))
{
    set_backcolor(this, QColor(192, 255, 192));
    build_controls(this, {
                             {.name = QStringLiteral("lbltitle"),
                              .kind = ControlKind::Label,
                              .left = 1200,
                              .top = 1440,
                              .width = 8400,
                              .height = 495,
                              .caption = what,
                              .font = {QStringLiteral("Times New Roman"), 14.25, true},
                              .fore = QColor(0, 64, 64),
                              .alignment = int(Qt::AlignHCenter)},
                             {.name = QStringLiteral("lblnote"),
                              .kind = ControlKind::Label,
                              .left = 1200,
                              .top = 2160,
                              .width = 8400,
                              .height = 735,
                              .caption = QStringLiteral(
                                  "This planner is not available yet in this version of Ormell. "
                                  "Close returns to the main menu."),
                              .font = {QStringLiteral("Arial"), 9.75},
                              .fore = QColor(0, 64, 0),
                              .alignment = int(Qt::AlignHCenter)},
                             {.name = QStringLiteral("Cmdnewclose"),
                              .kind = ControlKind::Button,
                              .left = 4920,
                              .top = 3360,
                              .width = 1215,
                              .height = 495,
                              .caption = QStringLiteral("Close"),
                              .font = {QStringLiteral("Arial"), 9, true}},
                         });
    connect(need<QPushButton>(this, QStringLiteral("Cmdnewclose")), &QPushButton::clicked, this,
            [this] {
                if (m_close) m_close(this->ctx());
            });
}

void PlaceholderPage::load()
{
    set_formsize(ctx().state);
    setGeometry(0, 0, width(), height());
}
