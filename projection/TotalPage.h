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

    // The rate's column in zorfuture for the position of its deferral column in future.
    static int zor_cur(int nfldcur);

    int ncol() const { return m_ncol; }

  private:
    void blankLegend(const QString &array);

    ProjectionTable m_future;
    ProjectionTable m_zorfuture;
    int m_ncol = -1;
};
