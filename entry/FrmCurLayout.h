#pragma once

#include "ui/ControlTable.h"

// The controls of the paycheck entry page, as designed.
QList<ControlSpec> frmcur_controls();
