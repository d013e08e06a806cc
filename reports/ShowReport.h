#pragma once

#include "reports/ReportResult.h"

class QWidget;
class Database;
class ReportPresenter;
struct SharedState;

// Shows the report of a page (ReportCatalog) through the presenter and returns when it is
// closed. In this order: the page's name, trimmed and in upper case; the program's database is
// closed; the data environment loads (its read-only connection to the same file); the page's
// report is looked up and shown with the records of its command; the data environment unloads;
// open_db runs again, whatever happened before, and sets the start values again (maxlimit
// returns to maxamt). A page name outside the table shows nothing. Nothing is thrown: the
// result says what happened (see ReportOutcome). A file deleted, moved or replaced since the
// program opened it is refused before the report and when opening again: another file is
// neither printed nor opened.
ReportResult show_report(QWidget *page, Database &db, SharedState &state,
                         ReportPresenter &presenter);
