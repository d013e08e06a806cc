#pragma once

#include "ui/CheckGroup.h"
#include "ui/EntryDialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// frmtaxstatus: the filing status (single or married) and the federal, state and city
// exemption counts. Each value is stored in the shared state as its control loses the focus
// (filestatus, nfedexempt, nstexempt, ncityexempt); OK stores nothing itself.
class TaxStatusDialog : public EntryDialog
{
    Q_OBJECT
  public:
    TaxStatusDialog(SharedState &state, Messages &messages, const Clock &clock, Help *help,
                    QWidget *parent = nullptr);
    TaxStatusDialog(AppContext &ctx, QWidget *parent = nullptr);

    QCheckBox *chkmarr(int index) const { return m_chkmarr.at(index); }
    QComboBox *cmbexempt(int index) const { return m_cmbexempt.at(index); }
    QLabel *lbltaxnote() const { return m_note; }
    QPushButton *cmdmarok() const { return m_cmdmarok; }
    QPushButton *cmdhelp() const { return m_cmdhelp; }

  protected:
    QWidget *firstFocus() const override;

  private:
    void Form_Load();
    void chk_marr();
    void chk_exempt();
    void get_marr(int index);

    void chkmarr_Click(int index);
    void chkmarr_LostFocus();
    void cmbexempt_LostFocus(int index);
    void cmdmarok_Click();

    std::array<QCheckBox *, 2> m_chkmarr; // 0 "Single", 1 "Married"
    CheckGroup m_marr;
    std::array<QComboBox *, 3> m_cmbexempt; // federal, state, city
    QLabel *m_note;
    QPushButton *m_cmdmarok;
    QPushButton *m_cmdhelp;
};

// Opens frmtaxstatus modally over `parent`; its answers are in ctx.state.
int run_taxstatus_dialog(AppContext &ctx, QWidget *parent);
