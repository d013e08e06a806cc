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
                             {.name = QStringLiteral("Picture1"),
                              .kind = ControlKind::Picture,
                              .left = 120,
                              .top = 120,
                              .width = 495,
                              .height = 495,
                              .picture = QStringLiteral(":/art/warning.png")},
                             {.name = QStringLiteral("lblmsg"),
                              .kind = ControlKind::Label,
                              .left = 840,
                              .top = 120,
                              .width = 4335,
                              .height = 2175,
                              .caption = state.errmsg,
                              .font = {QStringLiteral("Arial"), 9}},
                             {.name = QStringLiteral("cmdok"),
                              .kind = ControlKind::Button,
                              .left = 4200,
                              .top = 2400,
                              .width = 1095,
                              .height = 375,
                              .caption = QStringLiteral("OK"),
                              .font = {QStringLiteral("Times New Roman"), 9.75, true}},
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
