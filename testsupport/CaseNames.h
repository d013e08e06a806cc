#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The name of a parameterised case: its index and the text that tells it apart ("07_1e39"),
// with every character GoogleTest does not allow in a name (all but letters, digits and '_')
// turned into '_'. The index keeps two cases whose texts differ only in such characters apart.
inline std::string case_name(std::size_t index, std::string_view text)
{
    // Built by insert rather than by adding a literal to a string: GCC 12 at -O3 warns, wrongly,
    // that the sum overlaps (-Wrestrict), which -Werror turns into a failed Release build.
    std::string name = std::to_string(index);
    if (index < 10) name.insert(name.begin(), '0');
    if (!text.empty()) name += '_';
    for (char c : text.substr(0, 40)) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        name += ok ? c : '_';
    }
    return name;
}
