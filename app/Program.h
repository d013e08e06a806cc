#pragma once

#include "app/FormMessages.h"
#include "app/HelpViewer.h"
#include "app/MainFrame.h"
#include "data/Database.h"
#include "engine/Clock.h"
#include "engine/SharedState.h"
#include "reports/PreviewPresenter.h"
#include "reports/ReportPrinter.h"
#include "ui/AppContext.h"
#include "ui/PageStack.h"

#include <memory>

// One run of the program: the shared state, the message forms, the clock, the database, the
// frame with its page stack, the help viewer and the reports, wired together.
class Program
{
  public:
    explicit Program(const QString &databasePath = Database::default_path(),
                     const QString &helpPath = HelpViewer::default_path(),
                     std::unique_ptr<Clock> clock = std::make_unique<SystemClock>());
    ~Program();

    // Places and shows the frame and its splash page, which opens the database. False when
    // the database cannot be used: its message has been shown and the frame is closed again.
    bool start();

    // A fault in any handler (the entry page's set-up among them) is told in the program's
    // message form, with the text of handler_failure_text; the form stays as it was.
    void show_errtext(const QString &text);

    SharedState state;
    std::unique_ptr<Clock> clock;
    Database db;
    MainFrame frame;
    PageStack pages;
    FormMessages messages;
    HelpViewer help;
    PreviewPresenter preview;
    ReportPrinter reports;
    AppContext ctx;
};
