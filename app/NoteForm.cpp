/*
 * Builds the disclaimer note: a red heading, three red paragraphs and OK, at a fixed size. It is
 * placed from the shared state each time it shows. OK accepts the dialog; the text is fixed and
 * nothing is read back.
 */
#include "app/NoteForm.h"

#include "app/Artwork.h"
#include "engine/SharedState.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"
#include "ui/Twips.h"

#include <QPushButton>

namespace
{

// The dark red shared by the heading, the paragraphs and the OK caption.
const QColor kRed(128, 0, 0);
// The three paragraphs of the note.
const RowLook kNoteText{.font = FontSpec{QStringLiteral("Times New Roman"), 9}, .fore = kRed};

} // namespace

NoteForm::NoteForm(const SharedState &state, QWidget *parent) : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmnewnt"));
    setWindowTitle(QStringLiteral("Ormell"));
    setWindowIcon(program_icon());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    set_backcolor(this, Qt::white);
    // All four labels belong to one control array, lblnote1. The heading is element 3 though it
    // comes first on the form, and the paragraphs are elements 0 to 2 in reading order.
    build_controls(
        this,
        {
            label_row("lblnote1", 360, 120, 1815, 375, "Please Note:")
                .element(3)
                .font(FontSpec{QStringLiteral("Times New Roman"), 12, true})
                .fore(kRed),
            label_row("lblnote1", 360, 600, 7215, 735,
                      "The projections made on this sheet are only estimates of tax information "
                      "and should not be assumed to be tax advice. Be sure to consult a tax "
                      "advisor to determine the appropriate tax advice for your financial "
                      "situation.")
                .element(0)
                .look(kNoteText),
            label_row("lblnote1", 360, 1440, 7215, 495,
                      "This worksheet is not intended nor shall it in any way be construed as a "
                      "guarantee of rate of return, account value or tax treatment.")
                .element(1)
                .look(kNoteText),
            label_row("lblnote1", 360, 2160, 7215, 495,
                      "Any changes made in your deferral percentage on this software program are "
                      "for illustrative purposes only and will not affect your account.")
                .element(2)
                .look(kNoteText),
            button_row("cmdnoteok", 6840, 3120, 795, 375, "OK")
                .font(FontSpec{QStringLiteral("Times New Roman"), 8.25, true})
                .fore(kRed)
                .back(QColor(192, 192, 192)),
        });
    // Nothing on the form follows a new size: a fixed size keeps the window manager from
    // adding a resize bar under the frame.
    setFixedSize(px(kWidth), px(kHeight));
    // Only OK is wired; the close box ends the dialog as well, and FormMessages::show_note reads
    // no result from either.
    connect_guarded(need<QPushButton>(this, QStringLiteral("cmdnoteok")), &QPushButton::clicked,
                    this, [this] { accept(); });
}

void NoteForm::showEvent(QShowEvent *event)
{
    // Placed on every show, before the base show event, so the position follows the current state.
    place_dialog(this, m_state);
    QDialog::showEvent(event);
}
