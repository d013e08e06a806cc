#pragma once

#include <QDate>
#include <QString>

// Who may make catch-up (ZOR) contributions, and the checks behind the eligibility page's
// Next, in their order: salary, pay frequency, date of birth, years of service against age,
// then the rule of the employment class.

// The five eligibility messages, 1 to 5; empty for any other number.
QString zor_message(int n);

inline const QString kZorSalaryMessage = QStringLiteral("Enter the salary information");
inline const QString kZorPayFrequencyMessage = QStringLiteral("Select the pay frequency.");
inline const QString kZorBirthMessage = QStringLiteral("Invalid Birth Date.");
inline const QString kZorServiceMessage =
    QStringLiteral("The years of service with the City is invalid.");

struct ZorRule {
    int eligible = 0; // 1 eligible, 0 not
    int message = 0;  // the message (1 to 5) that says why not; 0 when eligible
};

// The rule of the employment class. `empclass` "U", "M", "C", or "" while no class box is
// ticked; `empstart` "B" employed in or before 1976, "A" after, "" not answered; `nservice`
// the years of service (0 when none chosen); `pensys` 1 for a pension-system member. Bounds
// are inclusive: uniformed from 17 years of service at any age; managerial or civilian employed
// in or before 1976 from age 52 with 22 years; employed after 1976 from 59 in the pension
// system, from 62 outside it.
ZorRule chk_require(const QString &empclass, const QString &empstart, int nservice, int curage,
                    int pensys);

// 1 when the years of service cannot be right for the age (age − service ≤ 10), else 0. An age
// of 0 (none shown yet) is never checked.
int chk_serviceyr(int age, int nservice);

// True when the answer to the pension-system question decides the rule: a managerial or
// civilian employee employed after 1976.
bool zor_needs_pension(const QString &empclass, const QString &empstart);

// True for the pay cycles the catch-up planner lays deductions on: 24, 26, 27, 52, 53.
bool zor_cycle_supported(int nperiods);

// What the eligibility page holds when Next is pressed.
struct ZorNextInput {
    double annsalary = 0;
    int nperiods = 0;
    bool birthShown = false; // the page's date-of-birth box holds a date
    QDate birthdate;         // counts only with a year of 1900 or later
    int birthwarned = 0;     // 1 once "Invalid Birth Date." was shown on this page load
    QString empclass;
    QString empstart;
    int nservice = 0;
    int pensys = 0;
};

enum class ZorNextStep {
    Salary,       // no salary: focus on the gross box
    PayFrequency, // no supported pay cycle: focus on the pay-frequency boxes
    Birth,        // no date of birth: focus on the birth box
    Service,      // service implausible for the age: focus on the service list
    Rule,         // the class rule refused (message 1 to 5)
    Eligible,     // go on to the earlier years' contributions
};

struct ZorNextResult {
    ZorNextStep step = ZorNextStep::Salary;
    QString message;     // the text to show; empty when nothing is shown
    int ruleMessage = 0; // 1 to 5 when the class rule refused
    int curage = 0;      // the age when a date of birth counted
    bool ageKnown = false;
    int birthwarned = 0; // the flag after this Next
};

// The Next checks in their order; each step runs only when the ones before it passed.
// "Invalid Birth Date." is given only while birthwarned is 0.
ZorNextResult zor_next(const ZorNextInput &in, const QDate &today);
