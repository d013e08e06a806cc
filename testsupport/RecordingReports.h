#pragma once

#include "ui/Reports.h"

#include <QStringList>
#include <QWidget>

// Reports for tests: records the name of each page whose report is asked for. With `printer`
// set (a real report printer with a test presenter), the report is then printed by it;
// without, nothing is shown and the program goes on.
class RecordingReports : public Reports
{
  public:
    void print_report(QWidget *page) override
    {
        pages << (page ? page->objectName() : QString());
        if (printer) printer->print_report(page);
    }

    QStringList pages;          // page names, in the order their reports were asked for
    Reports *printer = nullptr; // not owned
};
