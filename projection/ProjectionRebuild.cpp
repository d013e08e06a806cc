#include "projection/ProjectionRebuild.h"

#include "data/Database.h"
#include "engine/Clock.h"
#include "engine/ProjectionTables.h"
#include "engine/SharedState.h"
#include "ui/AppContext.h"

void rebuild_projection(AppContext &ctx, const std::array<bool, 4> &chosen)
{
    SharedState &s = ctx.state;
    projection::ProjectionInput in;
    in.chosen = chosen;
    in.nowtotamt = s.nowtotamt;
    in.curbal = s.curbal;
    in.curage = s.curage;
    in.retireage = s.retireage;
    in.nperiods = s.nperiods;
    in.zorcontrib = s.zorcontrib;
    in.zorstartdate = s.zorstartdate;
    in.today = ctx.clock.today();
    // Column k of the tables is the rate of id k + 1, whatever order the rows are stored in:
    // the pages label column k by that id.
    const std::array<RateRow, RateRow::kCount> rates =
        projection::rates_by_id(ctx.db.ref().rates());
    for (int k = 0; k < RateRow::kCount; ++k)
        in.rates[k] = rates[k].rate;
    in.cyclePaydate = ctx.db.ref().paydate(s.nperiods);
    if (in.zorcontrib != 0) in.zorsheet = ctx.db.catchup().schedule();
    const projection::Projection p = projection::new_table(in);

    ctx.db.projection().rebuild_tables(p.future, p.zorfuture);
    if (p.ratelist) s.ratelist = *p.ratelist;
    if (p.basepaydate) s.basepaydate = *p.basepaydate;
}
