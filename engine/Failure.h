#pragma once

// Marks a failure that trying the same step again cannot get past, because the user must first
// do something outside the program: the database file taken away or swapped under the running
// program can only be used again by starting the program again. Its message says what to do;
// the usual "you can try again" is left off. Mixed into an exception type, never thrown alone.
class RetryCannotHelp
{
  public:
    virtual ~RetryCannotHelp() = default;
};
