#include "comparison/DCurSheetPage.h"

#include "ui/AppContext.h"
#include "ui/Geometry.h"

DCurSheetPage::DCurSheetPage(AppContext &ctx)
    : WorksheetPage(ctx, QStringLiteral("frmdcursheet"), true)
{
}

void DCurSheetPage::load()
{
    set_formsize(ctx().state);
    fillWorksheet();
}
