#pragma once

#include "data/ReportRecord.h"
#include "reports/ReportLayout.h"

#include <QList>

class QWidget;

// Shows a report to the user and returns when it is closed. The program's presenter is the
// print preview window (PreviewPresenter); tests put one in that prints without a window.
// A report that cannot be shown throws ReportError with a message for the user.
class ReportPresenter
{
  public:
    virtual ~ReportPresenter() = default;
    virtual void present(const ReportLayout &layout, const QList<ReportRecord> &records,
                         QWidget *parent) = 0;
};
