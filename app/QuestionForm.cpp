/*
 * A fixed-size dialog shows the shared message errmsg beside a warning picture and writes the
 * user's answer into the shared state's yesno. The Yes button, element 0 of cmdyesno, stores 1 and
 * No, element 1, stores 0; both go through answer, which stores the flag and then accepts.
 */
#include "app/QuestionForm.h"

#include "app/Artwork.h"
#include "engine/SharedState.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"
#include "ui/Twips.h"

#include <QPushButton>

QuestionForm::QuestionForm(SharedState &state, QWidget *parent) : QDialog(parent), m_state(state)
{
    init_artwork();
    setObjectName(QStringLiteral("frmerror1"));
    setWindowTitle(QStringLiteral("Ormell"));
    setWindowIcon(program_icon());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    set_backcolor(this, Qt::white);
    const FontSpec button = arial(8.25, true);
    build_controls(this,
                   {
                       picture_row("Picture1", 120, 120, 495, 495, ":/art/warning.png"),
                       label_row("lblmsg", 840, 240, 4095, 855, state.errmsg).font(arial(9)),
                       button_row("cmdyesno", 1680, 1080, 735, 375, "Yes").element(0).font(button),
                       button_row("cmdyesno", 2760, 1080, 735, 375, "No").element(1).font(button),
                   });
    // Nothing on the form follows a new size: a fixed size keeps the window manager from
    // adding a resize bar under the frame.
    setFixedSize(px(kWidth), px(kHeight));
    connect_guarded(need<QPushButton>(this, QStringLiteral("cmdyesno"), 0), &QPushButton::clicked,
                    this, [this] { answer(1); });
    connect_guarded(need<QPushButton>(this, QStringLiteral("cmdyesno"), 1), &QPushButton::clicked,
                    this, [this] { answer(0); });
}

void QuestionForm::answer(int yesno)
{
    m_state.yesno = SharedState::flag(yesno);
    // accept ends the dialog's modal loop, so when the caller resumes, yesno already holds the
    // answer.
    accept();
}

void QuestionForm::showEvent(QShowEvent *event)
{
    place_dialog(this, m_state);
    // errmsg is read again on every show, so the same form asks whatever question the caller set
    // last.
    set_text(this, QStringLiteral("lblmsg"), m_state.errmsg);
    QDialog::showEvent(event);
}
