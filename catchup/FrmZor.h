#pragma once

#include "ui/Page.h"

class FocusRouter;
class QCheckBox;

// The catch-up eligibility page: salary and pay frequency, employment class, date of birth,
// years of service and the year City employment began; Next applies the eligibility rule and
// goes on to the underutilized contributions of earlier years.
//
// Opened from the main menu (nwhichnew 0) the salary is entered here; opened from the
// comparison worksheet (nwhichnew 1 or 2) it is the compared paycheck's and nothing the
// paycheck uses is changed here.
class FrmZor : public Page
{
    Q_OBJECT
  public:
    explicit FrmZor(AppContext &ctx, QWidget *parent = nullptr);

    void load() override;

    void proc_next();
    void proc_prev();

    FocusRouter &router() { return *m_router; }

  private:
    bool menuMode() const;
    void wire();

    void get_class(int index);
    void get_start(int index);
    int chk_period(int index);
    void get_pay();
    void show_sal();
    void get_service();
    int chk_birth();
    void askPension();

    void txtgross_GotFocus();
    void txtgross_LostFocus();
    void picsal_Click();
    void txtbirth_GotFocus();
    void picbirth_Click();
    void cmbservice_Click();
    void cmbservice_LostFocus();

    QCheckBox *box(const char *name, int index) const;

    FocusRouter *m_router;
    int nservice = 0;
    QString empstart;
    int birthwarned = 0;
    double grossamt = 0;
    int saldone = 0;
    // The pension question was answered on this page (menu road), and whether the class and
    // commencement year asked for it at the last click.
    bool m_pensionAnswered = false;
    bool m_pensionNeeded = false;
};
