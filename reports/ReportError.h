#pragma once

#include <stdexcept>

// A report that cannot be shown: its data cannot be read, a field is missing, the printer or
// the file it prints to refuses. The message is meant for the user.
class ReportError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};
