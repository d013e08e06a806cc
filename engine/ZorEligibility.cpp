/*
 * Decides whether the user may make catch-up contributions, and which message and focus the
 * eligibility page gets. zor_next runs its checks in a fixed order and stops at the first one that
 * fails. The last check is chk_require's class rule, whose message number zor_message turns into
 * text.
 */
#include "engine/ZorEligibility.h"

#include "engine/CurrentAge.h"

QString zor_message(int n)
{
    switch (n) {
    case 1:
        return QStringLiteral("For Uniformed Employees:  You must be at least in the 17th year "
                              "of service with the City to be eligible for ZOR.");
    case 2:
        return QStringLiteral("For Civilian or Managerial Employees:  If your employment with the "
                              "City began in or before 1976, you must be at least 52 years of age "
                              "and have at least 22 years of City service.");
    case 3:
        return QStringLiteral("For Civilian or Managerial Employees:  If your employment with the "
                              "City began after 1976, you must be at least 59 years of age if you "
                              "are in the pension system, and 62 years of age if you are not in "
                              "the pension system.");
    case 4:
        return QStringLiteral("Please select your Employment Classification.");
    case 5:
        return QStringLiteral("Please select your years of service with the City and your "
                              "employment commencement year.");
    default:
        return QString();
    }
}

ZorRule chk_require(const QString &empclass, const QString &empstart, int nservice, int curage,
                    int pensys)
{
    // An unset or unknown class is refused with message 4 before age or service is looked at.
    if (empclass != u"U" && empclass != u"M" && empclass != u"C") return {0, 4};
    if (empclass == u"U") return nservice >= 17 ? ZorRule{1, 0} : ZorRule{0, 1};
    // Only "B" and "A" reach the age rules; any other empstart, such as an empty answer, falls
    // through to message 5.
    if (empstart == u"B") return curage >= 52 && nservice >= 22 ? ZorRule{1, 0} : ZorRule{0, 2};
    if (empstart == u"A") {
        // Example: a civilian employed after 1976, aged 60, is eligible when pensys is 1 and
        // refused with message 3 otherwise.
        const bool ok = (pensys == 1 && curage >= 59) || (pensys != 1 && curage >= 62);
        return ok ? ZorRule{1, 0} : ZorRule{0, 3};
    }
    return {0, 5};
}

int chk_serviceyr(int age, int nservice)
{
    // Age 40 with 30 years of service gives 10, so the result is 1 (implausible); with 29 years it
    // gives 11, so the result is 0.
    return age != 0 && age - nservice <= 10 ? 1 : 0;
}

bool zor_needs_pension(const QString &empclass, const QString &empstart)
{
    return (empclass == u"M" || empclass == u"C") && empstart == u"A";
}

bool zor_cycle_supported(int nperiods)
{
    return nperiods == 24 || nperiods == 26 || nperiods == 27 || nperiods == 52 || nperiods == 53;
}

ZorNextResult zor_next(const ZorNextInput &in, const QDate &today)
{
    ZorNextResult r;
    r.birthwarned = in.birthwarned;
    if (in.annsalary == 0) {
        r.step = ZorNextStep::Salary;
        r.message = kZorSalaryMessage;
        return r;
    }
    if (!zor_cycle_supported(in.nperiods)) {
        r.step = ZorNextStep::PayFrequency;
        r.message = kZorPayFrequencyMessage;
        return r;
    }
    // A date before 1900 is the empty date: no age is made from it.
    if (!in.birthShown || !in.birthdate.isValid() || in.birthdate.year() < 1900) {
        r.step = ZorNextStep::Birth;
        if (in.birthwarned == 0) {
            r.message = kZorBirthMessage;
            // birthwarned becomes 1 with the first warning, so later presses on the same page load
            // move the focus without repeating the message.
            r.birthwarned = 1;
        }
        return r;
    }
    // current_age is called only after the date has passed the 1900 check, so curage is never made
    // from the empty date.
    r.curage = current_age(in.birthdate, today);
    r.ageKnown = true;
    if (chk_serviceyr(r.curage, in.nservice) == 1) {
        r.step = ZorNextStep::Service;
        r.message = kZorServiceMessage;
        return r;
    }
    const ZorRule rule = chk_require(in.empclass, in.empstart, in.nservice, r.curage, in.pensys);
    if (rule.eligible == 1) {
        r.step = ZorNextStep::Eligible;
        return r;
    }
    r.step = ZorNextStep::Rule;
    r.ruleMessage = rule.message;
    r.message = zor_message(rule.message);
    return r;
}
