#pragma once

#include "ui/CheckGroup.h"
#include "ui/EntryDialog.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;
class QPushButton;

// frmSalary: asks for the gross salary, as a yearly amount or as one paycheck, and for the pay
// frequency. The frequency and basis boxes store nperiods and salbasis at every click; OK stores
// annsalary. The close box leaves annsalary as it was.
class SalaryDialog : public EntryDialog
{
    Q_OBJECT
  public:
    SalaryDialog(SharedState &state, Messages &messages, const Clock &clock, Help *help,
                 QWidget *parent = nullptr);
    SalaryDialog(AppContext &ctx, QWidget *parent = nullptr);

    QLineEdit *txtIncome() const { return m_txtIncome; }
    QCheckBox *ChkAnnu(int index) const { return m_chkAnnu.at(index); }
    QCheckBox *ChkPeriod(int index) const { return m_chkPeriod.at(index); }
    QPushButton *cmdsalok() const { return m_cmdsalok; }
    QPushButton *cmdhelp() const { return m_cmdhelp; }

  protected:
    QWidget *firstFocus() const override;
    void closedByBox() override;

  private:
    void Form_Load();
    void get_chkannu(int index);
    int get_chkperiod(int index);
    void get_pick_period();

    // Entering the box or either group of ticks lets the salary be checked again on leaving.
    void txtIncome_GotFocus() { focusonce = 0; }
    void ChkAnnu_GotFocus() { focusonce = 0; }
    void ChkPeriod_GotFocus() { focusonce = 0; }
    void ChkAnnu_Click(int index);
    void ChkPeriod_Click(int index);
    void txtIncome_LostFocus();
    bool txtIncome_KeyPress(QKeyEvent *event);
    void cmdsalok_Click();
    void cmdhelp_Click();

    QLineEdit *m_txtIncome;
    std::array<QCheckBox *, 2> m_chkAnnu;
    std::array<QCheckBox *, 5> m_chkPeriod;
    CheckGroup m_basis;
    CheckGroup m_periods;
    QPushButton *m_cmdsalok;
    QPushButton *m_cmdhelp;

    std::int16_t focusonce = 0;
    std::int16_t m_loadedPeriods = 0; // nperiods and salbasis as the load left them
    std::int16_t m_loadedBasis = 0;
};

// Opens frmSalary modally over `parent`; its result is in ctx.state (annsalary, nperiods,
// salbasis). QDialog::Accepted after OK, Rejected after the close box.
int run_salary_dialog(AppContext &ctx, QWidget *parent);
