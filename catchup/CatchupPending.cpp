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
    set_backcolor(this, QColor(192, 255, 192));
    ControlSpec title = control_row(ControlKind::Label, QStringLiteral("lbltitle"), -1, 1200, 1440,
                                    8400, 495, QStringLiteral("Zorvance (ZOR)"));
    title.font = {QStringLiteral("Times New Roman"), 14.25, true};
    title.fore = QColor(0, 64, 64);
    title.alignment = int(Qt::AlignHCenter);
    ControlSpec note = control_row(
        ControlKind::Label, QStringLiteral("lblnote"), -1, 1200, 2160, 8400, 735,
        QStringLiteral("You are eligible for ZOR. The next steps of the ZOR planner are not "
                       "available yet in this version of Ormell."));
    note.font = {QStringLiteral("Arial"), 9.75};
    note.fore = QColor(0, 64, 0);
    note.alignment = int(Qt::AlignHCenter);
    ControlSpec close = control_row(ControlKind::Button, QStringLiteral("Cmdnewclose"), -1, 4920,
                                    3360, 1215, 495, QStringLiteral("Close"));
    close.font = {QStringLiteral("Arial"), 9, true};
    build_controls(this, {title, note, close});
    connect(need<QPushButton>(this, QStringLiteral("Cmdnewclose")), &QPushButton::clicked, this,
            [this] { close_zor(this->ctx()); });
}

void CatchupPending::load()
{
    set_formsize(ctx().state);
}
