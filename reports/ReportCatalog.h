#pragma once

#include "reports/ReportLayout.h"

#include <QString>
#include <functional>
#include <optional>

// Which page prints which report, and the reports' layouts: the one place that names them.
//   FRMCURSHEET  rptCur      FRMDCURSHEET  RptDCur     FRMZORSHEET1  rptZorSche
//   FRMFTABLE    rptFuture   FRMZORFUTURE  rptdFuture  FRMTOTAL      rptTotal
// Each layout is built by a function named after its report, kept in reports/ by subsystem:
// ComparisonReports (rptCur, RptDCur), ScheduleReport (rptZorSche), ProjectionReports
// (rptFuture, rptdFuture, rptTotal). A new report gets its builder there and a row in both
// tables of ReportCatalog.cpp; the renderer, the preview and the Print path need nothing more.
// Every layout is built in; add_layout replaces one (or, with an empty builder, withdraws it).
class ReportCatalog
{
  public:
    using Builder = std::function<ReportLayout()>;

    // The report of a page name (upper case, no surrounding blanks); nothing for other names.
    static std::optional<QString> report_for_page(const QString &pageName);
    // Adds or replaces the layout of a report named in the table.
    static void add_layout(const QString &report, Builder builder);
    // The layout of a report; nothing when its layout has not been added.
    static std::optional<ReportLayout> layout(const QString &report);
};
