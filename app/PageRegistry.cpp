/*
 * Maps each page name to a factory that builds that page on demand with the shared application
 * context. The flows' own registrars add their pages the same way.
 */
#include "app/PageRegistry.h"

#include "app/MenuPage.h"
#include "app/SplashPage.h"
#include "catchup/CatchupPages.h"
#include "comparison/ComparisonPages.h"
#include "entry/FrmCur.h"
#include "projection/ProjectionPages.h"
#include "ui/AppContext.h"
#include "ui/PageNames.h"
#include "ui/PageStack.h"

// The factories capture the context by reference, so it must outlive the page stack's use of them.
void register_pages(PageStack &pages, AppContext &ctx)
{
    pages.registerPage(pages::frmormell, [&ctx] { return new SplashPage(ctx); });
    pages.registerPage(pages::frmnewmn, [&ctx] { return new MenuPage(ctx); });

    // The paycheck entry page.
    pages.registerPage(pages::frmcur, [&ctx] { return new FrmCur(ctx); });
    // The comparison worksheets and charts.
    register_comparison_pages(pages, ctx);

    // The planners' pages.
    register_catchup_pages(pages, ctx);
    register_projection_pages(pages, ctx);
}
