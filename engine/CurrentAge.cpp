/*
 * Subtracts calendar years, then drops one when today falls on or before this year's birthday.
 */
#include "engine/CurrentAge.h"

int current_age(const QDate &birthdate, const QDate &today)
{
    int age = today.year() - birthdate.year();
    if (today.month() < birthdate.month() ||
        (today.month() == birthdate.month() && today.day() <= birthdate.day()))
        --age;
    return age;
}
