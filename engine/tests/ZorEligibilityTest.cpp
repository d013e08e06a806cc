/*
 * Checks the ZOR eligibility engine: `current_age` turns a birth date and today into whole years,
 * `chk_require` judges class, commencement year, service, age and pension answers into an eligible
 * flag and a message number, and `zor_message` turns that number into text. `zor_next` chains the
 * page's checks in a fixed order and stops at the first failure. Its `birthwarned` output must be
 * fed back into the next input so that the birth-date warning is shown only once.
 */
#include "engine/ZorEligibility.h"
#include "engine/CurrentAge.h"

#include <gtest/gtest.h>

namespace
{

// The birthday itself still gives the old age. Born 1960-05-10: on 2020-05-10 the age is 59, and
// on 2020-05-11 it is 60. A 29 February birth gives 58 on 2011-02-28 and 59 on 2011-03-01.
TEST(CurrentAge, TheBirthdayItselfStillCountsAsThePreviousAge)
{
    struct Case {
        QDate birth, today;
        int age;
    };
    const Case cases[] = {
        {{1960, 5, 10}, {2020, 5, 10}, 59}, {{1960, 5, 10}, {2020, 5, 11}, 60},
        {{1960, 5, 10}, {2020, 5, 9}, 59},  {{1960, 5, 10}, {2020, 4, 30}, 59},
        {{1960, 5, 10}, {2020, 6, 1}, 60},  {{1950, 12, 31}, {2010, 12, 31}, 59},
        {{1950, 12, 31}, {2011, 1, 1}, 60}, {{1952, 2, 29}, {2011, 2, 28}, 58},
        {{1952, 2, 29}, {2011, 3, 1}, 59},  {{1952, 1, 1}, {2011, 1, 1}, 58},
        {{1952, 1, 1}, {2011, 1, 2}, 59},
    };
    for (const Case &c : cases) {
        // Labels each failure with the case's ISO date, since the loop has no other case index.
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(current_age(c.birth, c.today), c.age);
    }
}

TEST(ZorMessages, FiveMessagesWordForWord)
{
    EXPECT_EQ(zor_message(1), "For Uniformed Employees:  You must be at least in the 17th year of "
                              "service with the City to be eligible for ZOR.");
    EXPECT_EQ(zor_message(2),
              "For Civilian or Managerial Employees:  If your employment with the City began in or "
              "before 1976, you must be at least 52 years of age and have at least 22 years of "
              "City service.");
    EXPECT_EQ(zor_message(3),
              "For Civilian or Managerial Employees:  If your employment with the City began after "
              "1976, you must be at least 59 years of age if you are in the pension system, and 62 "
              "years of age if you are not in the pension system.");
    EXPECT_EQ(zor_message(4), "Please select your Employment Classification.");
    EXPECT_EQ(zor_message(5), "Please select your years of service with the City and your "
                              "employment commencement year.");
    // Numbers outside 1 to 5 give an empty text rather than a fallback message.
    EXPECT_TRUE(zor_message(0).isEmpty());
    EXPECT_TRUE(zor_message(6).isEmpty());
}

TEST(ZorRule, EachClassAndBoundaryDecides)
{
    struct Case {
        const char *empclass, *empstart;
        int nservice, curage, pensys;
        int eligible, message;
    };
    // `eligible` is 0 or 1, and `message` is 0 when eligible or else a `zor_message` number. A
    // blank class wins over everything (4), then a blank commencement year for M or C (5).
    const Case cases[] = {
        // No class ticked: message 4 whatever else is known.
        {"", "B", 40, 70, 1, 0, 4},
        {"", "", 0, 0, 0, 0, 4},
        // Uniformed: 17 years at any age; the commencement year plays no part.
        {"U", "", 17, 25, 0, 1, 0},
        {"U", "A", 30, 90, 1, 1, 0},
        {"U", "B", 16, 70, 1, 0, 1},
        {"U", "", 0, 50, 0, 0, 1},
        // Managerial or civilian employed in or before 1976: 52 years of age and 22 of service.
        {"M", "B", 22, 52, 0, 1, 0},
        {"C", "B", 22, 52, 1, 1, 0},
        {"M", "B", 21, 52, 0, 0, 2},
        {"C", "B", 30, 51, 1, 0, 2},
        // Employed after 1976: 59 in the pension system, 62 outside it; service plays no part.
        {"C", "A", 1, 59, 1, 1, 0},
        {"M", "A", 1, 58, 1, 0, 3},
        {"C", "A", 40, 62, 0, 1, 0},
        {"C", "A", 40, 61, 0, 0, 3},
        {"M", "A", 40, 59, 0, 0, 3},
        // Commencement year not answered.
        {"M", "", 40, 70, 1, 0, 5},
        {"C", "", 0, 0, 0, 0, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.empclass) + "/" + c.empstart + " service " +
                     std::to_string(c.nservice) + " age " + std::to_string(c.curage));
        // `chk_require` takes `QString`, so the C strings are widened with `fromLatin1`.
        const ZorRule r =
            chk_require(QString::fromLatin1(c.empclass), QString::fromLatin1(c.empstart),
                        c.nservice, c.curage, c.pensys);
        EXPECT_EQ(r.eligible, c.eligible);
        EXPECT_EQ(r.message, c.message);
    }
}

