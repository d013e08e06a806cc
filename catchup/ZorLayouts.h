#pragma once

#include "ui/ControlTable.h"

#include <QColor>
#include <QList>

// The control tables of the catch-up pages after eligibility: the earlier years' underutilized
// contributions (frmzorcontr), the schedule entry (frmzorsheet) and the schedule worksheet
// (frmzorsheet1). Each page has the standard page size.
QList<ControlSpec> frmzorcontr_controls();
QList<ControlSpec> frmzorsheet_controls();
QList<ControlSpec> frmzorsheet1_controls();

// Resource path of a catch-up picture ("next", "prev", "arrow").
QString catchup_picture(const QString &name);

// The hover notes of the schedule entry page, 1 to 4, word for word.
QString zorsheet_note(int n);
