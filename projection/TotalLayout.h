#pragma once

#include "ui/ControlTable.h"

#include <QList>
#include <QRect>

// The total account value page frmtotal as designed, in twips.
QList<ControlSpec> total_controls();
QRect total_chart_place();
