#pragma once

#include "ui/ControlTable.h"

#include <QList>

// The future value table page frmftable as designed: its controls in twips, captions and
// colours. The Next button and picture start hidden and disabled; the load places the buttons.
QList<ControlSpec> ftable_controls();

// Where the page's chart stands, in twips.
QRect ftable_chart_place();
