#pragma once

#include "reports/ReportPresenter.h"
#include "reports/ReportPrinter.h"
#include "reports/ReportRenderer.h"
#include "testsupport/TestApp.h"

#include <QDir>
#include <QList>
#include <QStringList>

// Keeps the name and the records of each report shown, instead of opening the preview window;
// the test frame's reports print through it for as long as it lives. When ORMELL_SHOT_DIR names a
// folder, each report is also printed there as a PDF file for looking at.
class RecordingPresenter : public ReportPresenter
{
  public:
    explicit RecordingPresenter(TestApp &app) : m_app(app), m_printer(app.db, app.state, *this)
    {
        app.reports.printer = &m_printer;
    }
    ~RecordingPresenter() override { m_app.reports.printer = nullptr; }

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

  private:
    TestApp &m_app;
    ReportPrinter m_printer;
};
