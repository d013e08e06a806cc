/*
 * Holds the one static table of plan entries, binding each kind key to its plan-code place, its
 * column, the shared-state fields it reads and writes through member pointers, and its boxes; the
 * lookups hand out pointers into this table.
 */
#include "engine/PlanKinds.h"

namespace
{

using S = SharedState;

const PlanKind kPlans[] = {
    {"VEL", 1, false, &S::velrate, &S::velamt, "txtvelrate", "txtvelamt"},
    {"VEL1", 1, true, &S::velrate1, &S::velamt1, "txtvel1rate", "txtvel1amt"},
    {"ROTH457", 5, false, &S::roth457rate, &S::roth457amt, "txtRoth457rate", "txtRoth457amt"},
    {"ROTH4571", 5, true, &S::roth457rate1, &S::roth457amt1, "txtRoth4571rate", "txtroth4571amt"},
    {"401K", 2, false, &S::rate401k, &S::amt401k, "txt401krate", "txt401kamt"},
    {"401K1", 2, true, &S::rate401k1, &S::amt401k1, "txt401k1rate", "txt401k1amt"},
    {"ROTH", 3, false, &S::rothrate, &S::rothamt, "txtRothrate", "txtRothamt"},
    {"ROTH1", 3, true, &S::rothrate1, &S::rothamt1, "txtRoth1rate", "txtroth1amt"},
    {"403B", 4, false, nullptr, &S::amt403b, nullptr, "txt403bamt"},
};

} // namespace

std::span<const PlanKind> plan_kinds()
{
    return kPlans;
}

const PlanKind *plan_kind(const QString &kind)
{
    for (const PlanKind &p : kPlans)
        if (kind == QLatin1String(p.kind)) return &p;
    return nullptr;
}
