/*
 * Registers a factory for each catch-up page by name; every lambda captures the context by
 * reference, so the context must outlive the page stack's use of them.
 */
#include "catchup/CatchupPages.h"
#include "ui/PageNames.h"

#include "catchup/FrmZor.h"
#include "catchup/FrmZorContr.h"
#include "catchup/FrmZorSheet.h"
#include "catchup/FrmZorSheet1.h"
#include "ui/PageStack.h"

void register_catchup_pages(PageStack &pages, AppContext &ctx)
{
    pages.registerPage(pages::frmzor, [&ctx] { return new FrmZor(ctx); });
    pages.registerPage(pages::frmzorcontr, [&ctx] { return new FrmZorContr(ctx); });
    pages.registerPage(pages::frmzorsheet, [&ctx] { return new FrmZorSheet(ctx); });
    pages.registerPage(pages::frmzorsheet1, [&ctx] { return new FrmZorSheet1(ctx); });
}
