#include "reports/ReportCatalog.h"

#include "reports/ComparisonReports.h"
#include "reports/ProjectionReports.h"
#include "reports/ScheduleReport.h"

#include <QHash>

namespace
{

struct PageReport {
    const char *page;
    const char *report;
};

constexpr PageReport kPages[] = {
    {"FRMCURSHEET", "rptCur"},  {"FRMDCURSHEET", "RptDCur"},    {"FRMZORSHEET1", "rptZorSche"},
    {"FRMFTABLE", "rptFuture"}, {"FRMZORFUTURE", "rptdFuture"}, {"FRMTOTAL", "rptTotal"},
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
    for (const PageReport &entry : kPages)
        if (pageName == QLatin1String(entry.page)) return QString::fromLatin1(entry.report);
    return std::nullopt;
}

void ReportCatalog::add_layout(const QString &report, Builder builder)
{
    builders().insert(report, std::move(builder));
}

std::optional<ReportLayout> ReportCatalog::layout(const QString &report)
{
    const auto it = builders().constFind(report);
    if (it == builders().constEnd() || !*it) return std::nullopt;
    return (*it)();
}
