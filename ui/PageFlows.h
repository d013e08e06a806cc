#pragma once

#include "ui/PageNames.h"

#include "ui/AppContext.h"
#include "ui/PageStack.h"

#include <QString>

// Close in the paycheck comparison, shared by the entry page and the worksheets (two folders):
// the pages of the flow that are loaded go, top first (charts, worksheets, then the entry page),
// and the main menu shows again; the shared state is left as it is. The planners close their
// own flows (catchup/CatchupFlow.h, projection/ProjectionFlow.h).
inline void close_cur(AppContext &ctx)
{
    for (QLatin1String name : {pages::frmdcurpie, pages::frmdcursheet, pages::frmcurpie,
                               pages::frmcursheet, pages::frmcur})
        ctx.pages.unload(name);
    ctx.pages.show(pages::frmnewmn);
}
