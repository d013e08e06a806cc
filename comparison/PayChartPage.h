#pragma once

#include "ui/Page.h"

#include <QPixmap>
#include <functional>

class BarChart;

// The paycheck comparison chart: frmcurpie (the plain comparison) or frmdcurpie (with the
// catch-up column), chosen by the page name. Its load fills the chart, the title, the row
// texts under the bars and the notes from the shared state; Previous and the Next picture
// return to the worksheet below; Print prints the page as it shows on screen.
class PayChartPage : public Page
{
    Q_OBJECT
  public:
    PayChartPage(AppContext &ctx, const QString &name);

    void load() override;

    BarChart *chart() const { return m_chart; }

    // Prints the page as it shows: the picture goes to the printer the user picks.
    void print_pic();
    // Where print_pic sends the page's picture; the default asks for a printer and prints it
    // scaled to the paper. Tests put in their own.
    void setPicturePrinter(std::function<void(const QPixmap &)> printer);

  private:
    bool m_catchUp;
    BarChart *m_chart = nullptr;
    std::function<void(const QPixmap &)> m_printer;
};
