#include "engine/TaxLookup.h"

#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/RefData.h"
#include "engine/SharedState.h"

namespace
{

QString keyCriterion(const SharedState &state, const QString &id, const QString &filestatus)
{
    const QString &q = state.qchar;
    return QStringLiteral("id=") + q + id + q + QStringLiteral(" and filestatus=") + q +
           filestatus + q;
}

} // namespace

double get_exemption(SharedState &state, Messages &messages, RefData &ref, const QString &id,
                     const QString &filestatus, int count)
{
    state.findcrit = keyCriterion(state, id, filestatus);
    const std::optional<ExemptAmounts> row = ref.exempt(id, filestatus);
    if (!row) {
        messages.show_error(QStringLiteral("Couldn 't find out the EXEMPTION TABLE"));
        return 0;
    }
    return row->deduction + row->exemption * count;
}

double get_taxamt(SharedState &state, Messages &messages, RefData &ref, const QString &id,
                  const QString &filestatus, double amount)
{
    const QString amountText = num::general(amount);
    state.findcrit = keyCriterion(state, id, filestatus) + QStringLiteral(" and ") + amountText +
                     QStringLiteral(">=low and ") + amountText + QStringLiteral("<=high");
    const std::optional<TaxBracket> row = ref.bracket(id, filestatus, amount);
    if (!row) {
        messages.show_error(QStringLiteral("Couldn't find out the EXEMPTION TABLE"));
        return 0;
    }
    const double tax = row->surtax + (amount - row->low) * row->percent;
    // The annual tax is a whole number of cents; the per-period share is not rounded again.
    return num::val(num::format(tax, QStringLiteral("##0.00")));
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
