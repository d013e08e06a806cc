#pragma once

#include "engine/SharedState.h"
#include "ui/AppContext.h"
#include "ui/PageStack.h"

#include <QString>
#include <initializer_list>

// Closing a flow: each Close procedure unloads the pages of its flow, top first (a page that is
// not loaded is skipped), and shows the main menu again. Pages call them from their Close
// buttons; the shared state is left as it is.

namespace page_flows
{
inline void unload_all_of(AppContext &ctx, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        ctx.pages.unload(QString::fromLatin1(name));
}
} // namespace page_flows

// The paycheck comparison flow: charts, worksheets, then the entry page.
inline void close_cur(AppContext &ctx)
{
    page_flows::unload_all_of(ctx,
                              {"frmdcurpie", "frmdcursheet", "frmcurpie", "frmcursheet", "frmcur"});
    ctx.pages.show(QStringLiteral("frmnewmn"));
}

// The future value projection flow.
inline void close_future(AppContext &ctx)
{
    page_flows::unload_all_of(
        ctx, {"frmtotal", "frmzorfuture", "frmftable", "frmrate", "frmnow", "frmfuture"});
    ctx.pages.show(QStringLiteral("frmnewmn"));
}

// The catch-up flow. The menu shows again only when the flow was started from it
// (nwhichnew 0); started from the comparison worksheet (nwhichnew 1 or 2), that worksheet,
// still loaded below, is the top page again.
inline void close_zor(AppContext &ctx)
{
    page_flows::unload_all_of(ctx, {"frmzorsheet1", "frmzorsheet", "frmzorcontr", "frmzor"});
    if (ctx.state.nwhichnew != 1 && ctx.state.nwhichnew != 2)
        ctx.pages.show(QStringLiteral("frmnewmn"));
}
