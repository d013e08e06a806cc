#include "reports/ReportPrinter.h"

#include "reports/ReportError.h"
#include "reports/ShowReport.h"

#include <QStringList>

ReportPrinter::ReportPrinter(Database &db, SharedState &state, ReportPresenter &presenter)
    : m_db(db), m_state(state), m_presenter(presenter)
{
}

void ReportPrinter::print_report(QWidget *page)
{
    const ReportResult result = show_report(page, m_db, m_state, m_presenter);
    // The report's own failure first, then the file lost while the preview was open: one
    // message, in the words every other use of the file would use.
    QStringList told;
    if (!result.error.isEmpty()) told << result.error;
    if (!result.reopenError.isEmpty()) told << result.reopenError;
    if (told.isEmpty()) return;
    const std::string text = told.join(QStringLiteral("\n\n")).toStdString();
    if (result.retryCannotHelp) throw ReportFileLost(text);
    throw ReportError(text);
}
