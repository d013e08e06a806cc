#include "engine/PlanLimits.h"

#include "engine/GrossPay.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/PlanKinds.h"
#include "engine/SharedState.h"

namespace
{

const QString kPercentPicture = QStringLiteral("0.0");

// The percentage plans of one column, in the order their amounts are computed and written:
// 457, Roth 457, pre-tax 401(k), Roth 401(k).
template <class F> void for_column(bool desired, F &&f)
{
    for (const PlanKind &p : plan_kinds())
        if (p.isPercentage() && p.desired == desired) f(p);
}

bool hasSalary(const SharedState &s)
{
    return s.annsalary != 0 && s.nperiods > 0;
}

QString overText(const SharedState &s, const QString &group, double maximum)
{
    const bool desired = group.endsWith(u'1');
    const QString desiredWord = desired ? QStringLiteral("desired") : QString();
    const QString amount = num::format(maximum, QStringLiteral("$#,##0.00"));
    QString text;
    if (group.startsWith(QStringLiteral("VEL")))
        text = QStringLiteral("Your ") + desiredWord +
               QStringLiteral(" 457 Plan contribution exceeds the annual maximum of ") + amount;
    else if (s.amt403b == 0)
        text = QStringLiteral("Your ") + desiredWord +
               QStringLiteral(" 401(k) Plan contribution exceeds the annual maximum of ") + amount;
    else
        text = QStringLiteral("The sum of your 403(b) and ") + desiredWord +
               QStringLiteral(" 401(k) contributions exceeds the combined annual maximum of ") +
               amount;
    return text + QStringLiteral(" Please re-enter your contributions.");
}

// The plan of a 401(k) group that the entered kind names, or empty.
QString keyIn401kGroup(const QString &kind, bool desired)
{
    const QString k = kind.trimmed().toUpper();
    if (k == u"403B") return k;
    if (desired ? (k == u"401K1" || k == u"ROTH1") : (k == u"401K" || k == u"ROTH")) return k;
    return QString();
}

} // namespace

PageUpdate calc_planamt(SharedState &s, bool desiredColumn)
{
    PageUpdate update;
    // Without a salary per pay period there is nothing to take percentages of.
    if (!hasSalary(s)) return update;
    s.paygross = gross_per_period(s);
    const double base = s.paygross - s.pension - s.commute;
    if (base <= 0) {
        const QString zero = QStringLiteral("0");
        const auto zeroAmount = [&](const PlanKind &p) {
            update.set(QLatin1String(p.amountBox), zero);
        };
        for_column(false, zeroAmount);
        update.set(QStringLiteral("txt403bamt"), zero);
        if (desiredColumn) for_column(true, zeroAmount);
        return update;
    }
    auto column = [&](bool desired) {
        for_column(desired, [&](const PlanKind &p) { s.*p.amount = s.*p.rate * base * 0.01; });
        for_column(desired, [&](const PlanKind &p) {
            update.set(QLatin1String(p.amountBox), fmt_amt(s.*p.amount));
        });
        for_column(desired, [&](const PlanKind &p) {
            update.set(QLatin1String(p.rateBox), num::format(s.*p.rate, kPercentPicture));
        });
    };
    column(false);
    update.set(QStringLiteral("txt403bamt"), fmt_amt(s.amt403b));
    if (desiredColumn) column(true);
    return update;
}

double get_yearlimit(int year)
{
    switch (year) {
    case 2002:
        return 11000;
    case 2003:
        return 12000;
    case 2004:
        return 13000;
    case 2005:
        return 14000;
    case 2006:
        return 15000;
    case 2007:
    case 2008:
        return 15500;
    default:
        return 16500;
    }
}

double get_maxlimit(const SharedState &s, const QDate &today)
{
    if (!s.hasBirthdate()) return s.maxamt;
    const int age = today.year() - s.birthdate.year(); // birthdays are not considered
    return (age >= 50 && age <= 100) ? s.maxover50 : s.maxamt;
}

OverMax chk_overmax(const SharedState &s, double maximum, const QString &kind, bool desiredColumn)
{
    OverMax result;
    const double limit = double(s.amtslack) + maximum;
    const double n = s.nperiods;
    struct Group {
        const char *name;
        double perPeriod;
        bool desired;
    };
    const Group groups[] = {
        {"VEL", s.velamt + s.roth457amt, false},
        {"VEL1", s.velamt1 + s.roth457amt1, true},
        {"401K", s.amt403b + s.amt401k + s.rothamt, false},
        {"401K1", s.rothamt1 + s.amt401k1 + s.amt403b, true},
    };
    // The first group over is named, unless a later 401(k) group is over too and holds the plan
    // just entered: that group is the one whose plan can be cleared.
    for (const Group &g : groups) {
        if (g.desired && !desiredColumn) continue;
        if (!(g.perPeriod * n > limit)) continue;
        const QString name = QLatin1String(g.name);
        const QString key =
            name.startsWith(QStringLiteral("VEL")) ? name : keyIn401kGroup(kind, g.desired);
        if (result.group.isEmpty() || !key.isEmpty()) {
            result.group = name;
            result.key = key;
            result.text = overText(s, name, maximum);
        }
        if (!key.isEmpty()) break;
    }
    return result;
}

PageUpdate ask_birth(SharedState &s, const BirthDialog &dialog, int showFrame)
{
    if (dialog) dialog();
    PageUpdate update;
    update.set(QStringLiteral("txtbirth"),
               s.hasBirthdate() ? num::format_date(s.birthdate, QStringLiteral("mm/dd/yyyy"))
                                : QString());
    update.showBirthFrame = showFrame == 1;
    return update;
}

PageUpdate chk_limit(SharedState &s, Messages &messages, const QDate &today,
                     const BirthDialog &dialog, const QString &txtbirth, const QString &kind,
                     bool desiredColumn)
{
    PageUpdate update;
    if (txtbirth.trimmed().isEmpty()) {
        // The maximum depends on the age: ask for the date of birth only when a plan would
        // be cleared for it.
        if (chk_overmax(s, s.maxlimit, kind, desiredColumn).key.isEmpty()) return update;
        update = ask_birth(s, dialog, 0);
    }
    s.maxlimit = get_maxlimit(s, today);
    const OverMax over = chk_overmax(s, s.maxlimit, kind, desiredColumn);
    if (over.group.isEmpty()) return update;
    // A plan cleared is always explained; a group that is only named waits for a date of birth,
    // as the maximum it was held to may still change with it.
    if (!over.key.isEmpty() || s.hasBirthdate()) messages.show_error(over.text);
    // The plan over the maximum is cleared and its percentage box (the 403(b) its amount box)
    // takes the focus.
    if (const PlanKind *p = plan_kind(over.key)) {
        p->clear(s);
        if (p->isPercentage())
            update.set(QLatin1String(p->rateBox), num::format(0, kPercentPicture));
        update.set(QLatin1String(p->amountBox), zero_amt());
        update.focus = QLatin1String(p->isPercentage() ? p->rateBox : p->amountBox);
    }
    return update;
}

PageUpdate set_birth(SharedState &s, Messages &messages, const QDate &today,
                     const BirthDialog &dialog, int showFrame, bool desiredColumn)
{
    PageUpdate update = ask_birth(s, dialog, showFrame);
    const PageUpdate::Text *birth = update.find(QStringLiteral("txtbirth"));
    // The date of birth was just asked: the check that follows does not ask it a second time.
    update.append(chk_limit(s, messages, today, BirthDialog(), birth ? birth->text : QString(),
                            QString(), desiredColumn));
    return update;
}
