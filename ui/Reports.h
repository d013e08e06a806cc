#pragma once

class QWidget;

// Prints the report of a page. The program's shows the print preview; tests put in their own.
class Reports
{
  public:
    virtual ~Reports() = default;
    // Shows the report of the page (found by its name) and returns when it is closed. A report
    // that cannot be shown or printed, or a database that cannot be opened again afterwards,
    // throws with a message for the user: the page's handler boundary tells it, and the page
    // stays as it was.
    virtual void print_report(QWidget *page) = 0;
};
