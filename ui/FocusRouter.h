#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>

class QDialog;
class QKeyEvent;
class QWidget;

// Turns Qt's focus, click and key events of one form (page or dialog) into the handlers the
// forms are written against: GotFocus, LostFocus, Click, DblClick and KeyPress per control.
//
// The router keeps its own "logical" focus. A focus move, whether the user's (Tab, Backtab,
// a mouse click) or the code's (requestFocus), is only recorded as pending; one queued drain()
// carries it out later: LostFocus of the logical control, then GotFocus of the new one. So
// handlers never run inside a Qt focus event and may open modal dialogs, and a move requested
// by a handler takes effect after that handler has returned (the last request wins).
//
// While a handler runs, anything that happens to the Qt focus because of the dialogs it opens
// (window activation, a dialog taking and giving back the focus) is ignored. A form waits
// with its moves while a handler of any form is running at the current modal level, or while
// a modal window other than its own is open; it is woken when that ends, without polling.
//
// Every focusable control of a form must be registered (add) or be Qt::NoFocus; a FocusIn on
// an unregistered control is ignored.
class FocusRouter : public QObject
{
    Q_OBJECT
  public:
    struct Handlers {
        std::function<void()> gotFocus = {};
        std::function<void()> lostFocus = {};
        // A user's click (QAbstractButton::clicked, or a `clicked()` signal such as
        // PictureBox's), a value the user picks from a combo box's list (activated), and a value
        // change made by set_check on a check box.
        std::function<void()> click = {};
        std::function<void()> dblClick = {};
        // Every key press delivered to the control but Tab and Backtab, which move the focus
        // (any other key, as the old KeyDown; a character key has non-empty text()). Returns
        // true when the key is eaten.
        std::function<bool(QKeyEvent *)> keyPress = {};
    };

    // The router lives as long as the form (it is the form's child).
    explicit FocusRouter(QWidget *form);
    ~FocusRouter() override;

    // Registers a control of this form with its handlers (again: replaces them). An editable
    // combo box is watched through its line edit as well.
    void add(QWidget *control, Handlers handlers);

    // Starts the form's focus chain once: the first control takes the focus and its GotFocus
    // runs. Call it after the form is shown; called earlier, it waits for the form's first
    // show. Later calls do nothing. Before start, Qt focus events are not routed.
    void start(QWidget *first);
    bool started() const { return m_started; }

    // The old SetFocus. Returns false at once (and reports refused) when the control cannot
    // take the focus now: deleted, not on this form, disabled, hidden or Qt::NoFocus. Callers
    // may ignore a failure. Otherwise the move is pending and runs after the current handler;
    // the target is checked again then, and a move that has become impossible is dropped
    // and reported. `forControl`: a move that a control's Click asks for as its own answer (a
    // Next that refused the page and sends the focus to what is wrong); the LostFocus it runs
    // sees that control as the one the box is left for, so a box that leaves its telling to
    // that control stays silent.
    bool requestFocus(QWidget *target, QWidget *forControl = nullptr);
    // The same for the form's control of that name; false (and nothing reported) when the
    // form has no such control.
    bool requestFocus(const QString &name, QWidget *forControl = nullptr);

    // A KeyPress handler for a box whose Enter moves on to the form's control `next`, as the
    // catch-up pages' boxes do; Enter is eaten there, every other key passes to the box.
    std::function<bool(QKeyEvent *)> enterMovesTo(const QString &next);

    // Runs a control's click handler now, nested in whatever is running: what the old
    // platform did when code changed a check box's value. set_check uses it.
    void clickFromCode(QWidget *control);

    // Runs the LostFocus handler of the control that has the focus now, nested in the running
    // handler, and leaves the focus where it is. A picture button takes no focus, so a click on
    // it leaves no box; a picture whose action must see what was just typed or picked (a Next)
    // calls this first, as leaving the box would have done, and names itself as `forControl`:
    // that LostFocus then sees it as the control the box is left for (leavingForOneOf).
    void commitLogical(QWidget *forControl = nullptr);

    // While a LostFocus handler of this form runs (and whatever it calls): whether the focus is
    // leaving its box for one of the form's controls of these names (found as find_control
    // finds them), a page's Next button and Next picture, say. In a focus move the user made (a
    // click, Tab, Backtab) that is the control about to take the focus; in commitLogical the
    // control that asked for it. None outside a LostFocus, in a move the code asked for
    // (requestFocus: no click of the control it lands on follows) unless a control asked for it
    // in its own name, and when the box is committed for nobody in particular. A box whose refusal
    // Next tells anyway stays silent when it is left for Next, so that one click gives one message.
    bool leavingForOneOf(std::initializer_list<QString> names) const;

    // Opens a dialog modally from a handler and re-activates the window that was active before
    // (offscreen and X without a window manager re-activate nothing by themselves).
    static int execModal(QDialog &dialog);

    QWidget *form() const { return m_form; }
    QWidget *logical() const { return m_logical; }
    QWidget *pending() const { return m_pending; }
    // The objectName of the control that has the focus in the program's sense (the logical
    // one), empty when none. Shared procedures read the kind of entry from it.
    QString focusedName() const;

    // Nothing pending, no drain posted, and no handler of any form running.
    bool idle() const;
    static bool allIdle();
    // Handlers of all forms running now (nested ones included).
    static int depth();

    // The router of `form` or of the nearest form holding it, and the router a control is
    // registered with; nullptr when none.
    static FocusRouter *forForm(const QWidget *widget);
    static FocusRouter *forControl(const QWidget *control);

  signals:
    // A focus move that could not be made: the control's name and why ("disabled", "hidden",
    // "no focus", "deleted", "not on this form").
    void refused(const QString &control, const QString &why);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private slots:
    void onClicked();

  private:
    struct Entry {
        Handlers handlers;
        QMetaObject::Connection clickConnection;
    };

    QString unfocusable(const QWidget *w) const;
    QWidget *controlFor(QObject *watched) const;
    bool mayRunNow();
    bool levelBusy() const;
    void pend(QWidget *target, QWidget *leavingFor);
    void post();
    void drain();
    void call(QWidget *control, const std::function<void()> &handler);
    void runClick(QWidget *control);
    void afterHandlers();
    void activateIfNoneIs();
    void beginStart();
    void watchBlocker(QWidget *modal);
    static void wakeAll();

    QPointer<QWidget> m_form;
    QHash<QWidget *, Entry> m_controls;
    QHash<QObject *, QWidget *> m_watched; // watched widget (control or inner edit) -> control
    QPointer<QWidget> m_logical;
    QPointer<QWidget> m_pending;
    QPointer<QWidget> m_leavingFor; // set only while a LostFocus runs
    // The control the pending move leaves its box for: where the user went (a click, Tab), or
    // the control a move of the code's is made in the name of; none for other moves.
    QPointer<QWidget> m_pendingFor;
    QPointer<QWidget> m_first;
    QString m_pendingName;       // to report a pending target deleted before the move
    QPointer<QWidget> m_blocker; // a modal window this form waits for
    QMetaObject::Connection m_blockerGone;
    bool m_posted = false;
    bool m_startPosted = false;
    bool m_draining = false;
    bool m_started = false;
    bool m_startWaiting = false;
};
