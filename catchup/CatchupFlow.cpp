#include "catchup/CatchupFlow.h"

#include "engine/SharedState.h"
#include "ui/PageStack.h"

void unload_catchup_pages(AppContext &ctx)
{
    for (const char *name : {"frmzorsheet1", "frmzorsheet", "frmzorcontr", "frmzor"})
        ctx.pages.unload(QString::fromLatin1(name));
}

void close_zor(AppContext &ctx)
{
    unload_catchup_pages(ctx);
    if (ctx.state.nwhichnew != 1 && ctx.state.nwhichnew != 2)
        ctx.pages.show(QStringLiteral("frmnewmn"));
}
