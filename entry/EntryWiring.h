#pragma once

#include "ui/FocusRouter.h"

#include <QString>
#include <functional>

struct AppContext;
class QWidget;

// The focus handlers the two entry pages (paycheck and projection) share: the gross pay box and
// its salary picture, the pension and commuter boxes with their typed-amount check, the
// deduction pictures, the five plan check boxes, the plan percentage boxes and their pictures.
// Each page adds what is its own (tax status, exemptions, Next, Close) beside these.
class EntryWiring
{
  public:
    EntryWiring(AppContext &ctx, QWidget *page, FocusRouter *router);

    // What both pages do when loaded: sized, their boxes set up and filled from the shared
    // state, and the focus chain started in the gross pay box.
    void load_entry();

    // txtgross (salary dialog on entering, typed pay taken on leaving) and picsal.
    void add_gross();
    // A deduction box entered through its pop-up. The pension and commuter boxes also take a
    // typed amount, checked when the box is left. `before` runs first on entering, when given.
    void add_deduction(const QString &box, std::function<void()> before = {});
    // A deduction picture: what is being typed is finished, then the pop-up opens.
    void add_deduction_picture(const QString &pic);
    // chkplan 0 to 4: the plan selection, offered on entering or on a click or key.
    void add_plan_checks();
    // A plan percentage box (or the 403(b) amount box) and the picture beside it.
    void add_plan_box(const QString &box, const QString &pic);
    // A picture whose click finishes the typing, then runs `action`.
    void add_picture(const QString &pic, std::function<void()> action);

    // A picture button takes no focus: what leaving the box being typed in checks (the gross
    // pay, a typed pension or commuter amount) is done before the picture's own action.
    void finish_typing();

  private:
    class EntryProcs procs() const;
    QWidget *widget(const QString &name, int index = -1) const;
    int *typedFlag(const QString &box);

    AppContext &m_ctx;
    QWidget *m_page;
    FocusRouter *m_router;
    int m_pensionkey = 0; // 1 once a character was typed into the pension box
    int m_commutekey = 0; // likewise for the commuter box
};
