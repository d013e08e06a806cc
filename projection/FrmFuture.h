#pragma once

#include "ui/Page.h"

#include <memory>

class EntryWiring;
class FocusRouter;

// The projection's entry page: the paycheck figures the projection starts from (gross pay,
// pension and commuter deductions, date of birth, the plans and their percentages), entered
// through the shared entry procedures as the focus moves, then Next to the balance page.
class FrmFuture : public Page
{
    Q_OBJECT
  public:
    explicit FrmFuture(AppContext &ctx, QWidget *parent = nullptr);
    ~FrmFuture() override;

    void load() override;

    // 1 when the 403(b) amount, annualised, exceeds the annual maximum (its message shown).
    int chk_403b();
    // Next: salary, 403(b) maximum and deductions checked, then the balance page above this one.
    void go_now();

    FocusRouter &router() { return *m_router; }

  private:
    void wire();

    FocusRouter *m_router;
    std::unique_ptr<EntryWiring> m_wiring;
};
