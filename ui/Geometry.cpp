/*
 * Sets the standard page size and works out where dialogs and the frame go, all in twips.
 * place_dialog converts between twips and pixels to centre a window on the page area recorded in
 * SharedState.
 */
#include "ui/Geometry.h"

#include "engine/SharedState.h"
#include "ui/Twips.h"

#include <QWidget>

void set_formsize(SharedState &state)
{
    state.frmheight = 8400;
    state.frmwidth = 11200;
}

double get_center(const SharedState &state, double sizeTwips, bool horizontal)
{
    // Example: mdileft 500, frmwidth 11200, a dialog 4000 wide gives 500 + 5600 - 2000 = 4100.
    if (horizontal) return state.mdileft + double(state.frmwidth) / 2 - sizeTwips / 2;
    return state.mditop + double(state.frmheight) / 2 - sizeTwips / 2;
}

void place_dialog(QWidget *dialog, const SharedState &state, QSizeF sizeTwips)
{
    if (!dialog) return;
    if (sizeTwips.isEmpty()) {
        const QSize frame = dialog->frameGeometry().size();
        // With no designed size, the window's frame size (border and title bar included) is used,
        // converted to twips.
        sizeTwips = QSizeF(twips(frame.width()), twips(frame.height()));
    }
    dialog->move(px(get_center(state, sizeTwips.width(), true)),
                 px(get_center(state, sizeTwips.height(), false)));
}

QPointF frame_position(QSizeF screenTwips, QSizeF frameTwips)
{
    // Example: a screen 15000 twips wide and a frame 11200 wide gives (15000 - 11200) / 3 ≈
    // 1266.7.
    return QPointF((screenTwips.width() - frameTwips.width()) / 3,
                   (screenTwips.height() - frameTwips.height()) / 3);
}
