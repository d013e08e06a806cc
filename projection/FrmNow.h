#pragma once

#include "ui/Page.h"

#include <array>

class FocusRouter;

// The projection's balance page: the deferral per pay period of each plan (held to the annual
// caps), the current balance, the date of birth, the annual goal and the expected retirement
// age. Next stores the projection's inputs and shows the rates page above this one.
class FrmNow : public Page
{
    Q_OBJECT
  public:
    explicit FrmNow(AppContext &ctx, QWidget *parent = nullptr);

    void load() override;

    // The date of birth shown (asked for when none), then the goal, the age and the retirement
    // list refreshed.
    void get_everychange();
    void get_goal();
    // Keeps the goal box ticked; the caps are applied at each run.
    void chk_goal(int nind);
    void get_styr();
    void get_retire();
    // The balance box left: its text cleaned and stored, or refused above the largest balance
    // the box shows whole (the text stays for the user to mend, the focus goes back to it).
    void txtcuramt_LostFocus();
    // Stores the age shown in the retirement list, as leaving the list does.
    void cmbretire_LostFocus();
    // An age picked in the list: stored at once, and Next is armed again after a refused age.
    void cmbretire_Click();
    void chk_retire();
    // Next, given by `by` (the button or its picture).
    void show_next(QWidget *by);

    // The caps on the four amount boxes, then the Previous lock.
    void chk_amt();
    void set_overannu();
    void menuchange();

    double goalamt = 0;
    double maxgoal = 0;
    int nowage = 0;
    int toprage = 100;
    int retiremsg = 0;

    FocusRouter &router() { return *m_router; }

  private:
    void wire();
    void get_deferral();
    std::array<QString, 4> boxTexts() const;
    // The box being left is left for Next (the button or its picture): Next tells its fault.
    bool left_for_next();

    FocusRouter *m_router;
    std::array<QString, 4> m_orig; // the amount boxes' texts at load
    QString m_birthRefusal;        // why the date of birth cannot be used; empty when it can
    bool m_balanceRefused = false; // the balance box holds a balance above the bound
    QString m_balanceRefusal;      // and why
};
