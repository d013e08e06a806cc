#pragma once

#include "projection/ResultPage.h"

// The catch-up future value page frmzorfuture: for a number of years until separation and a
// rate of return, the catch-up contributions paid by then, their growth and their value, from
// table zorfuture; one bar per year. Next leads to the total account value page.
class ZorFuturePage : public ResultPage
{
    Q_OBJECT
  public:
    explicit ZorFuturePage(AppContext &ctx);

    void load() override;
    bool ftb_get_value() override;
    void tblchart() override;

    int curfld() const { return m_curfld; }

  protected:
    QString nextPage() const override { return QStringLiteral("frmtotal"); }

  private:
    ProjectionTable m_table;
    int m_curfld = -1;
};
