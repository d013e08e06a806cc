#pragma once

#include "ui/Page.h"

#include <QDate>
#include <QList>
#include <QString>

struct ZorSheetShown;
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
    int lastYear() const;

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
    // Next, from the control that was clicked (the button or its picture).
    void go_schedule(QWidget *next);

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
    void txtzortotal_LostFocus();
    void txtzoramt_LostFocus();
    void cmbpayperiod_LostFocus();
    void cmbzorstart_LostFocus();
    void takeDate(const QDate &date);
    void refuseSchedule();
    // Lays the deductions out from the figures taken and writes them to table zorsheet (the
    // schedule the worksheet shows and prints); false, told, when there is none to lay out.
    bool get_zorschedule();
    // Whether the running LostFocus leaves its box for Next (the button or its picture), Help or
    // Close: the box tells nothing and holds no one back; Next judges the page as it shows.
    bool leftUntold() const;
    // Whether the running LostFocus leaves its box for Next, the button or its picture.
    bool leftForNext() const;
    // Whether the running LostFocus leaves its box on the way to Next: for it, or moved there by
    // Enter.
    bool headingForNext();
    // No first deduction date can be offered (none on file, or none left): the lists below it
    // and the amount have nothing to hold the user for; that was told when it arose.
    bool noDateOffered();
    // What is left of the allowance after the amount already contributed: the most the total
    // may be, and the most the paycheck cap may make it.
    double left() const;
    // Shows a message, unless this action has told one already or the box is left untold.
    void tell(const QString &message);
    // A box's text refused where it stands: told, errshown set and the focus sent back, unless
    // the box is left for Next.
    void refuseAsShown(const QString &refusal, const QString &box);
    // The page as it shows, for the rules that judge it.
    ZorSheetShown shown();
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
    QDate m_first;        // the first pay date offered; invalid when the file has none to step from
    QDate m_goodDate;     // the last accepted first deduction date
    double m_already = 0; // the amount already contributed, as last taken
    bool m_reminded = false; // this visit of that box has been reminded of it once
    bool m_holdCap = false;  // the paycheck cap waits for the user's next move
    class Action;
    int m_actionDepth = 0;
    bool m_told = false; // the running action has shown its message
};
