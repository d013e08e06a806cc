#pragma once

class QWidget;

// Prints the report of a page. The program's shows the print preview; tests put in their own.
class Reports
{
  public:
    virtual ~Reports() = default;
    // Shows the report of the page (found by its name) and returns when it is closed. False
    // when the database could not be opened again afterwards (the user was told why); the page
    // stays as it was.
    virtual bool print_report(QWidget *page) = 0;
};
