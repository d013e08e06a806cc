#pragma once

#include "engine/Numbers.h"
#include "engine/PlanLimits.h"
#include "engine/ProjectionDeferral.h"
#include "engine/ProjectionInputs.h"
#include "engine/ProjectionTables.h"
#include "engine/RefData.h"
#include "engine/SharedState.h"

#include <QDate>
#include <QString>
#include <algorithm>
#include <cmath>

// The largest figures the projection can show, found with the program's own rules rather than
// by hand: the youngest user the birth date allows (born yesterday: age 0), the oldest
// retirement age the list offers, the highest rate the rate table may hold, the largest balance
// the balance box takes and, per pay cycle, the largest deferrals the annual caps let through.
namespace largest
{

struct Figures {
    double deferral = 0;      // deferral per pay period, all plans
    double contributed = 0;   // contributions paid over the horizon
    double contributions = 0; // their worth at separation
    double savings = 0;       // the balance's worth at separation
    double total = 0;         // both
    int years = 0;            // the horizon
    int nperiods = 0;
};

// The deferrals per pay period the caps let through when every plan is taken part in and the
// user types more than any limit in every box: what the page then holds.
inline double capped_deferral(const SharedState &state, double goalamt)
{
    deferral::CapInput in;
    in.boxes = {QStringLiteral("99999999"), QStringLiteral("99999999"), QStringLiteral("99999999"),
                QStringLiteral("99999999")};
    in.selected = {true, true, true, true};
    in.nperiods = state.nperiods;
    in.goalamt = goalamt;
    in.amtslack = state.amtslack;
    in.curbal = projection::kMaxBalance;
    const deferral::CapResult r = deferral::cap_deferrals(in);
    double total = 0;
    for (double a : r.amounts)
        total += a;
    // The caps leave the tolerance above each limit unused; the largest amount per plan that
    // passes them (one 457 and one 401(k) plan, each at its limit + tolerance) is the most a
    // user can enter without a cap.
    const double one = std::floor((goalamt + state.amtslack) / state.nperiods * 100) / 100;
    in.boxes = {num::format(one, QStringLiteral("#0.00")),
                num::format(one, QStringLiteral("#0.00")), QStringLiteral("0"),
                QStringLiteral("0")};
    const deferral::CapResult passed = deferral::cap_deferrals(in);
    if (!passed.anyCapped()) total = std::max(total, 2 * one);
    return total;
}

// The figures at the longest horizon for one pay cycle, `state` holding the plan maximums as the
// reference file gave them.
inline Figures at_cycle(SharedState state, int nperiods, const QDate &today)
{
    state.nperiods = nperiods;
    state.birthdate = today.addDays(-1);
    const int age = projection::current_age(state.birthdate, today);
    const projection::RetireList list = projection::get_retire(age, today.year());
    const int retireage = int(num::val(list.entries.last()));

    Figures f;
    f.nperiods = nperiods;
    f.deferral = capped_deferral(state, get_maxlimit(state, today));

    projection::ProjectionInput in;
    const QString top = QString::number(RateRow::kHighest);
    in.rates = {top, top, top, top};
    in.chosen = {true, true, true, true};
    in.nowtotamt = f.deferral;
    in.curbal = projection::kMaxBalance;
    in.curage = age;
    in.retireage = retireage;
    in.nperiods = nperiods;
    in.today = today;
    const projection::Projection p = projection::new_table(in);
    f.years = retireage - age;
    for (const FutureRow &row : p.future) {
        f.contributions = std::max(f.contributions, row.rt[0].value_or(0));
        f.savings = std::max(f.savings, row.rt_c[0].value_or(0));
        f.total = std::max(f.total, row.rt[0].value_or(0) + row.rt_c[0].value_or(0));
    }
    f.contributed = nperiods * f.deferral * f.years;
    return f;
}

// The figures of the pay cycle whose total grows largest (the most pay periods a year: the
// deferrals compound most often).
inline Figures largest(const SharedState &state, const QDate &today)
{
    Figures most;
    for (int n : {24, 26, 27, 52, 53}) {
        const Figures f = at_cycle(state, n, today);
        if (f.total > most.total) most = f;
    }
    return most;
}

} // namespace largest
