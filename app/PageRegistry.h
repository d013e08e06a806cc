#pragma once

struct AppContext;
class PageStack;

// Registers every page of the program with the frame's page stack, by name: the splash page,
// the main menu and the first page of each flow. Pages made by other parts of the program are
// registered here too, one line each.
void register_pages(PageStack &pages, AppContext &ctx);
