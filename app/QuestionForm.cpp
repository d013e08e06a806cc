#include "app/QuestionForm.h"

#include "app/Artwork.h"
#include "engine/SharedState.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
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
    const FontSpec button{QStringLiteral("Arial"), 8.25, true};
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
                              .top = 240,
                              .width = 4095,
                              .height = 855,
                              .caption = state.errmsg,
                              .font = {QStringLiteral("Arial"), 9}},
                             {.name = QStringLiteral("cmdyesno"),
                              .index = 0,
                              .kind = ControlKind::Button,
                              .left = 1680,
                              .top = 1080,
                              .width = 735,
                              .height = 375,
                              .caption = QStringLiteral("Yes"),
                              .font = button},
                             {.name = QStringLiteral("cmdyesno"),
                              .index = 1,
                              .kind = ControlKind::Button,
                              .left = 2760,
                              .top = 1080,
                              .width = 735,
                              .height = 375,
                              .caption = QStringLiteral("No"),
                              .font = button},
                         });
    resize(px(kWidth), px(kHeight));
    connect(need<QPushButton>(this, QStringLiteral("cmdyesno"), 0), &QPushButton::clicked, this,
            [this] { answer(1); });
    connect(need<QPushButton>(this, QStringLiteral("cmdyesno"), 1), &QPushButton::clicked, this,
            [this] { answer(0); });
}

void QuestionForm::answer(int yesno)
{
    m_state.yesno = SharedState::flag(yesno);
    accept();
}

void QuestionForm::showEvent(QShowEvent *event)
{
    place_dialog(this, m_state);
    set_text(this, QStringLiteral("lblmsg"), m_state.errmsg);
    QDialog::showEvent(event);
}
