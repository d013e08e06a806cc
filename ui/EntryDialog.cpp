#include "ui/EntryDialog.h"

#include "engine/SharedState.h"
#include "ui/AppContext.h"
#include "ui/CheckGroup.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/Geometry.h"
#include "ui/Help.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>

EntryDialog::EntryDialog(SharedState &state, Messages &messages, const Clock &clock, Help *help,
                         const QString &name, const QString &title, int widthTwips, int heightTwips,
                         const QList<ControlSpec> &table, QWidget *parent)
    : QDialog(parent), m_state(state), m_messages(messages), m_clock(clock), m_help(help),
      m_widthTwips(widthTwips), m_heightTwips(heightTwips)
{
    setObjectName(name);
    setWindowTitle(title);
    setModal(true);
    // A fixed dialog with a close box only, as designed.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    build_controls(this, table);
    setFixedSize(px(widthTwips), px(heightTwips));
    m_router = new FocusRouter(this); // the dialog's child
}

EntryDialog::~EntryDialog() = default;

int EntryDialog::run()
{
    return FocusRouter::execModal(*this);
}

void EntryDialog::watch(QWidget *control, const Handlers &handlers)
{
    if (!control) return;
    m_router->add(control, handlers);
}

void EntryDialog::move_focus(QWidget *control)
{
    m_router->requestFocus(control);
}

void EntryDialog::set_value(QCheckBox *box, bool ticked)
{
    set_check(box, ticked);
}

void EntryDialog::show_help(int context)
{
    if (m_help) m_help->show_help(this, context);
}

void EntryDialog::centre()
{
    place_dialog(this, m_state, QSizeF(m_widthTwips, m_heightTwips));
}

void EntryDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_started) return;
    m_started = true;
    // The first GotFocus runs once, after the dialog is on the screen.
    if (QWidget *first = firstFocus()) m_router->start(first);
}

void EntryDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape acts as the close box (unloading without OK). Enter that reaches the dialog was
    // typed in a box: there is no default button for it to press.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void EntryDialog::closeEvent(QCloseEvent *event)
{
    if (isVisible() && !m_closing) {
        m_closing = true;
        closedByBox();
    }
    QDialog::closeEvent(event);
}
