#pragma once

#include "ui/ControlTable.h"

// The controls of the projection's balance, goal and retirement age page, as designed.
QList<ControlSpec> frmnow_controls();
