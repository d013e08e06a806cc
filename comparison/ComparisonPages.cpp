#include "comparison/ComparisonPages.h"

#include "comparison/CurSheetPage.h"
#include "comparison/DCurSheetPage.h"
#include "comparison/PayChartPage.h"
#include "ui/PageStack.h"

void register_comparison_pages(PageStack &pages, AppContext &ctx)
{
    pages.registerPage(QStringLiteral("frmcursheet"), [&ctx] { return new CurSheetPage(ctx); });
    pages.registerPage(QStringLiteral("frmdcursheet"), [&ctx] { return new DCurSheetPage(ctx); });
    pages.registerPage(QStringLiteral("frmcurpie"),
                       [&ctx] { return new PayChartPage(ctx, QStringLiteral("frmcurpie")); });
    pages.registerPage(QStringLiteral("frmdcurpie"),
                       [&ctx] { return new PayChartPage(ctx, QStringLiteral("frmdcurpie")); });
}
