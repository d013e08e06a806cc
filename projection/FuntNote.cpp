/*
 * Modal note shown over the future value table: five notes built from note_texts for the current
 * number of pay periods, under a "Please Note:" heading. The dialog keeps a reference to the
 * shared state, which must outlive it, and uses it to place itself each time it is shown. OK
 * accepts the dialog.
 */
#include "projection/FuntNote.h"

#include "engine/ProjectionChoice.h"
#include "engine/SharedState.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"
#include "ui/Twips.h"

#include <QPushButton>

namespace
{

const QColor kRed(128, 0, 0);
// The notes themselves: small serif type in dark red.
const RowLook kNoteLook{.font = FontSpec{QStringLiteral("Times New Roman"), 9}, .fore = kRed};

} // namespace

FuntNote::FuntNote(const SharedState &state, QWidget *parent) : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmfunt"));
    setWindowTitle(QStringLiteral("Ormell"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    set_backcolor(this, Qt::white);
    const QStringList texts = projection::note_texts(state.nperiods);
    QList<ControlSpec> t;
    t << label_row(QStringLiteral("lblnote1"), 360, 120, 1815, 375, QStringLiteral("Please Note:"))
             .element(5)
             .font(FontSpec{QStringLiteral("Times New Roman"), 12, true})
             .fore(kRed);
    // The notes, in the order they are read.
    const struct {
        // Text i goes to lblnote1 element index at the given top. For example, texts[0] becomes
        // element 4 at top 540, and the heading takes element 5. note_texts must give at least
        // five texts.
        int index, top, height;
    } notes[] = {{4, 540, 735}, {0, 1380, 735}, {1, 2220, 495}, {2, 2820, 495}, {3, 3420, 495}};
    for (int i = 0; i < 5; ++i)
        t << label_row(QStringLiteral("lblnote1"), 360, notes[i].top, 7215, notes[i].height,
                       texts[i])
                 .element(notes[i].index)
                 .look(kNoteLook);
    t << button_row(QStringLiteral("cmdnoteok"), 6840, 3960, 795, 375, QStringLiteral("OK"))
             .font(FontSpec{QStringLiteral("Times New Roman"), 8.25, true})
             .fore(kRed)
             .back(QColor(192, 192, 192));
    build_controls(this, t);
    // The client size is set in twips and turned into pixels by px.
    resize(px(kWidth), px(kHeight));
    auto *button = need<QPushButton>(this, QStringLiteral("cmdnoteok"));
    // Without this, the button would become the default whenever it had focus.
    button->setAutoDefault(false);
    connect_guarded(button, &QPushButton::clicked, this, [this] { cmdnoteok_Click(); });
}

void FuntNote::cmdnoteok_Click()
{
    accept();
}

void FuntNote::showEvent(QShowEvent *event)
{
    // Placement runs on each show rather than in the constructor, so it uses the state as it
    // stands when the note appears.
    place_dialog(this, m_state);
    QDialog::showEvent(event);
}
