#pragma once

#include "ui/ControlTable.h"

#include <QList>
#include <QRect>

// The catch-up future value page frmzorfuture as designed, in twips.
QList<ControlSpec> zorfuture_controls();
QRect zorfuture_chart_place();
