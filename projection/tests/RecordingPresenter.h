#pragma once

#include "reports/PrintReport.h"
#include "reports/ReportPresenter.h"
#include "reports/ReportRenderer.h"

#include <QDir>
#include <QList>
#include <QStringList>

// Keeps the name and the records of each report shown, instead of opening the preview window;
// installed for as long as it lives. When ORMELL_SHOT_DIR names a folder, each report is also
// printed there as a PDF file for looking at.
class RecordingPresenter : public ReportPresenter
{
  public:
    RecordingPresenter() { set_report_presenter(this); }
    ~RecordingPresenter() override { set_report_presenter(nullptr); }

    void present(const ReportLayout &layout, const QList<ReportRecord> &records, QWidget *) override
    {
        shown << layout.name;
        this->records << (records.isEmpty() ? ReportRecord() : records.first());
        const QString dir = qEnvironmentVariable("ORMELL_SHOT_DIR");
        if (!dir.isEmpty())
            ReportRenderer(layout, records).save_pdf(QDir(dir).filePath(layout.name + ".pdf"));
    }

    QStringList shown;
    QList<ReportRecord> records;
};
