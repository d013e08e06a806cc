/*
 * Checks a paycheck's deductions against its gross pay and words the refusal. chk_overdeduct sums
 * each column's plan amounts with the shared deductions. In mode 1 it also adds FICA and Medicare
 * at the rate fica_rate picks through medicare_only and chk_fica75. On failure it shows
 * get_overmsg through Messages; popkind decides that wording.
 */
#include "engine/Deductions.h"

#include "engine/GrossPay.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/SharedState.h"

float chk_fica75(double a, double b, double c, double d)
{
    return (a >= 7.5 || b >= 7.5 || c >= 7.5 || d >= 7.5) ? 7.5f : 0.0f;
}

int chk_overdeduct(const SharedState &s, Messages &messages, int mode, bool desiredColumn)
{
    // No salary per pay period is known yet: nothing to exceed.
    if (s.annsalary == 0 || s.nperiods <= 0) return 0;
    // Flexible spending (health, dovra, hcfsa) is left out of the FICA wages in mode 1.
    const double flex = s.health + s.dovra + s.hcfsa;
    const double gross = num::round_to(gross_per_period(s), 2);
    const double others = s.pension + s.health + s.dovra + s.hcfsa + s.other + s.commute;
    // Both columns share the 403(b) and the other deductions; only the four plan amounts differ,
    // the desired ones with the 1 suffix.
    double desired =
        num::round_to(s.velamt1 + s.roth457amt1 + s.amt401k1 + s.rothamt1 + s.amt403b + others, 2);
    double current =
        num::round_to(s.velamt + s.roth457amt + s.amt401k + s.rothamt + s.amt403b + others, 2);
    if (mode == 1) {
        // Example: gross 2000.00, flex 200 and rate 5.65 add 1800 × 0.0565 = 101.70 to the column.
        current += (gross - flex) * fica_rate(s, false) * 0.01;
        desired += (gross - flex) * fica_rate(s, true) * 0.01;
    }
    const double excessCurrent = current - gross;
    // -1 keeps an unchecked desired column from ever failing, since only an excess of 0 or more
    // fails.
    const double excessDesired = desiredColumn ? desired - gross : -1;
    if (excessCurrent < 0 && excessDesired < 0) return 0;
    // A column whose deductions take the whole gross pay fails; the current one is named first.
    const int result = excessCurrent >= 0 ? 1 : 2;
    messages.show_error(get_overmsg(s, result));
    return result;
}

QString get_overmsg(const SharedState &s, int code)
{
    static const QString base = QStringLiteral(
        "457,Roth 457,401(k),Roth 401(k) and 403(b) Plan contributions and your other "
        "deductions, after all applicable taxes are deducted, will exceed your gross income. ");
    static const struct {
        const char *kind;
        const char *name;
    } deductionKinds[] = {
        {"PENSION", "Pension"},
        {"HEALTH", "Health"},
        {"DOVRA", "DOVRA"},
        {"HCFSA", "HCFSA"},
        {"OTHER", "Other Post Deduction"},
        {"COMMUTE", "Commuter Benefit"},
    };
    // Trimmed and upper-cased so "health " and "Health" both match; an unlisted kind leaves name
    // empty.
    const QString kind = s.popkind.trimmed().toUpper();
    QString name;
    for (const auto &row : deductionKinds)
        if (kind == QLatin1String(row.kind)) name = QLatin1String(row.name);
    const bool desired = code == 2;
    if (name.isEmpty()) // a plan, a dialog or no entry yet: the percentages are to be changed
        return desired ? QStringLiteral("The sum of your desired ") + base +
                             QStringLiteral(" Please re-enter your desired Plan contribution "
                                            "percentage.")
                       : QStringLiteral("The sum of your ") + base +
                             QStringLiteral(" Please re-enter your Plan contribution percentage.");
    return desired ? QStringLiteral("The sum of your desired ") + base +
                         QStringLiteral(" Please re-enter your ") + name +
                         QStringLiteral(" deduction amount.")
                   : QStringLiteral("The sum of your ") + base +
                         QStringLiteral(" Please re-enter your deduction amount.");
}

bool medicare_only(const SharedState &s, bool desired)
{
    const float mark = desired ? chk_fica75(s.velrate1, s.roth457rate1, s.rate401k1, s.rothrate1)
                               : chk_fica75(s.velrate, s.roth457rate, s.rate401k, s.rothrate);
    // Both pension and pensys must be 0, so any pension deduction keeps the full 5.65 rate even
    // past the 7.5 mark.
    return mark >= 7.5f && s.pension == 0 && s.pensys == 0;
}

double fica_rate(const SharedState &s, bool desired)
{
    return medicare_only(s, desired) ? 1.45 : 5.65;
}