// Arguments are (age, service), and the result 1 means refused. Age 30 with 20 years of service
// leaves only 10, so it is refused; age 31 leaves 11 and passes. Age 0 means no age yet, so
// nothing is refused.
TEST(ZorRule, ServiceMustLeaveMoreThanTenYearsOfAge)
{
    EXPECT_EQ(chk_serviceyr(30, 20), 1);
    EXPECT_EQ(chk_serviceyr(31, 20), 0);
    EXPECT_EQ(chk_serviceyr(25, 30), 1);
    EXPECT_EQ(chk_serviceyr(60, 0), 0);
    EXPECT_EQ(chk_serviceyr(0, 20), 0); // no age shown yet: nothing to check
}

TEST(ZorRule, PensionAnswerMattersOnlyAfter1976ForManagerialAndCivilian)
{
    EXPECT_TRUE(zor_needs_pension("M", "A"));
    EXPECT_TRUE(zor_needs_pension("C", "A"));
    EXPECT_FALSE(zor_needs_pension("U", "A"));
    EXPECT_FALSE(zor_needs_pension("M", "B"));
    EXPECT_FALSE(zor_needs_pension("C", ""));
    EXPECT_FALSE(zor_needs_pension("", "A"));
}

// Builds an input that passes every check on `kToday`. Born 1950-05-10, the person is 61 on
// 2011-06-01, which meets the civilian after-1976 pension bound of 59. Service of 20 leaves 41
// years of age.
ZorNextInput eligibleCivilian()
{
    ZorNextInput in;
    in.annsalary = 60000;
    in.nperiods = 26;
    in.birthShown = true;
    in.birthdate = QDate(1950, 5, 10);
    in.empclass = QStringLiteral("C");
    in.empstart = QStringLiteral("A");
    in.nservice = 20;
    in.pensys = 1;
    return in;
}

// A fixed date keeps every computed age reproducible.
const QDate kToday(2011, 6, 1);

