#pragma once

#include <QDate>

// The age in whole years on `today` of someone born on `birthdate`: the difference of the
// calendar years, less one when today is on or before this year's birthday. The birthday itself
// still counts as the previous age (born 10 May 1960: 59 on 10 May 2020, 60 on 11 May 2020).
int current_age(const QDate &birthdate, const QDate &today);
