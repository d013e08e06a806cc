#pragma once

#include "ui/PageNames.h"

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

  protected:
    QString nextPage() const override { return pages::frmtotal; }

  private:
    QList<CatchupFutureRow> m_rows;
    int m_rate = 0; // the rate (1 to 4) the chart shows
};
