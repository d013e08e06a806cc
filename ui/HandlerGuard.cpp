/*
 * Runs a handler inside try/catch, turns whatever it throws into a message text, and shows that
 * text through an installed reporter, or a warning box when none is installed. One static reporter
 * is shared by every call; set_handler_failure_reporter replaces it.
 */
#include "ui/HandlerGuard.h"

#include "engine/Failure.h"

#include <QMessageBox>

#include <exception>

namespace
{

HandlerFailureReporter &reporter()
{
    // Empty until set_handler_failure_reporter is called, so report() falls back to the message
    // box.
    static HandlerFailureReporter r;
    return r;
}

void report(QWidget *form, const QString &text)
{
    if (reporter()) {
        reporter()(form, text);
        return;
    }
    // The box's parent is the form's window, so it opens over the form whose handler failed. A
    // null form gives a box with no parent.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ormell"), text, QMessageBox::Ok,
                    form ? form->window() : nullptr);
    box.setObjectName(QStringLiteral("handlerFailure"));
    box.exec();
}

} // namespace

QString handler_failure_text(const QString &what, bool retryCanHelp)
{
    if (!retryCanHelp)
        return QStringLiteral("%1\n\nWhat you entered is still on the page.").arg(what);
    return QStringLiteral("%1\n\nWhat you entered is kept; you can try again.").arg(what);
}

bool run_guarded(QWidget *form, const std::function<void()> &handler)
{
    QString what;
    bool retryCanHelp = true;
    try {
        handler();
        return true;
    } catch (const std::exception &e) {
        what = QString::fromUtf8(e.what());
        if (what.isEmpty()) what = QStringLiteral("An unexpected error occurred.");
        // Only an exception derived from RetryCannotHelp gets the wording without the invitation
        // to try again.
        retryCanHelp = dynamic_cast<const RetryCannotHelp *>(&e) == nullptr;
    } catch (...) {
        // A throw that is not a std::exception keeps retryCanHelp true, so its message invites a
        // retry.
        what = QStringLiteral("An unexpected error occurred.");
    }
    // Reporting can throw too (a message form that cannot be shown); nothing more can be done
    // then, and the program must not end for it.
    try {
        report(form, handler_failure_text(what, retryCanHelp));
    } catch (...) {
        // If reporting fails as well, the original text goes only to the debug log.
        qWarning("%s", qPrintable(what));
    }
    return false;
}

void set_handler_failure_reporter(HandlerFailureReporter r)
{
    reporter() = std::move(r);
}
