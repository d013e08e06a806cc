#pragma once

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <optional>

// Where the program puts the windows it shows, as it decided: the position of each window (of
// its frame, as QWidget::pos() gives it) and the size of the frame it knew, taken as the
// window has just been shown, before anything of the window system came back. A window manager
// then places the window by its own rules (one keeps the inner area where the program asked
// and puts its border around it, which moves the frame up and left), so the window's position
// later on is the manager's decision, not the program's.
//
// Records the windows shown while it exists.
class ShownPlacement : public QObject
{
  public:
    struct Placed {
        QPoint pos;  // of the frame
        QSize outer; // the frame's size as far as the program knew it
        QSize inner; // the window without its frame
    };

    ShownPlacement() { qApp->installEventFilter(this); }
    ~ShownPlacement() override { qApp->removeEventFilter(this); }
    ShownPlacement(const ShownPlacement &) = delete;
    ShownPlacement &operator=(const ShownPlacement &) = delete;

    // The placement of `window` when it was shown last, if it was shown since this began.
    std::optional<Placed> of(const QWidget *window) const
    {
        for (auto it = m_shown.crbegin(); it != m_shown.crend(); ++it)
            if (it->window == window) return it->placed;
        return std::nullopt;
    }

  protected:
    // A window that is shown gets its show event (where the program places it), is handed to
    // the window system and then gets ShowToParent, before any event of the window system is
    // delivered.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow())
                m_shown.append({w, {w->pos(), w->frameGeometry().size(), w->size()}});
        }
        return false;
    }

  private:
    struct Shown {
        QPointer<QWidget> window;
        Placed placed;
    };
    QList<Shown> m_shown;
};
