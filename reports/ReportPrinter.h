#pragma once

#include "ui/Reports.h"

#include <functional>

class Database;
class ReportPresenter;
struct SharedState;

// The Print buttons' path: shows the page's report (show_report) through the presenter; a
// report that could not be shown has its text shown in the system message box (one OK button,
// the program's title) and the page stays as it was.
//
// When the database cannot be opened again after the report, the message box says so and the
// program ends: `exit` runs and print_report returns false. The program's presenter is the
// print preview window (PreviewPresenter) and its exit asks the event loop to end with code 1.
//
//     void CurSheet::cmdprint_Click()
//     {
//         if (!ctx().reports.print_report(this))
//             return;
//     }
class ReportPrinter : public Reports
{
  public:
    // None is owned; all must outlive the printer.
    ReportPrinter(Database &db, SharedState &state, ReportPresenter &presenter,
                  std::function<void()> exit);

    bool print_report(QWidget *page) override;

  private:
    Database &m_db;
    SharedState &m_state;
    ReportPresenter &m_presenter;
    std::function<void()> m_exit;
};
