#pragma once

#include "ui/Page.h"

#include <QString>
#include <array>

// The schedule worksheet: the deductions of table zorsheet summarised by calendar year, the
// grand totals and each year's 457 limit. Its load also fills the schedule report's one row
// (zorschrpt) and the schedule fields of the report row. From here the user prints the
// schedule, goes back to the entry page, closes the catch-up pages or, when the flow came from
// the paycheck comparison, goes on to the comparison worksheet with the catch-up deduction.
class FrmZorSheet1 : public Page
{
    Q_OBJECT
  public:
    explicit FrmZorSheet1(AppContext &ctx, QWidget *parent = nullptr);

    void load() override;

    int yrslost() const { return m_yrslost; }

    // Next, on the paycheck route: the catch-up pages go and the worksheet with the catch-up
    // deduction is shown.
    void go_wksheet();
    void print();

  private:
    void Cmdperv_Click();
    void picprev_Click();
    void cmdnewsheet_Click();
    void picnext_Click();
    void Cmdprint_Click();
    void cmdhelp_Click();
    void cmdclose_Click();
    void get_threeyear();
    void get_zorlabel();
    void add_RptSheet();
    void add_zornote();
    void setPanel();

    int m_yrslost = 0;
    std::array<QString, 3> m_lblzoryear; // the schedule years shown, or empty
};
