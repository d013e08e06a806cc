#pragma once

#include "reports/ReportLayout.h"

// The reports of the future value projection.
// rptFuture: the future value table (command CurrentReport, the report row of table brannix).
// rptdFuture: the catch-up future value with the deduction schedule below it (command
// zorFuture, the view dFuture: the report row's projection fields beside the schedule's row).
// rptTotal: the total account value (command CurrentReport).
ReportLayout rptFuture();
ReportLayout rptdFuture();
ReportLayout rptTotal();
