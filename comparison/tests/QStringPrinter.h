#pragma once

#include <QString>
#include <ostream>

// Readable test failures: a QString prints as its text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
