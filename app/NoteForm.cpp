#include "app/NoteForm.h"

#include "app/Artwork.h"
#include "engine/SharedState.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/Twips.h"

#include <QPushButton>

NoteForm::NoteForm(const SharedState &state, QWidget *parent) : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmnewnt"));
    setWindowTitle(QStringLiteral("Ormell"));
    setWindowIcon(program_icon());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    set_backcolor(this, Qt::white);
    const QColor red(128, 0, 0);
    const FontSpec text{QStringLiteral("Times New Roman"), 9};
    build_controls(
        this, {
                  {.name = QStringLiteral("lblnote1"),
                   .index = 3,
                   .kind = ControlKind::Label,
                   .left = 360,
                   .top = 120,
                   .width = 1815,
                   .height = 375,
                   .caption = QStringLiteral("Please Note:"),
                   .font = {QStringLiteral("Times New Roman"), 12, true},
                   .fore = red},
                  {.name = QStringLiteral("lblnote1"),
                   .index = 0,
                   .kind = ControlKind::Label,
                   .left = 360,
                   .top = 600,
                   .width = 7215,
                   .height = 735,
                   .caption = QStringLiteral(
                       "The projections made on this sheet are only estimates of tax information "
                       "and should not be assumed to be tax advice. Be sure to consult a tax "
                       "advisor to determine the appropriate tax advice for your financial "
                       "situation."),
                   .font = text,
                   .fore = red},
                  {.name = QStringLiteral("lblnote1"),
                   .index = 1,
                   .kind = ControlKind::Label,
                   .left = 360,
                   .top = 1440,
                   .width = 7215,
                   .height = 495,
                   .caption = QStringLiteral(
                       "This worksheet is not intended nor shall it in any way be construed as a "
                       "guarantee of rate of return, account value or tax treatment."),
                   .font = text,
                   .fore = red},
                  {.name = QStringLiteral("lblnote1"),
                   .index = 2,
                   .kind = ControlKind::Label,
                   .left = 360,
                   .top = 2160,
                   .width = 7215,
                   .height = 495,
                   .caption = QStringLiteral(
                       "Any changes made in your deferral percentage on this software program are "
                       "for illustrative purposes only and will not affect your account."),
                   .font = text,
                   .fore = red},
                  {.name = QStringLiteral("cmdnoteok"),
                   .kind = ControlKind::Button,
                   .left = 6840,
                   .top = 3120,
                   .width = 795,
                   .height = 375,
                   .caption = QStringLiteral("OK"),
                   .font = {QStringLiteral("Times New Roman"), 8.25, true},
                   .fore = red,
                   .back = QColor(192, 192, 192)},
              });
    resize(px(kWidth), px(kHeight));
    connect(need<QPushButton>(this, QStringLiteral("cmdnoteok")), &QPushButton::clicked, this,
            &QDialog::accept);
}

void NoteForm::showEvent(QShowEvent *event)
{
    place_dialog(this, m_state);
    QDialog::showEvent(event);
}
