#pragma once

#include <functional>

class QWidget;
class Database;
class ReportPresenter;
struct SharedState;

// The Print buttons' path: shows the page's report (show_report) through the program's
// presenter; a report that could not be shown has its text shown in the system message box
// (one OK button, the program's title) and the page stays as it was.
//
// When the database cannot be opened again after the report, the message box says so and the
// program ends: the exit set by set_report_exit runs (the default asks the application's event
// loop to end with code 1), and print_report returns false. The caller then returns at once
// and touches no page or table. Otherwise it returns true.
//
//     void CurSheet::on_cmdprint_clicked()
//     {
//         if (!print_report(this, ctx().db, ctx().state))
//             return;
//     }
bool print_report(QWidget *page, Database &db, SharedState &state);

// The presenter print_report uses; nullptr (the start) means the print preview window. The
// presenter is not owned and must outlive its use.
void set_report_presenter(ReportPresenter *presenter);
ReportPresenter &report_presenter();

// What ends the program when the database is lost after a report; the application sets its own
// clean exit (close what is open, leave the event loop). An empty function restores the
// default.
void set_report_exit(std::function<void()> exit);
