/*
 * Builds a page with a light green background, a centred title taken from `what`, a fixed note and
 * a Close button. Clicking Close calls the close function given at construction with the page's
 * context. load sizes the page from the shared state and puts it at the origin.
 */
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
    build_controls(
        this, {
                  label_row("lbltitle", 1200, 1440, 8400, 495, what)
                      .font(FontSpec{QStringLiteral("Times New Roman"), 14.25, true})
                      .fore(QColor(0, 64, 64))
                      .align(Qt::AlignHCenter),
                  label_row("lblnote", 1200, 2160, 8400, 735,
                            "This planner is not available yet in this version of Ormell. Close "
                            "returns to the main menu.")
                      .font(arial(9.75))
                      .fore(QColor(0, 64, 0))
                      .align(Qt::AlignHCenter),
                  button_row("Cmdnewclose", 4920, 3360, 1215, 495, "Close").font(arial(9, true)),
              });
    connect(need<QPushButton>(this, QStringLiteral("Cmdnewclose")), &QPushButton::clicked, this,
            [this] {
                // An empty std::function is skipped, since calling it would throw
                // std::bad_function_call.
                if (m_close) m_close(this->ctx());
            });
}

void PlaceholderPage::load()
{
    set_formsize(ctx().state);
    // Keeps the current size and moves the page to (0, 0).
    setGeometry(0, 0, width(), height());
}
