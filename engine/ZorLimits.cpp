/*
 * Works out the catch-up limits and the rules of the earlier-years page. set_goal feeds both
 * maxcont, the maximum for one row, and get_max, the three-year cap that chk_under applies to the
 * summed underutilized amounts. zor_index and zor_initial_year set zorstatus and decide whether
 * the entry frame is enabled.
 */
#include "engine/ZorLimits.h"

#include "engine/FullValue.h"
#include "engine/Numbers.h"
#include "engine/PlanLimits.h"

#include <cmath>

double set_goal(int ncatchyr)
{
    // From 2002 to 2011 an earlier year's limit is the 457 limit of that year; before and after,
    // the catch-up table has figures of its own.
    if (ncatchyr <= 1997) return 7500;
    if (ncatchyr <= 2000) return 8000;
    if (ncatchyr == 2001) return 8500;
    if (ncatchyr <= 2011) return get_yearlimit(ncatchyr);
    return 17000;
}

QString maxcont(int curcatchyr, double yrsalary)
{
    const double limit = set_goal(curcatchyr);
    // A row's maximum is the lower of half the salary and the year's limit: a salary of 12000 in
    // 1999 gives 6000 against 8000, so "6000".
    const double half = yrsalary * 0.5;
    if (half < limit) return num::general(half);
    return num::format(limit, QStringLiteral("##0"));
}

double get_max(int zorstartyr)
{
    // Example: start year 2012 gives 17000 × 3 = 51000; start year 1999 gives 8000 + 8000 + 8500 =
    // 24500.
    return set_goal(zorstartyr) + set_goal(zorstartyr + 1) + set_goal(zorstartyr + 2);
}

QString zor_max_caption(double maxtotal)
{
    return QStringLiteral("(Limited to a maximum of ") +
           num::format(maxtotal, QStringLiteral("$0,00.00")) + u')';
}

QString zor_cap_message(double cap)
{
    return QStringLiteral("Your underutilized contribution is limited to a maximum of ") +
           num::format(cap, QStringLiteral("$##0")) + u'!';
}

ZorUnderTotal chk_under(const QStringList &underTexts, int zorstartyr, ZorTotalMode mode)
{
    ZorUnderTotal r;
    double total = 0;
    for (qsizetype i = 0; i < underTexts.size(); ++i) {
        const std::optional<double> v = num::full_value(underTexts[i]);
        // Texts that full_value cannot read add nothing to the total, and their indices are listed
        // in unreadable.
        if (v)
            total += *v;
        else
            r.unreadable << int(i);
    }
    // Sums of whole or cent amounts: keep them in cents.
    r.total = num::round_to(total, 2);
    r.cap = get_max(zorstartyr);
    r.overCap = r.total > r.cap;
    // The cap message is always given in the initial-year mode, and for a saved total only when
    // the total is over the cap.
    if (mode == ZorTotalMode::InitialYear || (mode == ZorTotalMode::Saved && r.overCap))
        r.message = zor_cap_message(r.cap);
    r.zortotal = r.overCap ? r.cap : r.total;
    return r;
}

ZorRowCheck chk_row(const QString &txtsalary, const QString &txtmax, const QString &txtcontr,
                    const QString &txtunder)
{
    ZorRowCheck r;
    if (txtsalary.isEmpty() || txtmax.isEmpty() || txtcontr.isEmpty() || txtunder.isEmpty()) {
        r.refused = 1;
        r.message = kZorFillMessage;
        return r;
    }
    const double maximum = num::full_val(txtmax);
    const double contributed = num::full_val(txtcontr);
    if (contributed > maximum) {
        r.refused = 1;
        r.message = kZorInvalidContrMessage;
        r.contributionRefused = true;
        return r;
    }
    r.under = num::format(maximum - contributed, QStringLiteral("#,##0"));
    return r;
}

int start_year(const QString &empclass)
{
    return empclass == u"C" ? 1987 : 1986;
}

QStringList catchyear(int firstcatchyr, int thisyr)
{
    QStringList years;
    // Lists the years from the first catch-up year up to the year before thisyr; the list is empty
    // when the first year is not earlier than thisyr.
    for (int y = firstcatchyr; y <= thisyr - 1; ++y)
        years << QString::number(y);
    return years;
}

QStringList get_last(int thisyr)
{
    QStringList years;
    for (int y = thisyr; y >= 1986; --y)
        years << QString::number(y);
    return years;
}

ZorElection zor_index(int nind, bool yesChecked, bool noChecked, int zorstartyr, int thisyr)
{
    ZorElection r;
    r.zorstartyr = zorstartyr;
    // When both boxes are ticked, nind decides which one stays: 0 keeps yes and any other value
    // keeps no. When neither is ticked, the answer becomes yes.
    if (yesChecked && noChecked) {
        if (nind == 0)
            noChecked = false;
        else
            yesChecked = false;
    } else if (!yesChecked && !noChecked) {
        yesChecked = true;
    }
    r.yes = yesChecked;
    r.no = noChecked;
    if (r.yes) {
        r.zorstartyr = thisyr;
        r.zorstatus = 0;
        r.showYearList = false;
        r.frameEnabled = true;
        r.clearBoxes = true;
    } else {
        r.zorstatus = 1;
        r.showYearList = true;
        // An earlier election more than two years back disables the frame and leaves the boxes as
        // they are.
        if (thisyr - zorstartyr > 2) {
            r.frameEnabled = false;
        } else {
            r.frameEnabled = true;
            r.clearBoxes = true;
        }
    }
    return r;
}

ZorInitialYear zor_initial_year(const QString &picked, int thisyr)
{
    ZorInitialYear r;
    r.zorstartyr = int(num::val(num::format(num::full_val(picked), QStringLiteral("##0"))));
    // Example: with thisyr 2010, start year 2007 gives yrsleft −1, so the period has elapsed;
    // start year 2008 gives 0 and stays eligible. A pick that reads as 0 skips the elapsed test.
    const int yrsleft = 2 - (thisyr - r.zorstartyr);
    if (r.zorstartyr != 0 && yrsleft < 0 && r.zorstartyr <= thisyr) {
        r.zorstatus = 2;
        r.message = kZorElapsedMessage;
        r.frameEnabled = false;
    } else if (r.zorstartyr > thisyr) {
        r.zorstatus = 2;
        r.message = kZorFutureYearMessage;
        r.focusYearList = true;
        r.frameEnabled = false;
    } else {
        r.zorstatus = 1;
        r.frameEnabled = true;
    }
    return r;
}
