#pragma once

struct AppContext;
class PageStack;

// Registers the comparison worksheets and charts with the frame's page stack:
// frmcursheet, frmdcursheet, frmcurpie, frmdcurpie.
void register_comparison_pages(PageStack &pages, AppContext &ctx);
