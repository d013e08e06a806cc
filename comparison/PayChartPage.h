#pragma once

#include "ui/Page.h"

#include <functional>

class BarChart;
class QPagedPaintDevice;
class QPrinter;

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

    // Prints the page as it shows on the printer the user picks, on US Letter across the sheet:
    // on paper, or into a PDF file written whole or not at all. Throws ReportError, naming the
    // file and why, when it cannot (the handler boundary of Print tells it).
    void print_pic();
    // Draws the page as it shows, at the device's resolution, scaled to its printable area.
    void printOn(QPagedPaintDevice &device);
    // Where print_pic asks for the printer: by default the print dialog. Tests put in their own,
    // which sets the printer up and says whether to print.
    void setPrinterChooser(std::function<bool(QPrinter &)> chooser);

  private:
    bool m_catchUp;
    BarChart *m_chart = nullptr;
    std::function<bool(QPrinter &)> m_chooser;
};
