#include "app/MessageForm.h"

#include "app/Artwork.h"
#include "engine/SharedState.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/Twips.h"

#include <QPushButton>

MessageForm::MessageForm(const SharedState &state, QWidget *parent)
    : QDialog(parent), m_state(state)
{
    init_artwork();
    setObjectName(QStringLiteral("frmerror"));
    setWindowTitle(QStringLiteral("Ormell"));
    setWindowIcon(program_icon());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    set_backcolor(this, Qt::white);
    build_controls(this, {
                             picture_row("Picture1", 120, 120, 495, 495, ":/art/warning.png"),
                             label_row("lblmsg", 840, 120, 4335, 2175, state.errmsg).font(arial(9)),
                             button_row("cmdok", 4200, 2400, 1095, 375, "OK")
                                 .font(FontSpec{QStringLiteral("Times New Roman"), 9.75, true}),
                         });
    // A message longer than the label wraps inside it; the form does not grow.
    setFixedSize(px(kWidth), px(kHeight));
    connect(need<QPushButton>(this, QStringLiteral("cmdok")), &QPushButton::clicked, this,
            &QDialog::accept);
}

void MessageForm::showEvent(QShowEvent *event)
{
    set_text(this, QStringLiteral("lblmsg"), m_state.errmsg);
    place_dialog(this, m_state);
    QDialog::showEvent(event);
}
