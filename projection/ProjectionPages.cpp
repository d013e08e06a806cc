/*
 * Registers a factory for each of the seven projection pages under its page name, so the page
 * stack builds a page through the factory instead of at registration. Each factory captures the
 * context by reference, so the context must outlive the page stack and every page made from it.
 */
#include "projection/ProjectionPages.h"
#include "ui/PageNames.h"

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
    pages.registerPage(pages::frmfuture, [&ctx] { return new FrmFuture(ctx); });
    pages.registerPage(pages::frmnow, [&ctx] { return new FrmNow(ctx); });
    pages.registerPage(pages::frmrate, [&ctx] { return new RatePage(ctx); });
    pages.registerPage(pages::frmdnote, [&ctx] { return new PortfolioNotePage(ctx); });
    pages.registerPage(pages::frmftable, [&ctx] { return new FtablePage(ctx); });
    pages.registerPage(pages::frmzorfuture, [&ctx] { return new ZorFuturePage(ctx); });
    pages.registerPage(pages::frmtotal, [&ctx] { return new TotalPage(ctx); });
}
