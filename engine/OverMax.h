#pragma once

#include <QString>

// The outcome of holding the plan groups to the annual maximum (chk_overmax).
struct OverMax {
    // The group over the maximum, first in the order tested: "VEL" current 457 + Roth 457,
    // "VEL1" the desired ones, "401K" current 401(k) + Roth 401(k) + 403(b), "401K1" the desired
    // ones; empty when none is over.
    QString group;
    // The plan to clear: "VEL"/"VEL1" for a 457 group; for a 401(k) group the kind entered when
    // it is one of that group's plans ("401K", "ROTH", "403B"; "401K1", "ROTH1", "403B"),
    // else empty — an excess is never cleared from a plan outside its group.
    QString key;
    // The message naming the group and the maximum, ending "Please re-enter your
    // contributions."; empty when no group is over.
    QString text;
};
