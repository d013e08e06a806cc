#pragma once

class QWidget;

// Prints the report of a page. The program's shows the print preview; tests put in their own.
class Reports
{
  public:
    virtual ~Reports() = default;
    // Shows the report of the page (found by its name) and returns when it is closed. False
    // when the program is ending because its database was lost: the caller returns at once and
    // touches no page or table.
    virtual bool print_report(QWidget *page) = 0;
};
