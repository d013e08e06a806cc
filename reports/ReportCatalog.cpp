/*
 * Maps page names to report names and report names to layout builders. The page table is fixed and
 * matched ignoring case. The builder table is a function-local static built on first use, which
 * add_layout can extend or override. layout calls the matching builder on each call, so each
 * caller gets a newly built layout.
 */
#include "reports/ReportCatalog.h"

#include "reports/ComparisonReports.h"
#include "reports/ProjectionReports.h"
#include "reports/ScheduleReport.h"
#include "ui/PageNames.h"

#include <QHash>

namespace
{

struct PageReport {
    QLatin1String page;
    const char *report;
};

constexpr PageReport kPages[] = {
    {pages::frmcursheet, "rptCur"},      {pages::frmdcursheet, "RptDCur"},
    {pages::frmzorsheet1, "rptZorSche"}, {pages::frmftable, "rptFuture"},
    {pages::frmzorfuture, "rptdFuture"}, {pages::frmtotal, "rptTotal"},
};

QHash<QString, ReportCatalog::Builder> &builders()
{
    static QHash<QString, ReportCatalog::Builder> table{
        {QStringLiteral("rptCur"), &rptCur},         {QStringLiteral("RptDCur"), &RptDCur},
        {QStringLiteral("rptZorSche"), &rptZorSche}, {QStringLiteral("rptFuture"), &rptFuture},
        {QStringLiteral("rptdFuture"), &rptdFuture}, {QStringLiteral("rptTotal"), &rptTotal},
    };
    return table;
}

} // namespace

std::optional<QString> ReportCatalog::report_for_page(const QString &pageName)
{
    // A linear scan where the first match wins. Page names are compared ignoring case, but layout
    // looks report names up exactly.
    for (const PageReport &entry : kPages)
        if (pageName.compare(entry.page, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(entry.report);
    return std::nullopt;
}

void ReportCatalog::add_layout(const QString &report, Builder builder)
{
    // QHash::insert replaces an existing entry, so a built-in layout can be swapped for another.
    builders().insert(report, std::move(builder));
}

std::optional<ReportLayout> ReportCatalog::layout(const QString &report)
{
    const auto it = builders().constFind(report);
    // An unknown name or an empty builder gives nullopt instead of a call.
    if (it == builders().constEnd() || !*it) return std::nullopt;
    return (*it)();
}
