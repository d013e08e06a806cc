/*
 * Checks and shapes the balance page's inputs before a projection is built: the age from the date
 * of birth, the retirement ages offered, the goal box caption, the retirement-age check and the
 * cleaned balance box. birth_refusal calls current_age and then get_retire. A date is therefore
 * accepted only when the list the page would show is not empty. No function keeps state; each
 * takes plain values and returns a result or an optional refusal text.
 */
#include "engine/ProjectionInputs.h"

#include "engine/Numbers.h"
#include "engine/SharedState.h"

#include <cmath>

namespace projection
{

const char *const retireMessage = "Projection of future account value is not available because "
                                  "the retirement year is the same as current year.";

int current_age(const QDate &birthdate, const QDate &today)
{
    int age = today.year() - birthdate.year();
    const int months = today.month() - birthdate.month();
    // Example: born 15 June 2000, on 15 June 2024 this gives 24 − 1 = 23; on 16 June it gives 24.
    if (months < 0 || (months == 0 && today.day() <= birthdate.day())) --age;
    return age;
}

RetireList get_retire(int age, int thisYear)
{
    RetireList r;
    // Example: age 70 in 2024 gives ages 70 to 134. An age above the bound gives an empty list,
    // which leaves selected at -1 and retireage at 0.
    const int top = age > 65 ? thisYear - 1890 : 100;
    for (int a = age; a <= top; ++a)
        r.entries << QString::number(a);
    if (r.entries.isEmpty()) return r;
    if (age < 65) {
        r.selected = int(r.entries.indexOf(QStringLiteral("65")));
        r.retireage = 65;
    } else {
        r.selected = 0;
        r.retireage = age;
    }
    return r;
}

std::optional<QString> birth_refusal(const QDate &birthdate, const QDate &today)
{
    const int age = current_age(birthdate, today);
    // A date of birth equal to today already gives -1 here, because the birthday rule takes a year
    // off.
    if (age < 0) return QStringLiteral("The date of birth must be earlier than today.");
    if (get_retire(age, today.year()).entries.isEmpty())
        return QStringLiteral("No retirement age can be offered for this date of birth.");
    return std::nullopt;
}

QString goal_caption(const QString &comment, double maxgoal)
{
    const QString amount = num::format(maxgoal, QStringLiteral("$#,##0.00"));
    const qsizetype p = comment.indexOf(u'X');
    if (p < 0) return comment + u' ' + amount;
    return comment.left(p) + u' ' + amount + u' ' + comment.mid(p + 1);
}

std::optional<QString> chk_retire(int retireage, int curage)
{
    if (retireage <= curage) return QString::fromLatin1(retireMessage);
    return std::nullopt;
}

Balance balance_box(const QString &text)
{
    Balance b;
    if (text.isEmpty()) return b;
    if (!num::is_numeric(text)) {
        b.text = QStringLiteral("0");
        return b;
    }
    const double typed = std::abs(num::val(text));
    // Rounding comes before the limit check, so 9999999.994 rounds to 9999999.99 and is accepted.
    const double balance = num::round_to(typed, 2);
    // A number too large for a double reads as the largest: refused as too large.
    if (!(balance <= kMaxBalance)) {
        b.refusal = QStringLiteral("The current account balance cannot be more than "
                                   "$9,999,999.99.");
        return b;
    }
    b.curbal = balance;
    b.text = num::format(b.curbal, QStringLiteral("#0.00"));
    return b;
}

double total_deferral(const SharedState &state)
{
    return state.nowvelamt + state.now401kamt + state.nowrothamt + state.nowroth457amt;
}

} // namespace projection
