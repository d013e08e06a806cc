/*
 * Routes the Print buttons through show_report with whichever presenter is current, and shows any
 * error text in a modal message box. On a lost database it shows a second box and ends the program
 * through the exit set by set_report_exit, or the default. The presenter and the exit live in
 * file-level globals that only the two setters replace.
 */
#include "reports/PrintReport.h"

#include "reports/PreviewPresenter.h"
#include "reports/ShowReport.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

namespace
{

ReportPresenter *g_presenter = nullptr;
std::function<void()> g_exit;

void defaultExit()
{
    QCoreApplication::exit(1);
}

// The system message box: the text, one OK button, the program's title.
void systemMessage(QWidget *page, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ormell"), text, QMessageBox::Ok,
                    page ? page->window() : nullptr);
    box.setObjectName(QStringLiteral("reportMessage"));
    box.exec();
}

} // namespace

void set_report_presenter(ReportPresenter *presenter)
{
    g_presenter = presenter;
}

ReportPresenter &report_presenter()
{
    static PreviewPresenter preview;
    // With no presenter set, one preview presenter, built on first use, serves every call.
    return g_presenter ? *g_presenter : preview;
}

void set_report_exit(std::function<void()> exit)
{
    g_exit = std::move(exit);
}

bool print_report(QWidget *page, Database &db, SharedState &state)
{
    const ReportResult result = show_report(page, db, state, report_presenter());
    if (!result.error.isEmpty()) systemMessage(page, result.error);
    // Every outcome except DatabaseLost keeps the program running, even after an error was shown.
    if (result.outcome != ReportOutcome::DatabaseLost) return true;
    systemMessage(page, QStringLiteral("%1\n\nOrmell cannot go on without its database and "
                                       "will close now.")
                            .arg(result.reopenError));
    // An empty std::function tests false, so passing an empty function to set_report_exit falls
    // back to defaultExit.
    if (g_exit)
        g_exit();
    else
        defaultExit();
    return false;
}
