#pragma once

#include "ui/AppContext.h"
#include "ui/PageStack.h"

#include <QString>

// Close in the paycheck comparison, shared by the entry page and the worksheets (two folders):
// the pages of the flow that are loaded go, top first (charts, worksheets, then the entry page),
// and the main menu shows again; the shared state is left as it is. The planners close their
// own flows (catchup/CatchupFlow.h, projection/ProjectionFlow.h).
inline void close_cur(AppContext &ctx)
{
    for (const char *name : {"frmdcurpie", "frmdcursheet", "frmcurpie", "frmcursheet", "frmcur"})
        ctx.pages.unload(QString::fromLatin1(name));
    ctx.pages.show(QStringLiteral("frmnewmn"));
}
