#include "app/MainFrame.h"

#include <algorithm>

#include "app/Artwork.h"
#include "data/Database.h"
#include "engine/SharedState.h"
#include "ui/ControlTable.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"
#include "ui/Page.h"
#include "ui/PageNames.h"
#include "ui/PageStack.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>

MainFrame::MainFrame(SharedState &state, Database &db, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_db(db), m_area(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MDIfrmenu"));
    setWindowTitle(QStringLiteral("Ormell"));
    setWindowIcon(program_icon());
    m_area->setObjectName(QStringLiteral("mdiarea"));
    m_area->setBackground(kPageGreen);
    // A page larger than the client area can be scrolled into view: nothing is cut off.
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setFrameShape(QFrame::NoFrame);
    setCentralWidget(m_area);
    resize(px(kClientWidth), px(kClientHeight));
}

void MainFrame::setPages(PageStack *pages)
{
    m_pages = pages;
    if (!pages) return;
    connect_guarded(pages, &PageStack::pageShown, this, [this] { matchTopPage(); });
    connect_guarded(pages, &PageStack::pageUnloaded, this, [this] { matchTopPage(); });
}

void MainFrame::matchTopPage()
{
    const Page *top = m_pages ? m_pages->top() : nullptr;
    m_area->setBackground(top ? top->palette().color(top->backgroundRole()) : kPageGreen);
}

Page *MainFrame::MDIForm_Load()
{
    QScreen *screen = this->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QSize screenPx = screen ? screen->geometry().size() : QSize();
    // The frame's outer size: the window system adds its border once the window is shown, so
    // the size is read again after showing and the frame placed by that.
    auto place = [&] {
        const QSize outer = frameGeometry().size();
        const QPointF at = frame_position(QSizeF(twips(screenPx.width()), twips(screenPx.height())),
                                          QSizeF(twips(outer.width()), twips(outer.height())));
        const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
        // On a screen smaller than the frame the free space is negative: the frame then
        // starts at the screen's edge rather than off it.
        move(origin + QPoint(std::max(0, px(at.x())), std::max(0, px(at.y()))));
    };
    // A screen too small for the whole frame gets a frame that fits it; the pages scroll.
    if (screen) {
        const QSize room = screen->availableGeometry().size();
        if (width() > room.width() || height() > room.height())
            resize(std::min(width(), room.width()), std::min(height(), room.height()));
    }
    place();
    show();
    if (frameGeometry().size() != size()) place();
    // The frame's Top and Left as read back from the window after placing it.
    m_state.mditop = twips(pos().y());
    m_state.mdileft = twips(pos().x());
    return m_pages ? m_pages->show(pages::frmormell) : nullptr;
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    MDIForm_Unload();
    event->accept();
}

void MainFrame::MDIForm_Unload()
{
    if (m_unloaded) return;
    m_unloaded = true;
    // Unloading never fails the close: a page that throws or a database already closed does
    // not keep the program open.
    try {
        if (m_pages) m_pages->unloadAll();
    } catch (...) {
    }
    try {
        m_db.close();
    } catch (...) {
    }
    emit unloaded();
}
