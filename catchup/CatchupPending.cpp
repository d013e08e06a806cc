#include "catchup/CatchupPending.h"

#include "catchup/CatchupFlow.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"

#include <QPushButton>

CatchupPending::CatchupPending(AppContext &ctx, const QString &name, QWidget *parent)
    : Page(ctx, name, parent)
{
    setWindowTitle(QStringLiteral("Ormell"));
    set_backcolor(this, kPageGreen);
    QList<ControlSpec> t;
    t << label_row(QStringLiteral("lbltitle"), 1200, 1440, 8400, 495,
                   QStringLiteral("Zorvance (ZOR)"))
             .font(FontSpec{QStringLiteral("Times New Roman"), 14.25, true})
             .fore(QColor(0, 64, 64))
             .align(Qt::AlignHCenter);
    t << label_row(QStringLiteral("lblnote"), 1200, 2160, 8400, 735,
                   QStringLiteral("You are eligible for ZOR. The next steps of the ZOR planner are "
                                  "not available yet in this version of Ormell."))
             .font(arial(9.75))
             .fore(QColor(0, 64, 0))
             .align(Qt::AlignHCenter);
    t << button_row(QStringLiteral("Cmdnewclose"), 4920, 3360, 1215, 495, QStringLiteral("Close"))
             .font(arial(9, true));
    // The controls exist only after build_controls, so the Close button is looked up and connected
    // after this call.
    build_controls(this, t);
    connect(need<QPushButton>(this, QStringLiteral("Cmdnewclose")), &QPushButton::clicked, this,
            [this] { close_zor(this->ctx()); });
}

void CatchupPending::load()
{
    set_formsize(ctx().state);
}
