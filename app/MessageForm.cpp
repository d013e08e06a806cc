/*
 * Builds the message form: a warning picture, the message label and OK, at a fixed size. The
 * label's text is read from errmsg again each time the form is shown. An event filter repaints the
 * label so that long unbroken words wrap inside it.
 */
#include "app/MessageForm.h"

#include "app/Artwork.h"
#include "engine/SharedState.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>

namespace
{

// Paints the message label's text so that a word longer than a line (a folder path) breaks at
// the line's end instead of running out of sight; other words wrap at their spaces as before.
class WrapLongWords : public QObject
{
  public:
    using QObject::QObject;

    // Takes over painting only for a QLabel; every other event and object passes through
    // untouched.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *label = qobject_cast<QLabel *>(watched);
        if (!label || event->type() != QEvent::Paint) return false;
        QPainter painter(label);
        painter.setPen(label->palette().color(label->foregroundRole()));
        const QRect area = label->contentsRect();
        // Keeps the label's horizontal alignment only; the text always starts at the top of the
        // contents.
        QTextOption option(label->alignment() & Qt::AlignHorizontal_Mask);
        // Breaks at spaces where it can, and inside a word only when that word alone is wider than
        // the line.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        qreal top = area.top();
        // Each paragraph is laid out on its own and stacked under the last. For example,
        // paragraphs of 3 and 1 lines, each of height h, end 4h below the top.
        for (const QString &paragraph : label->text().split(QLatin1Char('\n'))) {
            QTextLayout layout(paragraph, label->font(), label);
            layout.setTextOption(option);
            qreal height = 0;
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(area.width());
                // Line positions are relative to the paragraph; draw then offsets the whole
                // paragraph down to top.
                line.setPosition(QPointF(0, height));
                height += line.height();
            }
            layout.endLayout();
            layout.draw(&painter, QPointF(area.left(), top));
            top += height;
        }
        // Returning true stops the label's own painting, which would otherwise draw the text a
        // second time.
        return true;
    }
};

} // namespace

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
    // A message longer than the label wraps inside it, a folder path too; the form does not
    // grow.
    setFixedSize(px(kWidth), px(kHeight));
    // The filter is parented to the label, so it is deleted with it.
    auto *message = need<QLabel>(this, QStringLiteral("lblmsg"));
    message->installEventFilter(new WrapLongWords(message));
    connect_guarded(need<QPushButton>(this, QStringLiteral("cmdok")), &QPushButton::clicked, this,
                    [this] { accept(); });
}

void MessageForm::showEvent(QShowEvent *event)
{
    // Rereads errmsg on every show, so a form shown again shows the current message.
    set_text(this, QStringLiteral("lblmsg"), m_state.errmsg);
    // Placed before the base show event so the dialog appears at its final position.
    place_dialog(this, m_state);
    QDialog::showEvent(event);
}
