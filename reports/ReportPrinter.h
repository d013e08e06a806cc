#pragma once

#include "ui/Reports.h"

class Database;
class ReportPresenter;
struct SharedState;

// The Print buttons' path: shows the page's report (show_report) through the presenter. A
// report that could not be shown or printed throws ReportError with its cause, told by the
// handler boundary of the page's Print like every other fault of a click; the page stays as it
// was.
//
// When the database cannot be opened again after the report (the file deleted, moved, replaced
// or made read-only while the preview was open), the message says so in the words every other
// use of the file would (ReportFileLost when only a new start helps); the page and its inputs
// stay and the program goes on (the next use of the file tries again). The program's presenter
// is the print preview window (PreviewPresenter).
//
//     void CurSheet::cmdprint_Click()
//     {
//         ctx().reports.print_report(this);
//     }
class ReportPrinter : public Reports
{
  public:
    // None is owned; all must outlive the printer.
    ReportPrinter(Database &db, SharedState &state, ReportPresenter &presenter);

    void print_report(QWidget *page) override;

  private:
    Database &m_db;
    SharedState &m_state;
    ReportPresenter &m_presenter;
};
