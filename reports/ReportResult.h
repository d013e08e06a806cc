#pragma once

#include <QString>

// How show_report went.
enum class ReportOutcome {
    Shown,        // the report was shown and closed; the database is open again
    NoReport,     // the page prints no report; the database is open again
    Failed,       // the report could not be shown (error); the database is open again
    DatabaseLost, // the database could not be opened again (reopenError): its next use tries
                  // again and tells the same fault; error may hold a failure of the report too
};

struct ReportResult {
    ReportOutcome outcome = ReportOutcome::NoReport;
    QString report;      // the report of the page; empty when the page prints none
    QString error;       // why the report could not be shown; empty when it could
    QString reopenError; // why the database could not be opened again; empty when it was
    // The file was lost (deleted or replaced while the program runs): trying again cannot help.
    bool retryCannotHelp = false;

    bool databaseOpen() const { return outcome != ReportOutcome::DatabaseLost; }
};
