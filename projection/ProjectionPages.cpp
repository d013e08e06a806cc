#include "projection/ProjectionPages.h"

#include "projection/FrmFuture.h"
#include "projection/FrmNow.h"
#include "projection/FtablePage.h"
#include "projection/PortfolioNotePage.h"
#include "projection/RatePage.h"
#include "projection/TotalPage.h"
#include "projection/ZorFuturePage.h"
#include "ui/PageStack.h"

void register_projection_pages(PageStack &pages, AppContext &ctx)
{
    pages.registerPage(QStringLiteral("frmfuture"), [&ctx] { return new FrmFuture(ctx); });
    pages.registerPage(QStringLiteral("frmnow"), [&ctx] { return new FrmNow(ctx); });
    pages.registerPage(QStringLiteral("frmrate"), [&ctx] { return new RatePage(ctx); });
    pages.registerPage(QStringLiteral("frmdnote"), [&ctx] { return new PortfolioNotePage(ctx); });
    pages.registerPage(QStringLiteral("frmftable"), [&ctx] { return new FtablePage(ctx); });
    pages.registerPage(QStringLiteral("frmzorfuture"), [&ctx] { return new ZorFuturePage(ctx); });
    pages.registerPage(QStringLiteral("frmtotal"), [&ctx] { return new TotalPage(ctx); });
}
