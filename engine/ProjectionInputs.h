#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

struct SharedState;

// The balance page's rules (`frmnow`): the age, the annual goal, the retirement age list, the
// balance box and the inputs the projection is built from. Ages and horizons are plain ints.
namespace projection
{

// The age in whole years on `today`: this year − the birth year, less 1 when today is on or
// before this year's birthday (the birthday itself still counts as the previous age).
int current_age(const QDate &birthdate, const QDate &today);

// A date of birth the projection cannot use: one that gives an age below 0 (today or later),
// or one for which no retirement age could be offered. Nothing when it is usable.
std::optional<QString> birth_refusal(const QDate &birthdate, const QDate &today);

// The caption of the goal box: the comment with its first capital "X" replaced by the annual
// maximum, "$#,##0.00", with a blank on each side. A comment without an "X" gets the amount
// after it, behind a blank.
QString goal_caption(const QString &comment, double maxgoal);

// The retirement age list: the ages from the current age to 100 (to this year − 1890 when the
// age is above 65), "65" selected below 65, else the first entry. `retireage` is the stored
// expected retirement age the selection implies: 65 below 65, the current age from 65 on, so
// that the list and the stored age never disagree.
struct RetireList {
    QStringList entries;
    int selected = -1; // index into entries; -1 when the list is empty
    int retireage = 0;
};
RetireList get_retire(int age, int thisYear);

// Refusal of Next when the retirement age is not above the current age.
std::optional<QString> chk_retire(int retireage, int curage);
extern const char *const retireMessage;

// The largest current balance: the widest the balance box shows whole ("9999999.99").
inline constexpr double kMaxBalance = 9999999.99;

// The balance box as it reads after the user leaves it, and the balance it stands for: a text
// that is not a number becomes "0"; a number is rewritten "#0.00", without its sign; an empty
// box stays empty and counts as 0. A balance above kMaxBalance is refused: `refusal` says why
// and the text and balance are left empty.
struct Balance {
    QString text;
    double curbal = 0;
    std::optional<QString> refusal;
};
Balance balance_box(const QString &text);

// The total deferral per pay period of the four plans, selected or not.
double total_deferral(const SharedState &state);

} // namespace projection
