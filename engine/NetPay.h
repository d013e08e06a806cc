#pragma once

#include "engine/PaycheckResult.h"
#include "engine/SharedState.h"

#include <span>

class Messages;
class RefData;
class ReportStore;

// The pay engine: one paystub's figures in the shared state turned into the current and the
// desired paycheck per pay period — plan amounts, taxable pay, federal, state and city income
// tax, FICA and Medicare, net pay.

// Runs one comparison, reading the tax tables from `ref`, and writes its report row to `report`.
// `catchUp` is the worksheet with the catch-up deduction (page "FRMDCURSHEET"): the desired column
// then also defers zorperamt before tax, and only the catch-up fields of the report row are
// written. The worksheet's adapter sets its labels lbltax0(j)/lbltax1(j) from the result and, when
// `txtother` is set, the paycheck entry page's box txtother. An overdrawn paycheck (current net pay
// not above 0.00, or desired below 0.00, in cents) shows its message; the plain run then drops the
// other deductions and computes the net pays again. With no pay periods known (nperiods 0) every
// computed value is 0. Amounts too large for a figure to be a finite number show a message, and
// every computed value is 0 (tooLarge). A tax table without the row a lookup needs
// (missingTaxRow) stops the run: nothing of it is kept or written, and no message is shown.
PaycheckResult calc_paycheck(SharedState &state, Messages &messages, RefData &ref,
                             ReportStore &report, bool catchUp);

// The figures per pay period that calc_paycheck computes from the pay periods (gross and
// taxable pay, the plan amounts it keeps, taxes, FICA and Medicare, net pay): what one run
// of the comparison leaves in the shared state.
std::span<double SharedState::*const> paycheck_figures();

// Taxable pay less income tax, other deductions, FICA and Medicare, Roth 401(k) and Roth 457,
// subtracted in that order.
double get_net(double taxable, double tax, double other, double fica, double roth, double roth457);

// 0 when the current net pay is above 0 and the desired one at least 0 (compared in cents);
// otherwise shows the overdraw message and returns 1.
int chk_netpos(const SharedState &state, Messages &messages);
