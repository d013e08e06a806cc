#pragma once

#include "ui/ControlTable.h"

// The controls of the projection's entry page, as designed.
QList<ControlSpec> frmfuture_controls();
