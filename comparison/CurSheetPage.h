#pragma once

#include "comparison/WorksheetPage.h"

// frmcursheet: the paycheck comparison worksheet, shown by Next on the paycheck entry page.
// Each load computes both paychecks and shows the disclaimer note; each activation offers the
// catch-up button, or, once a catch-up schedule was made (zornext 1), the Next button to the
// worksheet with the catch-up deduction.
class CurSheetPage : public WorksheetPage
{
    Q_OBJECT
  public:
    explicit CurSheetPage(AppContext &ctx);

    void load() override;
    void activate() override;
    QSize designedTwips() const override;

    // The catch-up button and Next by zornext, and the buttons' places in the panel.
    void set_zor();
    // 1 (after its message) when the deductions without the deferrals exceed the gross pay.
    int chk_item();
    // Starts the catch-up flow over this page when the deductions allow it.
    void go_zor();
    // Shows the worksheet with the catch-up deduction.
    void dwork_sheet();
};