// The order is salary, pay frequency, birth date, service, then the class rule; an earlier failure
// hides later ones.
TEST(ZorNext, ChecksRunInOrderAndTheFirstFailureWins)
{
    ZorNextInput in = eligibleCivilian();
    ZorNextResult r = zor_next(in, kToday);
    EXPECT_EQ(r.step, ZorNextStep::Eligible);
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_EQ(r.curage, 61);

    // No salary comes first even when nothing else was entered.
    ZorNextInput empty;
    r = zor_next(empty, kToday);
    EXPECT_EQ(r.step, ZorNextStep::Salary);
    EXPECT_EQ(r.message, "Enter the salary information");

    // A salary without a pay cycle the schedule can step on is refused.
    for (int n : {0, 1, 12, 25}) {
        in = eligibleCivilian();
        // 0, 1, 12 and 25 periods are refused. 24, 26, 27, 52 and 53 pass below.
        in.nperiods = n;
        r = zor_next(in, kToday);
        EXPECT_EQ(r.step, ZorNextStep::PayFrequency) << n;
        EXPECT_EQ(r.message, "Select the pay frequency.");
    }
    for (int n : {24, 26, 27, 52, 53}) {
        in = eligibleCivilian();
        in.nperiods = n;
        EXPECT_EQ(zor_next(in, kToday).step, ZorNextStep::Eligible) << n;
    }

    in = eligibleCivilian();
    in.birthShown = false;
    in.empclass.clear(); // would be message 4, but the date of birth is asked first
    r = zor_next(in, kToday);
    EXPECT_EQ(r.step, ZorNextStep::Birth);
    EXPECT_EQ(r.message, "Invalid Birth Date.");
    EXPECT_FALSE(r.ageKnown);

    in = eligibleCivilian();
    in.nservice = 51; // age 61
    r = zor_next(in, kToday);
    EXPECT_EQ(r.step, ZorNextStep::Service);
    EXPECT_EQ(r.message, "The years of service with the City is invalid.");

    in = eligibleCivilian();
    // Outside the pension system the bound is 62, so age 61 fails with rule message 3. `message`
    // carries that rule's text.
    in.pensys = 0;
    r = zor_next(in, kToday);
    EXPECT_EQ(r.step, ZorNextStep::Rule);
    EXPECT_EQ(r.ruleMessage, 3);
    EXPECT_EQ(r.message, zor_message(3));
}

// The first call sets `birthwarned` to 1 and shows the message. With that value passed back, the
// step still stops at Birth, but silently.
TEST(ZorNext, InvalidBirthDateIsShownOncePerPageLoad)
{
    ZorNextInput in = eligibleCivilian();
    in.birthShown = false;
    ZorNextResult r = zor_next(in, kToday);
    EXPECT_EQ(r.message, "Invalid Birth Date.");
    EXPECT_EQ(r.birthwarned, 1);
    in.birthwarned = r.birthwarned;
    r = zor_next(in, kToday);
    EXPECT_EQ(r.step, ZorNextStep::Birth);
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_EQ(r.birthwarned, 1);
}

TEST(ZorNext, ADateOfBirthBefore1900CountsAsNone)
{
    ZorNextInput in = eligibleCivilian();
    in.birthdate = QDate(1899, 12, 30); // the empty date left by a closed dialog
    ZorNextResult r = zor_next(in, kToday);
    EXPECT_EQ(r.step, ZorNextStep::Birth);
    EXPECT_FALSE(r.ageKnown);
    in.birthdate = QDate();
    EXPECT_EQ(zor_next(in, kToday).step, ZorNextStep::Birth);
    // 1900-01-01 is the earliest accepted date: on 2011-06-01 it gives age 111, and a uniformed
    // employee with 30 years passes.
    in.birthdate = QDate(1900, 1, 1);
    in.empclass = QStringLiteral("U");
    in.nservice = 30;
    r = zor_next(in, kToday);
    EXPECT_EQ(r.step, ZorNextStep::Eligible);
    EXPECT_EQ(r.curage, 111);
}

TEST(ZorNext, AgeOnTheBirthdayDecidesAtTheBound)
{
    // Civilian after 1976 in the pension system, 59 from the day after the 59th birthday.
    ZorNextInput in = eligibleCivilian();
    // On 2011-06-01 the 59th birthday still counts as 58, so message 3 is given. The next day the
    // age is 59 and the person is eligible.
    in.birthdate = QDate(1952, 6, 1);
    ZorNextResult r = zor_next(in, QDate(2011, 6, 1));
    EXPECT_EQ(r.curage, 58);
    EXPECT_EQ(r.ruleMessage, 3);
    r = zor_next(in, QDate(2011, 6, 2));
    EXPECT_EQ(r.curage, 59);
    EXPECT_EQ(r.step, ZorNextStep::Eligible);
}

} // namespace
