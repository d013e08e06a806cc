#include "catchup/CatchupPages.h"

#include "catchup/CatchupPending.h"
#include "catchup/FrmZor.h"
#include "ui/PageStack.h"

void register_catchup_pages(PageStack &pages, AppContext &ctx)
{
    pages.registerPage(QStringLiteral("frmzor"), [&ctx] { return new FrmZor(ctx); });
    // The underutilized contributions page is not in this version yet.
    pages.registerPage(QStringLiteral("frmzorcontr"),
                       [&ctx] { return new CatchupPending(ctx, QStringLiteral("frmzorcontr")); });
}
