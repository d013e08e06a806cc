#pragma once

#include "reports/ReportPresenter.h"

// The print preview window: modal, captioned with the report's caption, with its own page,
// zoom and print buttons; printing from it goes to a printer or, through the print dialog, to
// a PDF file (written whole or not at all). A report that cannot be printed closes the preview
// and throws ReportError with the cause.
class PreviewPresenter : public ReportPresenter
{
  public:
    void present(const ReportLayout &layout, const QList<ReportRecord> &records,
                 QWidget *parent) override;
};
