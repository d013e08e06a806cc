#pragma once

#include "ui/AppContext.h"

// Close on a projection page: the pages of the projection that are loaded go, top first, and
// the menu shows again.
void close_future(AppContext &ctx);
