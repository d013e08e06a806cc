#pragma once

#include "engine/SharedState.h"

#include <QString>
#include <span>

// The plan entries of the paycheck: each of the four percentage plans in a current and a
// desired column, and the 403(b) amount. One table for the pay rules and the entry pages.
struct PlanKind {
    const char *kind;            // kind key: "VEL", "VEL1", ..., "403B"
    int position;                // place in the plan code selplan (1 to 5)
    bool desired;                // the desired column
    double SharedState::*rate;   // percentage; nullptr for the 403(b)
    double SharedState::*amount; // amount per pay period
    const char *rateBox;         // nullptr for the 403(b)
    const char *amountBox;

    bool isPercentage() const { return rate != nullptr; }
    // Sets the percentage and the amount to 0.
    void clear(SharedState &s) const
    {
        if (rate) s.*rate = 0;
        s.*amount = 0;
    }
};

// The four percentage plans in their stacking order (457, Roth 457, pre-tax 401(k),
// Roth 401(k)), each current then desired, then the 403(b).
std::span<const PlanKind> plan_kinds();

// The plan entry of a kind key; nullptr for any other key.
const PlanKind *plan_kind(const QString &kind);

// Whether the plan at a place of the plan code (1 to 5) is selected; a code shorter than five
// characters counts its missing plans as not selected.
inline bool plan_selected(const SharedState &s, int position)
{
    return position >= 1 && position <= s.selplan.size() && s.selplan.at(position - 1) == u'1';
}
