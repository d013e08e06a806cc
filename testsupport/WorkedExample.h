#pragma once

#include "engine/SharedState.h"

// The paystub every worked example starts from: 52,000 a year in 26 pay periods, commuter
// 100, health 50, other 20, the 457 plan at 5 % now and 10 % desired, single with one
// exemption of each kind, no pension.
inline SharedState worked_example_paystub()
{
    SharedState s;
    s.annsalary = 52000;
    s.nperiods = 26;
    s.commute = 100;
    s.health = 50;
    s.other = 20;
    s.velrate = 5;
    s.velrate1 = 10;
    s.filestatus = QStringLiteral("S");
    s.nfedexempt = s.nstexempt = s.ncityexempt = 1;
    s.selvel = 1;
    s.selplan = QStringLiteral("10000");
    return s;
}
