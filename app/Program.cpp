#include "app/Program.h"

#include "app/PageRegistry.h"
#include "app/SplashPage.h"
#include "ui/HandlerGuard.h"

#include <QCoreApplication>
#include <QObject>

Program::Program(const QString &databasePath, const QString &helpPath, std::unique_ptr<Clock> clk)
    : clock(std::move(clk)), db(databasePath), frame(state, db), pages(frame.area()),
      messages(state, &frame), help(helpPath, &frame),
      reports(db, state, preview), ctx{state, messages, *clock, db, pages, help, reports}
{
    frame.setPages(&pages);
    register_pages(pages, ctx);
    // A handler that fails (the database file lost or locked while the program runs) is told in
    // the program's own message form; the page stays as it was.
    set_handler_failure_reporter([this](QWidget *, const QString &text) { show_errtext(text); });
    // The help window goes with the frame.
    QObject::connect(&frame, &MainFrame::unloaded, &help, &QWidget::close);
}

Program::~Program()
{
    set_handler_failure_reporter({});
    // Pages refer to the context: they go before it does.
    pages.unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    help.close();
    db.close();
}

void Program::show_errtext(const QString &text)
{
    messages.show_error(text);
}

bool Program::start()
{
    auto *splash = qobject_cast<SplashPage *>(frame.MDIForm_Load());
    if (!splash || splash->databaseFailed()) {
        frame.close();
        return false;
    }
    return true;
}
