#include "catchup/CatchupPages.h"

#include "catchup/FrmZor.h"
#include "catchup/FrmZorContr.h"
#include "catchup/FrmZorSheet.h"
#include "catchup/FrmZorSheet1.h"
#include "ui/PageStack.h"

void register_catchup_pages(PageStack &pages, AppContext &ctx)
{
    pages.registerPage(QStringLiteral("frmzor"), [&ctx] { return new FrmZor(ctx); });
    pages.registerPage(QStringLiteral("frmzorcontr"), [&ctx] { return new FrmZorContr(ctx); });
    pages.registerPage(QStringLiteral("frmzorsheet"), [&ctx] { return new FrmZorSheet(ctx); });
    pages.registerPage(QStringLiteral("frmzorsheet1"), [&ctx] { return new FrmZorSheet1(ctx); });
}
