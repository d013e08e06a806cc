#pragma once

#include "ui/CheckGroup.h"
#include "ui/EntryDialog.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// FrmPopAmt: the pop-up for one deduction given in dollars. It learns its kind from words in
// poptitle (set by show_popup with popnote), takes the amount per pay period or per year,
// converts and checks it, and on OK stores the amount per pay period in the kind's variable.
// The close box stores nothing.
class AmountDialog : public EntryDialog
{
    Q_OBJECT
  public:
    // The kinds, found from the title (amtidx).
    enum Mode { None = 0, Health = 1, Dovra = 2, Hcfsa = 3, Other = 4, Plan403b = 5, Commute = 6 };

    AmountDialog(SharedState &state, Messages &messages, const Clock &clock, Help *help,
                 QWidget *parent = nullptr);
    AmountDialog(AppContext &ctx, QWidget *parent = nullptr);

    int amtidx() const { return m_amtidx; }
    // The kind a title selects: the first of HEALTH, DOVRA, HCFSA (as typed), OTHER, 403,
    // PENDREL that the title contains; None for none.
    static int mode_of(const QString &title);
    // The help context of a kind.
    static int help_context(int amtidx);

    QLabel *frmpoptitle() const { return m_title; }
    QLabel *lblpopmask() const { return m_note; }
    QLineEdit *txtpopamt() const { return m_txtpopamt; }
    QCheckBox *chkpop(int index) const { return m_chkpop.at(index); }
    QPushButton *cmdpopok() const { return m_cmdpopok; }
    QPushButton *cmdhelp() const { return m_cmdhelp; }

  protected:
    QWidget *firstFocus() const override;

  private:
    void Form_Load();
    void get_chkannu(int index);
    // The commuter amount held to its limit; a yearly amount within a month's limit is divided
    // over the pay periods only when `committing` (OK).
    double over_commute(double x, bool committing);
    double *variable();

    void chkpop_Click(int index);
    void chkpop_LostFocus();
    void txtpopamt_LostFocus();
    void cmdpopok_Click();

    QLabel *m_title;
    QLabel *m_note;
    QLineEdit *m_txtpopamt;
    std::array<QCheckBox *, 2> m_chkpop; // 0 "Annually", 1 "Per Pay Period"
    CheckGroup m_basis;
    QPushButton *m_cmdpopok;
    QPushButton *m_cmdhelp;

    int m_amtidx = None;
    float commutecap = 0; // the commuter limit of the last check
};

// Opens FrmPopAmt modally over `parent` for the kind named by ctx.state.poptitle.
int run_amount_popup(AppContext &ctx, QWidget *parent);

// The commuter limit's message, which always names the monthly limit.
QString commute_limit_text(const SharedState &state);
