/*
 * Looks up annual exemptions and bracket taxes in RefData for one jurisdiction and filing status,
 * and records each search in state.findcrit. The find_ functions return nullopt when no row
 * matches. The get_ wrappers call them, show an error through Messages and fall back to 0, so the
 * caller always gets a number. get_taxlabel gives the padded worksheet captions.
 */
#include "engine/TaxLookup.h"

#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/RefData.h"
#include "engine/SharedState.h"

namespace
{

// Builds the key part of findcrit: with qchar a double quote, id "FED" and status "S", it reads
// id="FED" and filestatus="S".
QString keyCriterion(const SharedState &state, const QString &id, const QString &filestatus)
{
    const QString &q = state.qchar;
    return QStringLiteral("id=") + q + id + q + QStringLiteral(" and filestatus=") + q +
           filestatus + q;
}

} // namespace

std::optional<double> find_exemption(SharedState &state, RefData &ref, const QString &id,
                                     const QString &filestatus, int count)
{
    // findcrit is written before the lookup, so it describes the search even when no row is found.
    state.findcrit = keyCriterion(state, id, filestatus);
    const std::optional<ExemptAmounts> row = ref.exempt(id, filestatus);
    if (!row) return std::nullopt;
    return row->deduction + row->exemption * count;
}

std::optional<double> find_taxamt(SharedState &state, RefData &ref, const QString &id,
                                  const QString &filestatus, double amount)
{
    const QString amountText = num::general(amount);
    state.findcrit = keyCriterion(state, id, filestatus) + QStringLiteral(" and ") + amountText +
                     QStringLiteral(">=low and ") + amountText + QStringLiteral("<=high");
    const std::optional<TaxBracket> row = ref.bracket(id, filestatus, amount);
    if (!row) return std::nullopt;
    // percent is used as a multiplier. Example: low 10000, surtax 1000, percent 0.1 and amount
    // 12345.678 give 1000 + 2345.678 × 0.1 = 1234.5678, formatted and read back as 1234.57.
    const double tax = row->surtax + (amount - row->low) * row->percent;
    // The annual tax is a whole number of cents; the per-period share is not rounded again.
    return num::val(num::format(tax, QStringLiteral("##0.00")));
}

double get_exemption(SharedState &state, Messages &messages, RefData &ref, const QString &id,
                     const QString &filestatus, int count)
{
    const std::optional<double> exemption = find_exemption(state, ref, id, filestatus, count);
    if (!exemption) messages.show_error(QStringLiteral("Couldn 't find out the EXEMPTION TABLE"));
    return exemption.value_or(0);
}

double get_taxamt(SharedState &state, Messages &messages, RefData &ref, const QString &id,
                  const QString &filestatus, double amount)
{
    const std::optional<double> tax = find_taxamt(state, ref, id, filestatus, amount);
    if (!tax) messages.show_error(QStringLiteral("Couldn't find out the EXEMPTION TABLE"));
    return tax.value_or(0);
}

QString get_taxlabel(int kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("Federal Tax:") + QString(6, u' ');
    case 1:
        return QStringLiteral("State Tax:") + QString(11, u' ');
    case 2:
        return QStringLiteral("City Tax:") + QString(13, u' ');
    default:
        return QString();
    }
}
