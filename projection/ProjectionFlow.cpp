#include "projection/ProjectionFlow.h"

#include "ui/PageStack.h"

void close_future(AppContext &ctx)
{
    for (const char *name :
         {"frmtotal", "frmzorfuture", "frmftable", "frmrate", "frmnow", "frmfuture"})
        ctx.pages.unload(QString::fromLatin1(name));
    ctx.pages.show(QStringLiteral("frmnewmn"));
}
