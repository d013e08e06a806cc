#pragma once

#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"

#include <QDialog>
#include <functional>

struct AppContext;
struct SharedState;
class Messages;
class Clock;
class Help;
class QCheckBox;
class QKeyEvent;

// The common frame of the dialogs and pop-ups, the dialog twin of Page. Each is built from its
// control table, titled, sized as designed and centred on the standard page area; it has no Cancel
// button: leaving it by the close box or by Escape unloads it without its OK.
// Its focus-driven fields run their GotFocus / LostFocus / KeyPress / Click handlers through
// one FocusRouter; a check box set from code runs its click handler as a user's click does.
class EntryDialog : public QDialog
{
    Q_OBJECT
  public:
    // The focus router's handlers, with setters that chain.
    struct Handlers : FocusRouter::Handlers {
        Handlers &got(std::function<void()> f)
        {
            gotFocus = std::move(f);
            return *this;
        }
        Handlers &lost(std::function<void()> f)
        {
            lostFocus = std::move(f);
            return *this;
        }
        Handlers &clicked(std::function<void()> f)
        {
            click = std::move(f);
            return *this;
        }
        Handlers &key(std::function<bool(QKeyEvent *)> f)
        {
            keyPress = std::move(f);
            return *this;
        }
    };

    EntryDialog(SharedState &state, Messages &messages, const Clock &clock, Help *help,
                const QString &name, const QString &title, int widthTwips, int heightTwips,
                const QList<ControlSpec> &table, QWidget *parent);
    ~EntryDialog() override;

    FocusRouter &router() { return *m_router; }

    // Shows the dialog modally and waits until it is unloaded: QDialog::Accepted after its OK,
    // QDialog::Rejected after the close box. The window active before is activated again.
    int run();

    // The designed size in twips.
    int widthTwips() const { return m_widthTwips; }
    int heightTwips() const { return m_heightTwips; }

  protected:
    // The control that has the focus when the dialog opens.
    virtual QWidget *firstFocus() const = 0;
    // Runs when the close box unloads the dialog (not after OK).
    virtual void closedByBox() {}

    // Registers a focusable control with the router.
    void watch(QWidget *control, const Handlers &handlers);
    // Moves the focus to a control once the running handler has returned.
    void move_focus(QWidget *control);
    // Sets a check box from code; when its value changes, its click handler runs at once,
    // nested in the caller, as a user's click would run it.
    void set_value(QCheckBox *box, bool ticked);
    // Opens the help file at a context number.
    void show_help(int context);
    // Left and Top by get_center, from the designed size.
    void centre();

    template <class T> T *control(const QString &name, int index = -1) const;

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    SharedState &m_state;
    Messages &m_messages;
    const Clock &m_clock;

  private:
    Help *m_help;
    int m_widthTwips;
    int m_heightTwips;
    FocusRouter *m_router = nullptr;
    bool m_started = false;
    bool m_closing = false;
};

template <class T> T *EntryDialog::control(const QString &name, int index) const
{
    return need<T>(const_cast<EntryDialog *>(this), name, index);
}
