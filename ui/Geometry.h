#pragma once

#include <QPointF>
#include <QSizeF>

struct SharedState;
class QWidget;

// The standard page size: 11,200 twips wide, 8,400 high (frmwidth, frmheight).
void set_formsize(SharedState &state);

// Where a dialog of `sizeTwips` (its Width, or its Height) goes so that it is centred on the
// standard page area as the frame lay at start-up: the Left when `horizontal`
// (mdileft + frmwidth / 2 - size / 2), otherwise the Top (mditop + frmheight / 2 - size / 2).
// Twips on the screen; the frame's later moves are not followed.
double get_center(const SharedState &state, double sizeTwips, bool horizontal);

// Moves a dialog (a window) to get_center of its size, on the screen. `sizeTwips` is the
// designed Width × Height; an empty size takes the dialog's present size.
void place_dialog(QWidget *dialog, const SharedState &state, QSizeF sizeTwips = QSizeF());

// Where the frame goes at start-up: one third of the free width from the left and one third of
// the free height from the top (negative when the screen is smaller than the frame). Twips.
QPointF frame_position(QSizeF screenTwips, QSizeF frameTwips);
