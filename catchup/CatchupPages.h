#pragma once

struct AppContext;
class PageStack;

// Registers the catch-up planner's pages with the frame's page stack.
void register_catchup_pages(PageStack &pages, AppContext &ctx);
