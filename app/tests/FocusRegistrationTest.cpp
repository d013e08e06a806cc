#include "app/PageRegistry.h"
#include "entry/AmountDialog.h"
#include "entry/BirthDateDialog.h"
#include "entry/PercentDialog.h"
#include "entry/SalaryDialog.h"
#include "entry/TaxStatusDialog.h"
#include "testsupport/CaseNames.h"
#include "testsupport/TestApp.h"
#include "ui/FocusRouter.h"
#include "ui/Page.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// The controls of a form that could take the focus without its router knowing: focusable,
// not registered, and not a part of a registered control (the line edit of a combo box).
QStringList unregisteredFocusable(QWidget *form, const FocusRouter &router)
{
    QStringList found;
    const auto children = form->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (w->focusPolicy() == Qt::NoFocus) continue;
        bool registered = false;
        for (QWidget *at = w; at && at != form; at = at->parentWidget())
            if (FocusRouter::forControl(at) == &router) registered = true;
        if (!registered)
            found << QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
    }
    return found;
}

// Every form that routes its focus: each focusable control is registered with its router or
// takes no focus, so no click or Tab can put the focus where no handler runs.
TEST(FocusRegistration, EveryFocusableControlOfARoutedFormIsRegistered)
{
    TestApp app;
    register_pages(app.pages, app.ctx);
    app.state.annsalary = 52000;
    app.state.nperiods = 26;

    const QStringList pageNames = app.pages.registeredNames();
    ASSERT_FALSE(pageNames.isEmpty());

    int routed = 0;
    auto check = [&](const QString &what, QWidget *form) {
        SCOPED_TRACE(what.toStdString());
        ASSERT_TRUE(form);
        const FocusRouter *router = FocusRouter::forForm(form);
        if (!router || router->form() != form) return; // a form without focus-driven entry
        ++routed;
        EXPECT_EQ(unregisteredFocusable(form, *router), QStringList());
    };

    for (const QString &name : pageNames) {
        std::unique_ptr<Page> page(app.pages.make(name));
        check(name, page.get());
    }
    const std::pair<const char *, std::function<QWidget *()>> dialogs[] = {
        {"FrmPopAmt", [&] { return new AmountDialog(app.ctx); }},
        {"frmPopPerc", [&] { return new PercentDialog(app.ctx); }},
        {"frmSalary", [&] { return new SalaryDialog(app.ctx); }},
        {"frmtaxstatus", [&] { return new TaxStatusDialog(app.ctx); }},
        {"frmbirthdate", [&] { return new BirthDateDialog(app.ctx); }},
    };
    for (const auto &[name, make] : dialogs) {
        std::unique_ptr<QWidget> dialog(make());
        check(QString::fromLatin1(name), dialog.get());
    }
    // The entry page, the catch-up entry page and the five entry dialogs at least.
    EXPECT_GE(routed, 7);
}

} // namespace
