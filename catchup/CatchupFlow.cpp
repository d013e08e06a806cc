/*
 * Closes the catch-up planner: unloads its pages top first and shows the menu again unless the
 * comparison worksheet started it.
 */
#include "catchup/CatchupFlow.h"
#include "ui/PageNames.h"

#include "engine/SharedState.h"
#include "ui/PageStack.h"

void zorclose1(AppContext &ctx)
{
    for (QLatin1String name :
         {pages::frmzorsheet1, pages::frmzorsheet, pages::frmzorcontr, pages::frmzor})
        ctx.pages.unload(name);
}

void close_zor(AppContext &ctx)
{
    zorclose1(ctx);
    if (ctx.state.nwhichnew != 1 && ctx.state.nwhichnew != 2) ctx.pages.show(pages::frmnewmn);
}
