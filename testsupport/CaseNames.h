#pragma once

#include <QString>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

// Readable test output. A QString prints as its text, not as a dump of its bytes.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// The name of a parameterised case: its index and the text that tells it apart ("07_1e39"),
// with every character GoogleTest does not allow in a name (all but letters, digits and '_')
// turned into '_'. The index keeps two cases whose texts differ only in such characters apart.
inline std::string case_name(std::size_t index, std::string_view text)
{
    std::string name = (index < 10 ? "0" : "") + std::to_string(index);
    if (!text.empty()) name += '_';
    for (char c : text.substr(0, 40)) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        name += ok ? c : '_';
    }
    return name;
}
