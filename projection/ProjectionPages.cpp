#include "projection/ProjectionPages.h"

#include "ui/PageStack.h"

void register_projection_pages(PageStack &pages, AppContext &ctx)
{
    // Each page of the flow registers here as it is built.
    (void)pages;
    (void)ctx;
}
