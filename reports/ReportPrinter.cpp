#include "reports/ReportPrinter.h"

#include "reports/ShowReport.h"

#include <QMessageBox>
#include <QWidget>

namespace
{

// The system message box: the text, one OK button, the program's title.
void systemMessage(QWidget *page, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ormell"), text, QMessageBox::Ok,
                    page ? page->window() : nullptr);
    box.setObjectName(QStringLiteral("reportMessage"));
    box.exec();
}

} // namespace

ReportPrinter::ReportPrinter(Database &db, SharedState &state, ReportPresenter &presenter)
    : m_db(db), m_state(state), m_presenter(presenter)
{
}

bool ReportPrinter::print_report(QWidget *page)
{
    const ReportResult result = show_report(page, m_db, m_state, m_presenter);
    if (!result.error.isEmpty()) systemMessage(page, result.error);
    // The file lost while the preview was open is told as at any other moment: the message
    // names the file and what helps; the page and what was entered stay.
    if (!result.reopenError.isEmpty()) systemMessage(page, result.reopenError);
    return result.databaseOpen();
}
