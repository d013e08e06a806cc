#include "projection/ProjectionRebuild.h"

#include "data/Database.h"
#include "engine/Clock.h"
#include "engine/ProjectionTables.h"
#include "engine/SharedState.h"
#include "ui/AppContext.h"

#include <exception>

std::optional<QString> rebuild_projection(AppContext &ctx, const std::array<bool, 4> &chosen)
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
    try {
        const QList<RateRow> rates = ctx.db.ref().rates();
        for (int k = 0; k < projection::rateCount && k < rates.size(); ++k)
            in.rates[k] = rates[k].rate;
        in.cyclePaydate = ctx.db.ref().paydate(s.nperiods);
        if (in.zorcontrib != 0) in.zorsheet = ctx.db.catchup().schedule();
        const projection::Projection p = projection::new_table(in);

        ProjectionStore &store = ctx.db.projection();
        const QList<FutureRow> before = store.future_rows();
        store.rebuild_future(p.future);
        try {
            store.rebuild_zorfuture(p.zorfuture);
        } catch (...) {
            store.rebuild_future(before);
            throw;
        }
        if (p.ratelist) s.ratelist = *p.ratelist;
        if (p.basepaydate) s.basepaydate = *p.basepaydate;
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return std::nullopt;
}
