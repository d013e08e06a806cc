#include "reports/ShowReport.h"

#include "data/Database.h"
#include "engine/Failure.h"
#include "reports/OrmellDE.h"
#include "reports/ReportCatalog.h"
#include "reports/ReportError.h"
#include "reports/ReportPresenter.h"

#include "ui/Controls.h"
#include <QWidget>

#include <exception>

ReportResult show_report(QWidget *page, Database &db, SharedState &state,
                         ReportPresenter &presenter)
{
    ReportResult result;
    const QString name = page ? page_name(page) : QString();

    // The report prints what the program computed: from the file it wrote, never from another
    // one put in its place (also when the file could not be opened again after the last report).
    try {
        db.check_file();
    } catch (const std::exception &e) {
        result.outcome = ReportOutcome::Failed;
        result.error = QString::fromUtf8(e.what());
        result.retryCannotHelp = dynamic_cast<const RetryCannotHelp *>(&e) != nullptr;
        return result;
    }

    db.suspend();
    try {
        const OrmellDE ormellDE(db.path());
        if (const std::optional<QString> report = ReportCatalog::report_for_page(name)) {
            result.report = *report;
            const std::optional<ReportLayout> layout = ReportCatalog::layout(*report);
            if (!layout)
                throw ReportError(
                    QStringLiteral("The report %1 is not available.").arg(*report).toStdString());
            presenter.present(*layout, ormellDE.run(layout->command), page);
            result.outcome = ReportOutcome::Shown;
        }
        // ormellDE unloads here, on every way out.
    } catch (const std::exception &e) {
        result.outcome = ReportOutcome::Failed;
        result.error = QString::fromUtf8(e.what());
        if (result.error.isEmpty()) result.error = QStringLiteral("The report could not be shown.");
    }

    try {
        db.open_db(state);
    } catch (const std::exception &e) {
        result.outcome = ReportOutcome::DatabaseLost;
        result.reopenError = QString::fromUtf8(e.what());
        result.retryCannotHelp = dynamic_cast<const RetryCannotHelp *>(&e) != nullptr;
    }
    return result;
}
