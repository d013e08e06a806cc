#pragma once

#include <QString>
#include <optional>

struct SharedState;
class Messages;
class RefData;

// Annual income tax from the reference tables. Jurisdictions: "FED" federal, "QV" state,
// "QVL" city; filing status "S" or "M". Each lookup describes what it looked for in
// state.findcrit (quoted with state.qchar).

// Standard deduction + amount per exemption × count (unrounded). No row: shows "Couldn 't find
// out the EXEMPTION TABLE" and gives 0.
double get_exemption(SharedState &state, Messages &messages, RefData &ref, const QString &id,
                     const QString &filestatus, int count);

// Tax on an annual amount from the first bracket (table order) with low <= amount <= high:
// surtax + (amount − low) × percent, rounded to cents (half away from zero). No bracket
// (an amount below the table, for instance): shows "Couldn't find out the EXEMPTION TABLE" and
// gives 0.
double get_taxamt(SharedState &state, Messages &messages, RefData &ref, const QString &id,
                  const QString &filestatus, double amount);

// The same lookups without a word, for a computation that cannot go on without them: nullopt
// when no row matches. They set findcrit as the two above do.
std::optional<double> find_exemption(SharedState &state, RefData &ref, const QString &id,
                                     const QString &filestatus, int count);
std::optional<double> find_taxamt(SharedState &state, RefData &ref, const QString &id,
                                  const QString &filestatus, double amount);

// The worksheet caption of a tax kind, padded: 0 "Federal Tax:" + 6 blanks, 1 "State Tax:" +
// 11 blanks, 2 "City Tax:" + 13 blanks; empty for any other kind.
QString get_taxlabel(int kind);
