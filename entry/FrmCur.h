#pragma once

#include "ui/CheckGroup.h"
#include "ui/Page.h"

#include <memory>

class EntryWiring;
class FocusRouter;

// The paycheck entry page: the figures of one paystub, entered box by box through pop-ups as
// the focus moves, then Next to the comparison worksheet.
class FrmCur : public Page
{
    Q_OBJECT
  public:
    explicit FrmCur(AppContext &ctx, QWidget *parent = nullptr);
    ~FrmCur() override;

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
    void exempt_got();
    void exempt_lost(int index);

    FocusRouter *m_router;
    std::unique_ptr<EntryWiring> m_wiring;
    CheckGroup m_married;
};
