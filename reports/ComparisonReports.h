#pragma once

#include "reports/ReportLayout.h"

// The two paycheck comparison reports, both fed by the CurrentReport command (the report row of
// table brannix): the plain comparison and the comparison with the catch-up deduction.
ReportLayout rptCur();
ReportLayout RptDCur();
