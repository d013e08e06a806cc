#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;
class Page;

// The frame's pages, one instance per name. show() creates a page on first use (through the
// factory registered for its name), places it at (0, 0) and puts it on top; unload() destroys
// it. Only the top page takes input: the ones below stay loaded with their state but disabled.
class PageStack : public QObject
{
    Q_OBJECT
  public:
    using Factory = std::function<Page *()>;

    explicit PageStack(QMdiArea *area, QObject *parent = nullptr);

    void registerPage(const QString &name, Factory factory);
    // The names pages are registered under (lower case), in no particular order.
    QStringList registeredNames() const { return m_factories.keys(); }
    // A new page of the name from its factory, as built and before its load: neither shown nor
    // kept (the caller owns it). nullptr for a name not registered.
    Page *make(const QString &name) const
    {
        const auto it = m_factories.constFind(name.trimmed().toLower());
        return it == m_factories.constEnd() ? nullptr : (*it)();
    }

    // Shows the page (loading it first when needed) on top of the others. Names ignore case.
    Page *show(const QString &name);
    // Destroys the page when loaded; the page below becomes the top one again.
    void unload(const QString &name);
    // Unloads every page.
    void unloadAll();

    bool isLoaded(const QString &name) const;
    Page *page(const QString &name) const; // nullptr when not loaded
    Page *top() const;                     // nullptr when none
    QStringList loadedNames() const;       // bottom to top

    QMdiArea *area() const { return m_area; }

  signals:
    // After every show() that leaves the page on top (loaded now or before); the page's name.
    void pageShown(const QString &name);
    void pageUnloaded(const QString &name);

  private:
    void restack(); // enables the top page only and raises the windows in order
    void settle();  // restack, then activate() the top page when it changed
    void prune();   // forgets windows destroyed from outside
    QMdiSubWindow *windowOf(const QString &name) const;

    QMdiArea *m_area;
    QHash<QString, Factory> m_factories;               // lower-case name
    QList<QPointer<QMdiSubWindow>> m_order;            // bottom to top
    QSet<QMdiSubWindow *> m_unloading;                 // pages whose unload() is running
    QPointer<Page> m_activeTop;                        // the top page last activated
    QHash<QMdiSubWindow *, QPointer<QWidget>> m_focus; // focus of each covered page
};
