#pragma once

#include "engine/Failure.h"

#include <stdexcept>

// A report that cannot be shown: its data cannot be read, a field is missing, the printer or
// the file it prints to refuses. The message is meant for the user.
class ReportError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// A report that cannot be printed because the database file was lost while the program runs:
// printing again cannot help until the program starts again, and the message says so.
class ReportFileLost : public ReportError, public RetryCannotHelp
{
  public:
    using ReportError::ReportError;
};
