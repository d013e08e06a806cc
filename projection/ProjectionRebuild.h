#pragma once

#include <array>

struct AppContext;

// Rebuilds the projection tables for the chosen rates (1 to 4) from the shared state, the
// rates and the user's pay cycle in the reference tables and the catch-up schedule, and stores
// the rate list and the base pay date it yields. Both tables are replaced in one transaction
// or neither is; a refusal of the file is thrown on.
void rebuild_projection(AppContext &ctx, const std::array<bool, 4> &chosen);
