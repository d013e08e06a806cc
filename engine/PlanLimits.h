#pragma once

#include "engine/OverMax.h"
#include "engine/PageUpdate.h"

#include <QDate>
#include <QString>
#include <functional>

struct SharedState;
class Messages;

// Plan amounts from percentages and the annual plan maximums.
//
// The procedures that act on the calling page return a PageUpdate instead of touching it; the
// page's adapter writes its texts (skipping controls the page lacks), shows `frambirth` when
// asked and then moves the focus. `desiredColumn` is true for the paycheck entry page (page name
// "FRMCUR"), which has the desired boxes; the projection pages have one column only, and there
// the desired values are neither computed nor checked.
//
// An adapter is a few lines, for instance:
//     const bool desired = page_name(page) == u"FRMCUR";
//     BirthDialog dialog = [&] { /* show frmbirthdate modally over the page */ };
//     PageUpdate u = chk_limit(state, messages, clock.today(), dialog,
//                              text_of(page, "txtbirth"), kind, desired);
//     for (const auto &t : u.texts) set_text(page, t.control, t.text);
//     if (u.showBirthFrame) set_visible(page, "frambirth", true);
//     if (!u.focus.isEmpty()) /* move the focus to u.focus, ignoring a failure */;

// Shows the date-of-birth dialog modally and returns when it has closed; the dialog stores
// what was typed in state.birthdate. An empty function shows nothing.
using BirthDialog = std::function<void()>;

// Recomputes paygross and the plan amounts from the percentages (base: paygross − pension −
// commute) and returns the plan boxes' texts: amounts "#,##0.00", percentages "0.0", the 403(b)
// amount. With a base of 0 or less the amount boxes read "0" and no amount changes. With no
// salary (annsalary or nperiods 0) nothing changes and nothing is written.
PageUpdate calc_planamt(SharedState &state, bool desiredColumn);

// The annual 457 limit of a calendar year (2002 to 2008 from their table, 16,500 otherwise).
double get_yearlimit(int year);

// The annual plan maximum by age: maxover50 when today's year − the birth year is 50 to 100,
// else maxamt (so also while no date of birth is stored).
double get_maxlimit(const SharedState &state, const QDate &today);

// Tests the plan groups against maximum + amtslack (annual: the sum per pay period ×
// nperiods), the desired groups only when `desiredColumn`; shows nothing. See OverMax.
OverMax chk_overmax(const SharedState &state, double maximum, const QString &kind,
                    bool desiredColumn);

// Holds the plans to the maximum for the user's age after a plan entry of `kind` ("" after a
// new date of birth). `txtbirth` is the page's date-of-birth box as it reads now: while it is
// empty, nothing is checked unless a plan would be cleared, and then the date of birth is asked
// first (ask_birth, frame flag 0).
// Sets maxlimit. A plan that is over is cleared (its percentage and amount set to 0, boxes
// "0.0"/"0.00", focus on its percentage box — on the 403(b) amount box for "403B") and the
// message shown; a group over with no plan of it entered is only named (when a date of birth
// is stored).
PageUpdate chk_limit(SharedState &state, Messages &messages, const QDate &today,
                     const BirthDialog &dialog, const QString &txtbirth, const QString &kind,
                     bool desiredColumn);

// Asks the date of birth and returns the page's `txtbirth` text: "mm/dd/yyyy", or empty while
// no valid date of birth is stored. With showFrame 1 the page shows `frambirth`.
PageUpdate ask_birth(SharedState &state, const BirthDialog &dialog, int showFrame);

// ask_birth, then chk_limit with an empty kind: a new date of birth may lower the maximum.
PageUpdate set_birth(SharedState &state, Messages &messages, const QDate &today,
                     const BirthDialog &dialog, int showFrame, bool desiredColumn);
