#pragma once

#include "reports/ReportPresenter.h"
#include "reports/ReportRenderer.h"

#include <QDir>
#include <QStringList>
#include <functional>
#include <memory>

// Shows a report without a window: lays it out with the renderer, keeps it for the test to
// read, optionally prints it into a PDF file, and runs a hook while "the preview is open".
class CapturePresenter : public ReportPresenter
{
  public:
    void present(const ReportLayout &layout, const QList<ReportRecord> &records, QWidget *) override
    {
        shown << layout.name;
        captions << layout.caption;
        last = std::make_unique<ReportRenderer>(layout, records);
        if (!pdfFolder.isEmpty())
            last->save_pdf(QDir(pdfFolder).filePath(layout.name + QStringLiteral(".pdf")));
        if (whileOpen) whileOpen();
    }

    QStringList shown;    // report names, in the order shown
    QStringList captions; // their window captions
    std::unique_ptr<ReportRenderer> last;
    QString pdfFolder; // empty: no PDF
    std::function<void()> whileOpen;
};
