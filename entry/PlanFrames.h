#pragma once

#include "engine/SharedState.h"

// The frames of the plan area in their stacking order, with their place in the plan code and
// the top each takes in the order shown.
struct PlanFrame {
    const char *frame;
    int position;
    double SharedState::*top;
};

inline constexpr PlanFrame kFrames[] = {
    {"fram457", 1, &SharedState::topvel},   {"framroth457", 5, &SharedState::toproth457},
    {"fram401k", 2, &SharedState::top401k}, {"framroth", 3, &SharedState::toproth},
    {"fram403b", 4, &SharedState::top403b},
};
