#pragma once

#include "reports/ReportLayout.h"

#include <QString>
#include <functional>
#include <optional>

// Which page prints which report, and the reports' layouts.
//   FRMCURSHEET  rptCur      FRMDCURSHEET  RptDCur     FRMZORSHEET1  rptZorSche
//   FRMFTABLE    rptFuture   FRMZORFUTURE  rptdFuture  FRMTOTAL      rptTotal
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
