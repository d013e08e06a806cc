#pragma once

struct AppContext;
class PageStack;

// Registers the projection's pages with the frame's page stack.
void register_projection_pages(PageStack &pages, AppContext &ctx);
