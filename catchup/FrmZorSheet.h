#pragma once

#include "ui/Page.h"

#include <QDate>
#include <QList>
#include <QString>

class FocusRouter;
class QComboBox;
class QKeyEvent;

// The schedule entry page: the amount already contributed in the three-year period, the total
// to contribute, the retirement year, the first deduction date, the number of deductions and
// the amount per pay period. Next lays the deductions out into table zorsheet and shows the
// schedule worksheet.
class FrmZorSheet : public Page
{
    Q_OBJECT
  public:
    explicit FrmZorSheet(AppContext &ctx, QWidget *parent = nullptr);

    void load() override;

    FocusRouter &router() { return *m_router; }

    int retireyr() const { return m_retireyr; }
    int maxperiod() const { return m_maxperiod; }
    int errshown() const { return m_errshown; }
    // The last year in which deductions may fall.
    int last_year() const;

    // The page's procedures.
    void fill_retire();
    void cmbretire_Click();
    void get_firstpd();
    int get_max();
    void get_payperiod(int nperiod);
    void get_threeamount();
    int over_net();
    void get_pop(int n);
    void valdate(int num);
    void set_next(int nset);
    void cmbzorstart_Click();
    void go_schedule();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void wire();
    void txtalready_GotFocus();
    void txtzortotal_GotFocus();
    void cmbretire_GotFocus();
    void cmbzorstart_GotFocus();
    void cmbpayperiod_GotFocus();
    bool txtalready_KeyPress(QKeyEvent *e);
    bool txtzortotal_KeyPress(QKeyEvent *e);
    bool cmbretire_KeyPress(QKeyEvent *e);
    bool cmbzorstart_KeyPress(QKeyEvent *e);
    bool cmbpayperiod_KeyPress(QKeyEvent *e);
    void cmbpayperiod_Click();
    void txtzoramt_GotFocus();
    void Cmdnewnext_Click();
    void picnext_Click();
    void cmdhelp_Click();
    void cmdclose_Click();
    void txtalready_LostFocus();
    // `told`: the refusal the amount-taken box has just told while leaving, not told again.
    void txtzortotal_LostFocus(const QString &told = {});
    void tell_unless_next(const QString &refusal);
    void txtzoramt_LostFocus();
    void cmbpayperiod_LostFocus();
    void cmbzorstart_LostFocus();
    void take_date(const QDate &date);
    void refuse_schedule();
    // Lays the deductions out from the figures taken and writes them to table zorsheet (the
    // schedule the worksheet shows and prints); false, told, when there is none to lay out.
    bool get_zorschedule();
    // The message of the first box whose text is not the figure in use (a text refused and
    // left standing), naming the box in `box`; empty when the page shows what Next would use.
    QString shown_figures_refusal(QString &box);
    // The first deduction dates offered now: from the first date of the cycle to the end of
    // the last catch-up year.
    QList<QDate> offered() const;

    FocusRouter *m_router;
    QComboBox *m_retire;
    QComboBox *m_start;
    QComboBox *m_periods;
    int m_retireyr = 0;
    int m_yrsleft = 0;
    int m_minperiod = 0;
    int m_maxperiod = 0;
    int m_errshown = 0;
    double m_oldzoramt = 0;
    QDate m_first;         // the first pay date offered
    QDate m_goodDate;      // the last accepted first deduction date
    QString m_dateMessage; // why no date can be offered (no pay date on file, none left)
};
