/*
 * Registers a factory for each comparison page with the page stack; every lambda keeps the context
 * by reference, so the context must outlive the stack and any page it creates.
 */
#include "comparison/ComparisonPages.h"

#include "comparison/CurSheetPage.h"
#include "comparison/DCurSheetPage.h"
#include "comparison/PayChartPage.h"
#include "ui/PageNames.h"
#include "ui/PageStack.h"

void register_comparison_pages(PageStack &pages, AppContext &ctx)
{
    pages.registerPage(pages::frmcursheet, [&ctx] { return new CurSheetPage(ctx); });
    pages.registerPage(pages::frmdcursheet, [&ctx] { return new DCurSheetPage(ctx); });
    // Both chart pages share one class; the name passed in decides whether the page gets the
    // catch-up layout.
    pages.registerPage(pages::frmcurpie,
                       [&ctx] { return new PayChartPage(ctx, pages::frmcurpie); });
    pages.registerPage(pages::frmdcurpie,
                       [&ctx] { return new PayChartPage(ctx, pages::frmdcurpie); });
}
