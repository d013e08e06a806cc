#include "projection/ProjectionPages.h"

#include "projection/FtablePage.h"
#include "projection/TotalPage.h"
#include "projection/ZorFuturePage.h"
#include "ui/PageStack.h"

void register_projection_pages(PageStack &pages, AppContext &ctx)
{
    // Each page of the flow registers here as it is built.
    pages.registerPage(QStringLiteral("frmftable"), [&ctx] { return new FtablePage(ctx); });
    pages.registerPage(QStringLiteral("frmzorfuture"), [&ctx] { return new ZorFuturePage(ctx); });
    pages.registerPage(QStringLiteral("frmtotal"), [&ctx] { return new TotalPage(ctx); });
}
