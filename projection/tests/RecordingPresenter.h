#pragma once

#include "reports/PrintReport.h"
#include "reports/ReportCatalog.h"
#include "reports/ReportPresenter.h"

#include <QList>
#include <QStringList>

// Keeps the name and the records of each report shown, instead of opening the preview window;
// installed for as long as it lives. A report whose layout the program has not added yet gets
// a one-band stand-in, so that the page's Print path runs to the presenter.
class RecordingPresenter : public ReportPresenter
{
  public:
    RecordingPresenter()
    {
        for (const auto &[name, command] :
             {std::pair{"rptFuture", "CurrentReport"}, std::pair{"rptdFuture", "zorFuture"},
              std::pair{"rptTotal", "CurrentReport"}}) {
            const QString report = QString::fromLatin1(name);
            if (ReportCatalog::layout(report)) continue;
            ReportCatalog::add_layout(report, [report, command] {
                ReportLayout layout;
                layout.name = report;
                layout.command = QString::fromLatin1(command);
                return layout;
            });
        }
        set_report_presenter(this);
    }
    ~RecordingPresenter() override { set_report_presenter(nullptr); }

    void present(const ReportLayout &layout, const QList<ReportRecord> &records, QWidget *) override
    {
        shown << layout.name;
        this->records << (records.isEmpty() ? ReportRecord() : records.first());
    }

    QStringList shown;
    QList<ReportRecord> records;
};
