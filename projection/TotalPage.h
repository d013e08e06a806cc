#pragma once

#include "projection/ResultPage.h"

// The total account value page frmtotal: for a number of years until separation and a rate of
// return, the regular contributions, the existing savings and the catch-up contributions side
// by side, and their total; a three-series bar chart by year. Its figures come from tables
// future and zorfuture.
class TotalPage : public ResultPage
{
    Q_OBJECT
  public:
    explicit TotalPage(AppContext &ctx);

    void load() override;
    bool ftb_get_value() override;
    void tblchart() override;

  private:
    void blankLegend(const QString &array);

    QList<FutureRow> m_future;
    QList<CatchupFutureRow> m_zorfuture;
    int m_rate = 0; // the rate (1 to 4) the chart shows
};
