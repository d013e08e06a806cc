#pragma once

#include "comparison/WorksheetPage.h"
#include "engine/SharedState.h"

// frmdcursheet: the comparison worksheet with the catch-up deduction, shown at the end of the
// catch-up flow started from the plain worksheet and by that worksheet's Next. The projected
// column carries the catch-up amount per pay period (zorperamt) before tax. Standard page size;
// no catch-up button, no Next and no disclaimer note.
class DCurSheetPage : public WorksheetPage
{
    Q_OBJECT
  public:
    explicit DCurSheetPage(AppContext &ctx);

    void load() override;
    void unload() override;

  private:
    // The plain comparison's results, as they stood before this page computed the paycheck
    // with the catch-up deduction into the same shared values.
    SharedState m_plain;
};
