#include "comparison/DCurSheetPage.h"

#include "engine/SharedState.h"
#include "ui/AppContext.h"
#include "ui/Geometry.h"

DCurSheetPage::DCurSheetPage(AppContext &ctx)
    : WorksheetPage(ctx, QStringLiteral("frmdcursheet"), true)
{
}

namespace {

// The computed paycheck values that both worksheets write.
double SharedState::*const kResults[] = {
    &SharedState::gross,     &SharedState::adjgross,   &SharedState::newgross,
    &SharedState::flexamt,   &SharedState::fica_med,   &SharedState::newfica,
    &SharedState::ficarate,  &SharedState::oldtax,     &SharedState::newtax,
    &SharedState::oldnet,    &SharedState::newnet,     &SharedState::wkvelamt,
    &SharedState::wkvelamt1, &SharedState::wkroth457amt, &SharedState::wkroth457amt1,
    &SharedState::wkamt401k, &SharedState::wkamt401k1, &SharedState::wkrothamt,
    &SharedState::wkrothamt1, &SharedState::wkamt403b, &SharedState::totdefer,
    &SharedState::totdefer1,
};

} // namespace

void DCurSheetPage::load()
{
    set_formsize(ctx().state);
    m_plain = ctx().state;
    fillWorksheet();
}

void DCurSheetPage::unload()
{
    // Leaving this page, the plain worksheet below is the one in view again: its chart and
    // the catch-up planner (which caps its amount at the desired net pay) read the plain
    // results, not the ones with the catch-up deduction.
    SharedState &s = ctx().state;
    for (double SharedState::*v : kResults)
        s.*v = m_plain.*v;
}
