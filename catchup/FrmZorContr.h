#pragma once

#include "engine/ZorLimits.h"
#include "ui/Page.h"

class FocusRouter;
class QCheckBox;
class QComboBox;
class QKeyEvent;

// The underutilized contributions page: whether catch-up contributions are elected for the
// first time (else the initial commencement year), then, year by year, the salary and the
// amount contributed against that year's maximum; each year is saved to table zorunder and the
// saved years are totalled against the three-year maximum. Next goes on to the schedule entry.
//
// A fault of the database file in any of its handlers reaches the one handler boundary: the
// handler stops where it was and what was typed stays on the page.
class FrmZorContr : public Page
{
    Q_OBJECT
  public:
    explicit FrmZorContr(AppContext &ctx, QWidget *parent = nullptr);

    // Throws when the earlier years of the last run cannot be cleared from zorunder: the page
    // then does not open, so no total ever holds another run's years.
    void load() override;

    FocusRouter &router() { return *m_router; }

    // Page values, as the page keeps them.
    int firstcatchyr() const { return m_firstcatchyr; }
    int thisyr() const { return m_thisyr; }
    int curcatchyr() const { return m_curcatchyr; }
    double yrsalary() const { return m_yrsalary; }
    double maxtotal() const { return m_maxtotal; }

    // The page's procedures.
    void show_max();
    int show_under(ZorTotalMode nint);
    void show_1text(int ncatchyr);
    void show_no_text();
    // Writes the year on screen to zorunder (new, or overwritten after the question).
    void add_row();
    void zorcontrnext();
    void zor_index(int nind);

    // The page's handlers.
    void chkzor_Click(int index);
    void cmbzoryr_Click();
    void cmbcatchyr_Click();
    void cmbcatchyr_GotFocus();
    bool cmbcatchyr_KeyPress(QKeyEvent *e);
    void cmbcatchyr_LostFocus();
    void txtsalary_GotFocus();
    bool txtsalary_KeyPress(QKeyEvent *e);
    void txtsalary_LostFocus();
    void txtmax_GotFocus();
    bool txtmax_KeyPress(QKeyEvent *e);
    void txtmax_LostFocus();
    void txtcontr_GotFocus();
    bool txtcontr_KeyPress(QKeyEvent *e);
    void txtcontr_LostFocus();
    void txtunder_GotFocus();
    bool txtunder_KeyPress(QKeyEvent *e);
    void Cmdsave_GotFocus();
    void Cmdsave_Click();
    bool Cmdsave_KeyDown(QKeyEvent *e);
    void Cmdnewnext_Click();
    void cmdhelp_Click();
    void cmdclose_Click();
    // Form_Unload has nothing to do: what the page keeps is in table zorunder already.

  private:
    void wire();
    void start_year();
    void catchyear();
    void get_last();
    void maxcont();
    int chk_row();
    void setComment(const QString &text);
    bool hasRows();

    FocusRouter *m_router;
    QCheckBox *m_yes;
    QCheckBox *m_no;
    QComboBox *m_catchyr;
    QComboBox *m_zoryr;
    int m_firstcatchyr = 0;
    int m_thisyr = 0;
    int m_curcatchyr = 0;
    double m_yrsalary = 0;
    double m_maxtotal = 0;
    bool m_settling = false; // the Yes/No pair is being settled from code
    // The salary or the amount contributed was refused as its box was last left, and the box
    // has the focus back: OK, whose click left it, neither saves nor tells it again.
    bool m_refusedOnLeaving = false;
};
