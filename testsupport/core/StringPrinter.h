#pragma once

// How a test's failure shows a QString: as the text, in quotes, with line breaks, tabs, quotes
// and other control characters escaped, instead of the bytes of each QChar. Every test source
// gets this header before its own (the testsupport libraries ask the compiler to include it), so
// that every comparison of QStrings and of lists of them prints the same way.

#include <QString>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    QString shown;
    shown.reserve(text.size() + 2);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            shown += QLatin1String("\\\"");
            break;
        case u'\\':
            shown += QLatin1String("\\\\");
            break;
        case u'\n':
            shown += QLatin1String("\\n");
            break;
        case u'\r':
            shown += QLatin1String("\\r");
            break;
        case u'\t':
            shown += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                shown += c;
        }
    }
    *os << '"' << shown.toStdString() << '"';
}
