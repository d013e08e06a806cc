#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// Fields of the report row by name, in the order they are written.
using ReportFields = QList<QPair<QString, QVariant>>;

// The one report record (table brannix) that the reports print. Every page that fills it writes
// a set of its fields at once: all of them or, when the file fails, none.
class ReportStore
{
  public:
    virtual ~ReportStore() = default;
    // Sets fields of the report record; names are fixed identifiers of the program, never user
    // text.
    virtual void update_report(const ReportFields &fields) = 0;
};
