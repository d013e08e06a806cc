#include "ui/PageStack.h"

#include "ui/Page.h"
#include "ui/Twips.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <stdexcept>

namespace
{
const char *const kKey = "pageKey"; // the registered name of the page in a window, lower case
const char *const kLoading = "pageLoading"; // true while the page's load runs
} // namespace

PageStack::PageStack(QMdiArea *area, QObject *parent) : QObject(parent), m_area(area) {}

void PageStack::registerPage(const QString &name, Factory factory)
{
    m_factories.insert(name.trimmed().toLower(), std::move(factory));
}

QMdiSubWindow *PageStack::windowOf(const QString &name) const
{
    const QString key = name.trimmed().toLower();
    for (const auto &sub : m_order)
        if (sub && sub->property(kKey).toString() == key) return sub;
    return nullptr;
}

Page *PageStack::show(const QString &name)
{
    prune();
    if (QMdiSubWindow *sub = windowOf(name)) {
        m_order.removeAll(sub);
        m_order.append(sub);
        settle();
        auto *page = qobject_cast<Page *>(sub->widget());
        emit pageShown(page ? page->objectName() : name);
        return page;
    }

    const QString key = name.trimmed().toLower();
    const auto factory = m_factories.constFind(key);
    if (factory == m_factories.constEnd() || !*factory)
        throw std::logic_error(
            QStringLiteral("No page is registered as %1").arg(name).toStdString());
    Page *page = (*factory)();
    if (!page)
        throw std::logic_error(
            QStringLiteral("The page %1 could not be made").arg(name).toStdString());
    if (page->objectName().isEmpty()) page->setObjectName(name);

    // A page has no border or title: it lies at the frame's top left corner at its designed size.
    auto *sub = new QMdiSubWindow(nullptr, Qt::FramelessWindowHint);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setProperty(kKey, key);
    sub->setWidget(page);
    const QSize size(px(page->designedTwips().width()), px(page->designedTwips().height()));
    page->resize(size);
    m_area->addSubWindow(sub);
    sub->setGeometry(QRect(QPoint(0, 0), size));
    sub->hide();
    sub->setProperty(kLoading, true);
    m_order.append(sub);
    restack();

    // The page sets itself up before it is seen, so a message its load shows stands over the
    // page below it, never over blank captions.
    QPointer<Page> guard(page);
    try {
        page->load();
    } catch (...) {
        // A page that cannot be loaded does not stay half-made on top of the one that showed it.
        if (guard && windowOf(name)) unload(name);
        throw;
    }
    if (!guard || !windowOf(name)) return nullptr; // the page unloaded itself while loading
    sub->setProperty(kLoading, false);
    settle();
    emit pageShown(page->objectName());
    return guard;
}

void PageStack::unload(const QString &name)
{
    prune();
    QMdiSubWindow *sub = windowOf(name);
    if (!sub || m_unloading.contains(sub)) return;
    m_unloading.insert(sub);
    auto *page = qobject_cast<Page *>(sub->widget());
    QPointer<QMdiSubWindow> guard(sub);
    const QString pageName = page ? page->objectName() : name;
    if (page) page->unload();
    m_unloading.remove(sub);
    if (!guard) return;
    m_order.removeAll(sub);
    if (m_activeTop == page) m_activeTop = nullptr;
    // The page may be unloading itself from one of its own handlers, which still runs: the
    // window goes away at once, the objects once that handler has returned.
    sub->hide();
    sub->setEnabled(false);
    m_focus.remove(sub);
    sub->deleteLater();
    emit pageUnloaded(pageName);
    settle();
}

void PageStack::unloadAll()
{
    prune();
    while (!m_order.isEmpty()) {
        const qsizetype before = m_order.size();
        QMdiSubWindow *sub = m_order.last();
        unload(sub->property(kKey).toString());
        prune();
        if (m_order.size() >= before && !m_order.isEmpty() && m_order.last() == sub)
            break; // the page refused to go (it is already unloading): stop instead of looping
    }
}

bool PageStack::isLoaded(const QString &name) const
{
    return windowOf(name) != nullptr;
}

Page *PageStack::page(const QString &name) const
{
    QMdiSubWindow *sub = windowOf(name);
    return sub ? qobject_cast<Page *>(sub->widget()) : nullptr;
}

Page *PageStack::top() const
{
    for (qsizetype i = m_order.size() - 1; i >= 0; --i)
        if (m_order[i]) return qobject_cast<Page *>(m_order[i]->widget());
    return nullptr;
}

QStringList PageStack::loadedNames() const
{
    QStringList names;
    for (const auto &sub : m_order)
        if (sub)
            if (auto *p = qobject_cast<Page *>(sub->widget())) names << p->objectName();
    return names;
}

void PageStack::prune()
{
    m_order.removeAll(QPointer<QMdiSubWindow>());
}

void PageStack::restack()
{
    prune();
    // A page that is being loaded is not on the screen yet: the one below stays in sight.
    const bool topShown = !m_order.isEmpty() && !m_order.last()->property(kLoading).toBool();
    QPointer<QWidget> restore; // the control that had the focus on the page coming back
    for (qsizetype i = 0; i < m_order.size(); ++i) {
        QMdiSubWindow *sub = m_order[i];
        const bool isTop = i == m_order.size() - 1;
        // A page that stops being the top one keeps the control that had its focus, so that
        // it gets it back, not the first control of the page (whose focus handler would run).
        if (!isTop && sub->isEnabled() && sub->widget())
            if (QWidget *f = sub->widget()->focusWidget()) m_focus.insert(sub, f);
        const bool comesBack = isTop && topShown && sub->isHidden();
        sub->setEnabled(isTop);
        if (comesBack) {
            restore = m_focus.take(sub);
            if (restore && sub->isAncestorOf(restore)) restore->setFocus(Qt::OtherFocusReason);
        }
        // Pages differ in size: a covered page is hidden (keeping its state), so that nothing
        // of it shows cut off beside a narrower page above it.
        if (isTop && topShown)
            sub->show();
        else if (!isTop && topShown)
            sub->hide();
        sub->raise();
    }
    if (!m_order.isEmpty() && m_order.last()->isVisible())
        m_area->setActiveSubWindow(m_order.last());
    if (restore && m_order.last()->isAncestorOf(restore) && restore->isVisible() &&
        restore->isEnabled())
        restore->setFocus(Qt::OtherFocusReason);
}

void PageStack::settle()
{
    restack();
    Page *t = top();
    if (t && t != m_activeTop) {
        m_activeTop = t;
        t->activate();
    }
}
