/*
 * Page that stands in for the future value table. It shows a title and a line telling how many
 * future rows the projection database holds, with Previous and Close buttons. Previous unloads
 * this page from the page stack, and Close hands over to close_future.
 */
#include "projection/FutureTablePage.h"

#include "data/Database.h"
#include "ui/AppContext.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/PageFlows.h"
#include "ui/PageStack.h"

#include <QPushButton>
#include <exception>

FutureTablePage::FutureTablePage(AppContext &ctx, QWidget *parent)
    : Page(ctx, QStringLiteral("frmftable"), parent)
{
    setWindowTitle(QStringLiteral("Ormell"));
    set_backcolor(this, QColor(224, 224, 224));
    build_controls(this, {
                             {.name = QStringLiteral("lbltitle"),
                              .kind = ControlKind::Label,
                              .left = 1200,
                              .top = 1440,
                              .width = 8400,
                              .height = 735,
                              .caption = QStringLiteral("How Will My 457 And/Or 401(k) Velmont "
                                                        "Account Look In The Future?"),
                              .font = {QStringLiteral("Times New Roman"), 14.25, true},
                              .fore = QColor(128, 0, 0),
                              .alignment = int(Qt::AlignHCenter)},
                             {.name = QStringLiteral("lblnote"),
                              .kind = ControlKind::Label,
                              .left = 1200,
                              .top = 2280,
                              .width = 8400,
                              .height = 735,
                              .font = {QStringLiteral("Arial"), 9.75},
                              .alignment = int(Qt::AlignHCenter)},
                             {.name = QStringLiteral("Cmdnewprev"),
                              .kind = ControlKind::Button,
                              .left = 3600,
                              .top = 3360,
                              .width = 1215,
                              .height = 495,
                              .caption = QStringLiteral("Previous"),
                              .font = {QStringLiteral("Arial"), 9, true}},
                             {.name = QStringLiteral("CmdClose"),
                              .kind = ControlKind::Button,
                              .left = 6240,
                              .top = 3360,
                              .width = 1215,
                              .height = 495,
                              .caption = QStringLiteral("Close"),
                              .font = {QStringLiteral("Arial"), 9, true}},
                         });
    // The page is unloaded by its object name, which uncovers the page beneath it.
    connect(need<QPushButton>(this, QStringLiteral("Cmdnewprev")), &QPushButton::clicked, this,
            [this] { this->ctx().pages.unload(objectName()); });
    connect(need<QPushButton>(this, QStringLiteral("CmdClose")), &QPushButton::clicked, this,
            [this] { close_future(this->ctx()); });
}

void FutureTablePage::load()
{
    set_formsize(ctx().state);
    // Keeps the size set_formsize chose and moves the page to its parent's origin.
    setGeometry(0, 0, width(), height());
    int years = 0;
    try {
        // Each future row counts as one year, so a table of 30 rows reads "30 year(s)".
        years = int(ctx().db.projection().future_rows().size());
    } catch (const std::exception &) {
        // an unreadable table counts as empty
    }
    set_text(this, QStringLiteral("lblnote"),
             QStringLiteral("The projection was built for %1 year(s) until separation. Its table "
                            "page is not available yet in this version of Ormell.")
                 .arg(years));
}
