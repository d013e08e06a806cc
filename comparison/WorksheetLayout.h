#pragma once

#include "ui/ControlTable.h"

#include <QList>

// The control tables of the two comparison worksheets. The plain worksheet (frmcursheet) keeps
// its designed client area of 13,680 x 7,935 twips; the worksheet with the catch-up deduction
// (frmdcursheet) has the standard page size and the same labels a little further left and up,
// with the catch-up rows added and no catch-up or Next buttons.
QList<ControlSpec> worksheet_controls(bool catchUp);

// The plain worksheet's designed client area, in twips.
constexpr int kCurSheetWidth = 13680;
constexpr int kCurSheetHeight = 7935;

// Resource paths of the worksheet and chart pictures.
QString comparison_picture(const QString &name);
