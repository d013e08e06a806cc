#pragma once

#include "ui/EntryDialog.h"

class QComboBox;
class QLabel;
class QPushButton;

// frmPopPerc: the pop-up for one percentage, the pension deduction or one of the eight deferral
// percentages. It learns what it asks for from words in poptitle (set by show_popup with
// popnote), offers whole and half percents in its list and stores the kind's percentage when
// the list loses the focus (for the pension also the amount per pay period). OK closes it.
class PercentDialog : public EntryDialog
{
    Q_OBJECT
  public:
    PercentDialog(SharedState &state, Messages &messages, const Clock &clock, Help *help,
                  QWidget *parent = nullptr);
    PercentDialog(AppContext &ctx, QWidget *parent = nullptr);

    // What a title asks for (percidx): 1 pension; 3 to 10 a deferral percentage (3 desired 457,
    // 4 current 457, 5 desired pre-tax 401(k), 6 current pre-tax 401(k), 7 desired Roth 401(k),
    // 8 current Roth 401(k), 9 desired Roth 457, 10 current Roth 457); 0 nothing known.
    static int kind_of(const QString &title);
    static int help_context(int percidx);

    int percidx() const { return m_percidx; }
    double maxperc() const { return m_maxperc; }

    QLabel *frmpoptitle() const { return m_title; }
    QLabel *lblpopmask() const { return m_note; }
    QComboBox *cmbpopperc() const { return m_list; }
    QPushButton *cmdperc() const { return m_cmdperc; }
    QPushButton *cmdhelp() const { return m_cmdhelp; }

  protected:
    QWidget *firstFocus() const override;

  private:
    void Form_Load();
    double *percentage();
    void cmbpopperc_LostFocus();
    void cmdperc_Click();
    // Form_Unload: the close box unloads the dialog and stores nothing of its own.

    QLabel *m_title;
    QLabel *m_note;
    QComboBox *m_list;
    QPushButton *m_cmdperc;
    QPushButton *m_cmdhelp;

    int m_percidx = 0;
    double m_maxperc = 0;
};

// Opens frmPopPerc modally over `parent` for the kind named by ctx.state.poptitle.
int run_percent_popup(AppContext &ctx, QWidget *parent);
