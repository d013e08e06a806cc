#pragma once

#include "reports/ReportLayout.h"

// The catch-up deduction schedule, fed by the zorReport command (the one row of table
// zorschrpt, whose texts the schedule worksheet has already formatted).
ReportLayout rptZorSche();
