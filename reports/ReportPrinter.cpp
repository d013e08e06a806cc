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

ReportPrinter::ReportPrinter(Database &db, SharedState &state, ReportPresenter &presenter,
                             std::function<void()> exit)
    : m_db(db), m_state(state), m_presenter(presenter), m_exit(std::move(exit))
{
}

bool ReportPrinter::print_report(QWidget *page)
{
    const ReportResult result = show_report(page, m_db, m_state, m_presenter);
    if (!result.error.isEmpty()) systemMessage(page, result.error);
    if (result.outcome != ReportOutcome::DatabaseLost) return true;
    systemMessage(page, QStringLiteral("%1\n\nOrmell cannot go on without its database and "
                                       "will close now.")
                            .arg(result.reopenError));
    if (m_exit) m_exit();
    return false;
}
