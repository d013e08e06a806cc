#include "ui/FocusRouter.h"

#include "ui/Controls.h"
#include "ui/HandlerGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

#include <vector>

namespace
{

// One entry per handler running now, in all forms, innermost last: the modal window that was
// on top when it started. A handler blocked in a dialog's event loop is "below" that dialog;
// handlers of the dialog's own form may run meanwhile, those of the forms below may not.
std::vector<const QWidget *> s_running;

// Every router alive, so one form's finished handler can wake the forms that waited for it.
std::vector<FocusRouter *> s_routers;

// Pops the running entry even when a handler throws.
struct RunningScope {
    RunningScope() { s_running.push_back(QApplication::activeModalWidget()); }
    ~RunningScope() { s_running.pop_back(); }
    RunningScope(const RunningScope &) = delete;
    RunningScope &operator=(const RunningScope &) = delete;
};

bool isUserReason(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
           reason == Qt::OtherFocusReason;
}

} // namespace

FocusRouter::FocusRouter(QWidget *form) : QObject(form), m_form(form)
{
    s_routers.push_back(this);
    if (form) form->installEventFilter(this); // its first Show starts a waiting chain
}

FocusRouter::~FocusRouter()
{
    std::erase(s_routers, this);
}

void FocusRouter::add(QWidget *control, Handlers handlers)
{
    if (!control) return;
    const bool known = m_controls.contains(control);
    Entry &entry = m_controls[control];
    if (entry.clickConnection) disconnect(entry.clickConnection);
    entry.handlers = std::move(handlers);
    if (auto *combo = qobject_cast<QComboBox *>(control); combo && entry.handlers.click) {
        // A value picked from the list, by mouse or keys, is the list's Click; a value the code
        // sets is none.
        entry.clickConnection = connect(combo, &QComboBox::activated, this,
                                        [this, control] { clickFromCode(control); });
    } else if (entry.handlers.click && control->metaObject()->indexOfSignal("clicked()") >= 0) {
        entry.clickConnection = connect(control, SIGNAL(clicked()), this, SLOT(onClicked()));
    }
    if (known) return;

    auto watch = [this, control](QWidget *w) {
        m_watched.insert(w, control);
        w->installEventFilter(this);
    };
    watch(control);
    // An editable combo box takes its keys and focus through its line edit.
    if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit())
        watch(combo->lineEdit());

    connect(control, &QObject::destroyed, this, [this, control] {
        m_controls.remove(control);
        for (auto it = m_watched.begin(); it != m_watched.end();)
            it = it.value() == control ? m_watched.erase(it) : std::next(it);
    });
}

void FocusRouter::start(QWidget *first)
{
    if (m_started || m_startWaiting) return;
    m_first = first;
    m_startWaiting = true;
    if (m_form && m_form->isVisible()) beginStart();
    // otherwise the form's first Show posts beginStart (eventFilter)
}

void FocusRouter::beginStart()
{
    m_startPosted = false;
    if (m_started) return;
    m_startWaiting = false;
    m_started = true;
    if (m_first) requestFocus(m_first);
}

bool FocusRouter::requestFocus(const QString &name, QWidget *forControl)
{
    QWidget *target = find_control(m_form, name);
    return target && requestFocus(target, forControl);
}

std::function<bool(QKeyEvent *)> FocusRouter::enterMovesTo(const QString &next)
{
    return [this, next](QKeyEvent *e) {
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
        requestFocus(next);
        return true;
    };
}

bool FocusRouter::requestFocus(QWidget *target, QWidget *forControl)
{
    if (const QString why = unfocusable(target); !why.isEmpty()) {
        emit refused(target ? target->objectName() : QString(), why);
        return false;
    }
    pend(target, forControl);
    return true;
}

void FocusRouter::pend(QWidget *target, QWidget *leavingFor)
{
    m_pending = target;
    m_pendingName = target->objectName();
    m_pendingFor = leavingFor;
    post();
}

void FocusRouter::clickFromCode(QWidget *control)
{
    if (!m_controls.contains(control)) return;
    call(control, m_controls.value(control).handlers.click);
}

int FocusRouter::execModal(QDialog &dialog)
{
    QPointer<QWidget> before = QApplication::activeWindow();
    if (!before && dialog.parentWidget()) before = dialog.parentWidget()->window();
    const int result = dialog.exec();
    if (before && before->isVisible()) {
        QWidget *modal = QApplication::activeModalWidget();
        if ((!modal || modal == before->window()) &&
            QApplication::activeWindow() != before->window())
            before->window()->activateWindow();
    }
    return result;
}

QString FocusRouter::focusedName() const
{
    return m_logical ? m_logical->objectName() : QString();
}

bool FocusRouter::idle() const
{
    return !m_pending && !m_posted && !m_startPosted && s_running.empty();
}

