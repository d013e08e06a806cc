#pragma once

#include "ui/ControlTable.h"

// The controls of the catch-up eligibility page, as designed.
QList<ControlSpec> frmzor_controls();
