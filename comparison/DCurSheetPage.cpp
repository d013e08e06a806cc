#include "comparison/DCurSheetPage.h"

#include "engine/NetPay.h"
#include "engine/SharedState.h"
#include "ui/AppContext.h"
#include "ui/Geometry.h"
#include "ui/PageNames.h"

DCurSheetPage::DCurSheetPage(AppContext &ctx) : WorksheetPage(ctx, pages::frmdcursheet, true) {}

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
    for (double SharedState::*v : paycheck_figures())
        s.*v = m_plain.*v;
}