bool FocusRouter::allIdle()
{
    for (const FocusRouter *r : s_routers)
        if (!r->idle()) return false;
    return s_running.empty();
}

int FocusRouter::depth()
{
    return int(s_running.size());
}

FocusRouter *FocusRouter::forForm(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget())
        for (FocusRouter *r : s_routers)
            if (r->m_form == w) return r;
    return nullptr;
}

FocusRouter *FocusRouter::forControl(const QWidget *control)
{
    for (FocusRouter *r : s_routers)
        if (r->m_controls.contains(const_cast<QWidget *>(control))) return r;
    return nullptr;
}

QString FocusRouter::unfocusable(const QWidget *w) const
{
    if (!w) return QStringLiteral("deleted");
    if (!m_form || (w != m_form && !m_form->isAncestorOf(w)))
        return QStringLiteral("not on this form");
    if (!w->isEnabled()) return QStringLiteral("disabled");
    if (!w->isVisible()) return QStringLiteral("hidden");
    if (w->focusPolicy() == Qt::NoFocus) return QStringLiteral("no focus");
    return {};
}

QWidget *FocusRouter::controlFor(QObject *watched) const
{
    return m_watched.value(watched, nullptr);
}

// A handler of this form's level is running: one that started while the modal window now on
// top was already on top (or, with no modal window, any handler).
bool FocusRouter::levelBusy() const
{
    const QWidget *modal = QApplication::activeModalWidget();
    for (const QWidget *m : s_running)
        if (m == modal) return true;
    return false;
}

// Whether this form's handlers may run now. A modal window of another form blocks them; the
// router then waits for that window to close instead of polling.
bool FocusRouter::mayRunNow()
{
    if (!m_form) return false;
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && m_form->window() != modal) {
        watchBlocker(modal);
        return false;
    }
    return !levelBusy(); // the handler's return wakes us (afterHandlers)
}

void FocusRouter::watchBlocker(QWidget *modal)
{
    if (m_blocker == modal) return;
    if (m_blocker) {
        m_blocker->removeEventFilter(this);
        disconnect(m_blockerGone);
    }
    m_blocker = modal;
    modal->installEventFilter(this);
    m_blockerGone = connect(modal, &QObject::destroyed, this, [this] {
        m_blocker = nullptr;
        if (m_pending) post();
    });
}

void FocusRouter::post()
{
    if (m_posted || m_draining) return; // a drain loop that is running picks the request up itself
    m_posted = true;
    QMetaObject::invokeMethod(this, &FocusRouter::drain, Qt::QueuedConnection);
}

void FocusRouter::drain()
{
    m_posted = false;
    if (m_draining || (!m_pending && m_pendingName.isNull())) return;
    if (!mayRunNow())
        return; // woken again when the running handler returns or the blocking dialog closes

    QPointer<FocusRouter> self(this);
    m_draining = true;

    // The target, checked again now: nullptr when the request was dropped (it cannot take the
    // focus any more, reported) or is already where the focus is.
    auto take = [this]() -> QWidget * {
        QWidget *target = m_pending;
        if (!target) {
            if (!m_pendingName.isNull()) {
                const QString name = m_pendingName;
                m_pendingName.clear();
                emit refused(name, QStringLiteral("deleted"));
            }
            return nullptr;
        }
        if (const QString why = unfocusable(target); !why.isEmpty()) {
            m_pending = nullptr;
            m_pendingName.clear();
            emit refused(target->objectName(), why);
            return nullptr;
        }
        if (target == m_logical) {
            // LostFocus sent the focus back: only the Qt focus returns, no GotFocus runs.
            m_pending = nullptr;
            m_pendingName.clear();
            if (QApplication::focusWidget() != target) target->setFocus(Qt::OtherFocusReason);
            return nullptr;
        }
        return target;
    };

    while (self && (m_pending || !m_pendingName.isNull())) {
        QWidget *destination = take();
        if (!destination) continue;
        if (QWidget *old = m_logical) {
            const QPointer<QWidget> outer = m_leavingFor;
            // What its LostFocus may ask (leavingForOneOf): the control the user went to. A move
            // the code asked for leaves for no control in particular (nothing of the control it
            // lands on, a Next's Click, follows it), unless a control asked for it in its name.
            m_leavingFor = m_pendingFor;
            call(old, m_controls.value(old).handlers.lostFocus);
            if (!self) return;
            m_leavingFor = outer;
        }
        QWidget *target = take(); // LostFocus may have asked for another move: the last wins
        if (!target) continue;
        m_pending = nullptr;
        m_pendingName.clear();
        m_logical = target;
        activateIfNoneIs();
        target->setFocus(Qt::OtherFocusReason); // its FocusIn, if any, is on the logical control
        call(target, m_controls.value(target).handlers.gotFocus);
    }
    if (!self) return;
    m_draining = false;
    afterHandlers();
}

