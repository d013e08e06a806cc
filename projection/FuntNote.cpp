#include "projection/FuntNote.h"

#include "engine/ProjectionChoice.h"
#include "engine/SharedState.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/Twips.h"

#include <QPushButton>

FuntNote::FuntNote(const SharedState &state, QWidget *parent) : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmfunt"));
    setWindowTitle(QStringLiteral("Ormell"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    set_backcolor(this, Qt::white);
    const QColor red(128, 0, 0);
    const FontSpec text{QStringLiteral("Times New Roman"), 9};
    auto note = [&](int index, int top, int height, const QString &caption) {
        ControlSpec s = control_row(ControlKind::Label, QStringLiteral("lblnote1"), index, 360, top,
                                    7215, height, caption);
        s.font = text;
        s.fore = red;
        return s;
    };
    ControlSpec please = control_row(ControlKind::Label, QStringLiteral("lblnote1"), 5, 360, 120,
                                     1815, 375, QStringLiteral("Please Note:"));
    please.font = {QStringLiteral("Times New Roman"), 12, true};
    please.fore = red;
    ControlSpec ok = control_row(ControlKind::Button, QStringLiteral("cmdnoteok"), -1, 6840, 3960,
                                 795, 375, QStringLiteral("OK"));
    ok.font = {QStringLiteral("Times New Roman"), 8.25, true};
    ok.fore = red;
    ok.back = QColor(192, 192, 192);
    const QStringList texts = projection::note_texts(state.nperiods);
    build_controls(this, {please, note(4, 540, 735, texts[0]), note(0, 1380, 735, texts[1]),
                          note(1, 2220, 495, texts[2]), note(2, 2820, 495, texts[3]),
                          note(3, 3420, 495, texts[4]), ok});
    resize(px(kWidth), px(kHeight));
    auto *button = need<QPushButton>(this, QStringLiteral("cmdnoteok"));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
}

void FuntNote::showEvent(QShowEvent *event)
{
    place_dialog(this, m_state);
    QDialog::showEvent(event);
}
