#include "catchup/CatchupPages.h"

#include "ui/PageStack.h"

void register_catchup_pages(PageStack &pages, AppContext &ctx)
{
    // Each page of the flow registers here as it is built.
    (void)pages;
    (void)ctx;
}
