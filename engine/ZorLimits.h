#pragma once

#include <QString>
#include <QStringList>

// The yearly contribution limits of the catch-up planner, the maximum of an earlier year, the
// three-year maximum and the catch-up status of the earlier years' page.

// The contribution limit of a calendar year: 7,500 up to 1997, 8,000 for 1998 to 2000, 8,500 for
// 2001, 11,000 to 15,500 for 2002 to 2008, 16,500 for 2009 to 2011 and 17,000 from 2012.
double set_goal(int ncatchyr);

// The maximum contribution of an earlier year as its box shows it: the year's limit ("##0"),
// or half the year's salary in its shortest form when that is less ("8499.5").
QString maxcont(int curcatchyr, double yrsalary);

// The three-year maximum: the limits of zorstartyr and the two years after it.
double get_max(int zorstartyr);

// "(Limited to a maximum of $44,500.00)".
QString zor_max_caption(double maxtotal);

// "Your underutilized contribution is limited to a maximum of $44500!".
QString zor_cap_message(double cap);

// When the total of the saved years is computed: after a year was saved, after the Yes/No
// choice, after an initial year was picked, when the catch-up year list gets the focus.
enum class ZorTotalMode { Saved = 1, YesNo = 2, InitialYear = 3, YearList = 4 };

struct ZorUnderTotal {
    double total = 0;      // the saved years' underutilized amounts added up, uncapped
    double zortotal = 0;   // the total, capped at the three-year maximum
    double cap = 0;        // the three-year maximum
    bool overCap = false;  // the total is above the maximum: the maximum is what counts
    QString message;       // the cap message to show, or empty
    QList<int> unreadable; // positions of saved amounts that are no number (not added)
};

// The total of the saved years' `under` texts, each read as a whole number ("6,500" is 6500).
// The cap message comes after an initial year was picked, and after a save that brought the
// total above the cap.
ZorUnderTotal chk_under(const QStringList &underTexts, int zorstartyr, ZorTotalMode mode);

// "Please fill out each field."
inline const QString kZorFillMessage = QStringLiteral("Please fill out each field.");
// "Invalid contributed amount."
inline const QString kZorInvalidContrMessage = QStringLiteral("Invalid contributed amount.");

struct ZorRowCheck {
    int refused = 0;                  // 1 when the row cannot be saved
    QString message;                  // why: kZorFillMessage or kZorInvalidContrMessage
    bool contributionRefused = false; // the amount contributed is above the maximum
    QString under;                    // the underutilized amount, "#,##0", when not refused
};

// The row being saved: refused when any of the four boxes is empty, or when the amount
// contributed is above the maximum (it would save a negative underutilized amount); else the
// underutilized amount, the maximum less the amount contributed, both read from that year's
// boxes.
ZorRowCheck chk_row(const QString &txtsalary, const QString &txtmax, const QString &txtcontr,
                    const QString &txtunder);

// The first earlier year offered: 1986 for uniformed and managerial, 1987 for civilian.
int start_year(const QString &empclass);

// The earlier years offered, firstcatchyr to thisyr − 1, ascending.
QStringList catchyear(int firstcatchyr, int thisyr);

// The initial commencement years offered, thisyr down to 1986.
QStringList get_last(int thisyr);

// The Yes/No pair "Are you electing ZOR for the first time?" after a click on box `nind`
// (0 Yes, 1 No), with the boxes' states as the click left them.
struct ZorElection {
    bool yes = true;
    bool no = false;
    int zorstatus = 0;
    int zorstartyr = 0;
    bool showYearList = false; // the initial year label and list
    bool frameEnabled = true;  // the entry frame
    bool clearBoxes = false;   // the four entry boxes emptied
};
ZorElection zor_index(int nind, bool yesChecked, bool noChecked, int zorstartyr, int thisyr);

inline const QString kZorElapsedMessage =
    QStringLiteral("You are not eligible for ZOR because three consecutive years has already "
                   "elapsed since you started using ZOR.");
inline const QString kZorFutureYearMessage =
    QStringLiteral("Invalid initial ZOR commencement year.");

// An initial commencement year picked from its list.
struct ZorInitialYear {
    int zorstartyr = 0;
    int zorstatus = 1;          // 1 inside the three-year window, 2 not eligible
    QString message;            // shown when not eligible
    bool focusYearList = false; // back to the list (a year in the future)
    bool frameEnabled = true;
};
ZorInitialYear zor_initial_year(const QString &picked, int thisyr);
