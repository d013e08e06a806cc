#pragma once

#include "data/Database.h"
#include "engine/Clock.h"
#include "engine/SharedState.h"
#include "testsupport/RecordingHelp.h"
#include "testsupport/RecordingMessages.h"
#include "testsupport/RecordingReports.h"
#include "ui/AppContext.h"
#include "ui/Geometry.h"
#include "ui/HandlerGuard.h"
#include "ui/PageStack.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QTest>
#include <memory>

// A frame for GUI tests of pages: fresh shared state (standard page size set), recorded messages,
// help and reports, a fixed date, a database on the path the test gives (opened only when the test
// calls db.open_db), and a main window whose MDI area holds the page stack. Pages are registered
// by the test: app.pages.registerPage("frmcur", [&] { return new EntryPage(app.ctx); }).
//
// Kept in this header, not in the testsupport library: only the test programs that use it link
// the page kit and the database.
class TestApp
{
  public:
    explicit TestApp(const QString &dbPath = QString(), QDate today = QDate(2011, 6, 15))
        : clock(today),
          db(dbPath.isEmpty() ? QDir::temp().filePath(QStringLiteral("ormell-test-unopened.db"))
                              : dbPath),
          window(std::make_unique<QMainWindow>()), area(new QMdiArea),
          pages(area), ctx{state, messages, clock, db, pages, help, reports}
    {
        set_formsize(state);
        window->setCentralWidget(area);
        // Room for a whole standard page, so that every control can be clicked.
        area->setMinimumSize(px(state.frmwidth), px(state.frmheight));
        // A handler's failure is recorded like every other message.
        set_handler_failure_reporter(
            [this](QWidget *, const QString &text) { messages.show_error(text); });
    }

    ~TestApp()
    {
        set_handler_failure_reporter({});
        // Pages go first: they may still reach the context while being destroyed.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TestApp(const TestApp &) = delete;
    TestApp &operator=(const TestApp &) = delete;

    // Shows the frame and waits until it is the active window. False when it never became active.
    bool show()
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    // Lets deleteLater() of unloaded pages take effect.
    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    SharedState state;
    RecordingMessages messages;
    FixedClock clock;
    Database db;
    std::unique_ptr<QMainWindow> window;
    QMdiArea *area; // owned by the window
    PageStack pages;
    RecordingHelp help;
    RecordingReports reports;
    AppContext ctx;
};
