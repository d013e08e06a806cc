/*
 * Closes the projection by unloading its six pages in the listed order and then showing the menu
 * page frmnewmn.
 */
#include "projection/ProjectionFlow.h"
#include "ui/PageNames.h"

#include "ui/PageStack.h"

void close_future(AppContext &ctx)
{
    for (QLatin1String name : {pages::frmtotal, pages::frmzorfuture, pages::frmftable,
                               pages::frmrate, pages::frmnow, pages::frmfuture})
        ctx.pages.unload(name);
    ctx.pages.show(pages::frmnewmn);
}
