#pragma once

#include "ui/AppContext.h"

// The pages of the catch-up planner, top first, and how the flow ends.

// Unloads the catch-up pages that are loaded, top first (the schedule worksheet's Next, and
// close_zor).
void zorclose1(AppContext &ctx);

// Close on a catch-up page: the pages go, and the menu shows again only when the planner was
// started from it (nwhichnew 0); started from the comparison worksheet (nwhichnew 1 or 2), that
// worksheet, still loaded below, is the top page again.
void close_zor(AppContext &ctx);