void FocusRouter::call(QWidget *control, const std::function<void()> &handler)
{
    Q_UNUSED(control);
    if (!handler) return;
    QPointer<FocusRouter> self(this);
    {
        RunningScope running;
        run_guarded(m_form, handler);
    }
    if (self && !m_draining)
        afterHandlers();
    else if (!self)
        wakeAll();
}

void FocusRouter::runClick(QWidget *control)
{
    // A quick click delivers press and release together: the GotFocus the press asked for
    // runs before the Click, as with a slow click.
    QPointer<FocusRouter> self(this);
    if (m_pending && !m_draining && mayRunNow()) drain();
    if (self && m_controls.contains(control)) // the GotFocus may have closed the form
        call(control, m_controls.value(control).handlers.click);
}

void FocusRouter::commitLogical(QWidget *forControl)
{
    if (!m_logical || !m_controls.contains(m_logical)) return;
    const std::function<void()> lost = m_controls.value(m_logical).handlers.lostFocus;
    if (!lost) return;
    // A fault in the LostFocus goes on to the caller's handler boundary: the control it was
    // committed for is forgotten on the way out all the same.
    struct LeavingScope {
        QPointer<FocusRouter> router;
        QPointer<QWidget> outer;
        ~LeavingScope()
        {
            if (router) router->m_leavingFor = outer;
        }
    } scope{this, m_leavingFor};
    m_leavingFor = forControl;
    lost();
}

bool FocusRouter::leavingForOneOf(std::initializer_list<QString> names) const
{
    if (!m_leavingFor) return false;
    for (const QString &name : names)
        if (find_control(m_form, name) == m_leavingFor) return true;
    return false;
}

void FocusRouter::onClicked()
{
    if (auto *w = qobject_cast<QWidget *>(sender())) runClick(w);
}

void FocusRouter::afterHandlers()
{
    wakeAll();
    if (!m_form || !m_form->isVisible()) return;
    activateIfNoneIs();
    // The code disabled or hid the focused control while a handler ran: Qt has moved the focus
    // on by itself, and that move is carried out now.
    if (m_started && !m_pending && m_logical && !unfocusable(m_logical).isEmpty() && !levelBusy()) {
        QWidget *now = controlFor(QApplication::focusWidget());
        if (now && now != m_logical && unfocusable(now).isEmpty()) {
            pend(now, nullptr);
        }
    }
}

// A dialog closed and nothing got activated (offscreen, X without a window manager): the
// form's window takes the keyboard again, when no other form's dialog is in the way.
void FocusRouter::activateIfNoneIs()
{
    if (!m_form || !m_form->isVisible() || QApplication::activeWindow()) return;
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == m_form->window()) m_form->window()->activateWindow();
}

void FocusRouter::wakeAll()
{
    const std::vector<FocusRouter *> routers = s_routers;
    for (FocusRouter *r : routers)
        if (r->m_pending) r->post();
}

bool FocusRouter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();

    if (watched == m_form && type == QEvent::Show && m_startWaiting && !m_started &&
        !m_startPosted) {
        m_startPosted = true; // after the show has finished, never from inside it
        QMetaObject::invokeMethod(this, &FocusRouter::beginStart, Qt::QueuedConnection);
        return false;
    }
    if (watched == m_blocker && type == QEvent::Hide) {
        m_blocker->removeEventFilter(this);
        disconnect(m_blockerGone);
        m_blocker = nullptr;
        if (m_pending) post();
        return false;
    }

    QWidget *control = controlFor(watched);
    if (!control) return false;

    switch (type) {
    case QEvent::FocusIn: {
        if (!m_started || control == m_logical) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // A click that activated the window arrives as ActiveWindow on the clicked control.
        if (!isUserReason(reason) && reason != Qt::ActiveWindowFocusReason) return false;
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && m_form->window() != modal) return false; // a dialog of another form is open
        if (levelBusy())
            return false; // caused by the dialogs of a running handler; it decides the focus
        if (!unfocusable(control).isEmpty()) return false;
        pend(control, control); // the user's move leaves the box for where the user went
        return false;
    }
    case QEvent::KeyPress: {
        const auto keyPress = m_controls.value(control).handlers.keyPress;
        if (!keyPress) return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Tab and Backtab move between controls; they never were the control's own keys.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // An editable combo box hands its keys on to its line edit: run the handler once.
        if (watched != control && watched != QApplication::focusWidget()) return false;
        bool eaten = false;
        call(control, [&] { eaten = keyPress(key); });
        return eaten;
    }
    case QEvent::MouseButtonDblClick: {
        const auto dblClick = m_controls.value(control).handlers.dblClick;
        if (!dblClick || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        QPointer<FocusRouter> self(this);
        if (m_pending && !m_draining && mayRunNow()) drain();
        if (self) call(control, dblClick);
        return false;
    }
    default:
        return false;
    }
}
