#pragma once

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

    // The plans shown in the deferral rows, top to bottom, for a plan code: 0 457, 1 Roth 457,
    // 2 pre-tax 401(k), 3 Roth 401(k). The 403(b) digit has no row.
    static QList<int> deferral_rows(const QString &selplan);

    int ncol() const { return m_ncol; }
    // Whether the load offered the way on to the catch-up future value page.
    bool offersNext() const { return m_next; }

  protected:
    void rateClicked() override;
    void yearClicked() override;
    QString nextPage() const override { return QStringLiteral("frmzorfuture"); }

  private:
    void layNext(bool next);
    void fillDeferrals();
    void fillRates();
    void showNote();

    ProjectionTable m_table;
    QString m_seachpay;
    int m_ncol = -1;
    bool m_next = false;
};
