#pragma once

#include "ui/PageNames.h"

#include "projection/ResultLayout.h"
#include "projection/ResultPage.h"

// The future value table page frmftable: for a number of years until separation and a rate of
// return, the deferral per pay period of each selected plan, the contributions paid and their
// value, the current balance and its value, and the total; a two-series bar chart by year; the
// note frmfunt when it opens. The figures are looked up in table future.
class FtablePage : public ResultPage
{
    Q_OBJECT
  public:
    explicit FtablePage(AppContext &ctx);

    void load() override;
    bool ftb_get_value() override;
    void tblchart() override;

    // The grey of the page, which an empty deferral row and an unused legend take.
    static QColor get_backcolor() { return result_layout::kPageGrey; }

  protected:
    void CmbRt_Click() override;
    void cmbyear_Click() override;
    QString nextPage() const override { return pages::frmzorfuture; }

  private:
    void layNext(bool next);
    void fillDeferrals();
    void showNote();

    QList<FutureRow> m_rows;
    // The rate (1 to 4) the chart shows: that of the last lookup that found its column.
    int m_rate = 0;
};
