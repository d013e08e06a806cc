#pragma once

#include "ui/CheckGroup.h"
#include "ui/Page.h"

class FocusRouter;

// The paycheck entry page: the figures of one paystub, entered box by box through pop-ups as
// the focus moves, then Next to the comparison worksheet.
class FrmCur : public Page
{
    Q_OBJECT
  public:
    explicit FrmCur(AppContext &ctx, QWidget *parent = nullptr);

    void load() override;

    // Next: the entry is checked as a whole, then the worksheet is shown above this page.
    void go_worksheet();
    // The tax status dialog, when a salary is known.
    void marritem();
    // Keeps exactly one marital status ticked after a click on box `index`.
    void chk_married(int index);

    FocusRouter &router() { return *m_router; }

  private:
    void wire();
    // A picture button takes no focus: what leaving the box being typed in checks (the gross
    // pay, a typed pension or commuter amount) is done before the picture's own action.
    void finish_typing();
    void exempt_got();
    void exempt_lost(int index);

    FocusRouter *m_router;
    CheckGroup m_married;
    int m_pensionkey = 0;
    int m_commutekey = 0;
};
