#pragma once

#include "engine/SharedState.h"
#include "projection/FrmFuture.h"
#include "projection/FrmNow.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/Settle.h"
#include "testsupport/TestApp.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/Page.h"

#include <QCheckBox>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

// A page that stands in for a later page of the flow (or the menu): only its showing counts.
class StandIn : public Page
{
  public:
    StandIn(AppContext &ctx, const QString &name) : Page(ctx, name) {}
};

using Action = ModalAnswerer::Action;

inline Action answerPercent(const QString &value)
{
    // Types the value into the dialog's `cmbpopperc` combo, then confirms with `cmdperc`.
    return ModalAnswerer::typeAndClick(QStringLiteral("cmbpopperc"), value,
                                       QStringLiteral("cmdperc"));
}

inline Action answerAmount(const QString &value)
{
    return ModalAnswerer::typeAndClick(QStringLiteral("txtpopamt"), value,
                                       QStringLiteral("cmdpopok"));
}

inline Action answerSalary(const QString &value)
{
    return ModalAnswerer::typeAndClick(QStringLiteral("txtIncome"), value,
                                       QStringLiteral("cmdsalok"));
}

inline Action answerBirth(const QString &mmddyyyy)
{
    return [=](QDialog *d) {
        ModalAnswerer::typeInto(d, QStringLiteral("mskbirth"), mmddyyyy);
        ModalAnswerer::click(d, QStringLiteral("cmdOk"));
    };
}

// Ticks the plans of a plan code (457, 401(k), Roth 401(k), 403(b), Roth 457) and confirms.
inline Action answerPlans(const QString &code)
{
    return [=](QDialog *d) {
        // Maps a position in the code to a check box index: positions 2 and 3 swap, so "10010"
        // ticks `chkplan_0` and `chkplan_2`. The code needs at least five characters.
        const int boxOfPosition[5] = {0, 1, 3, 2, 4};
        for (int p = 0; p < 5; ++p)
            if (code.at(p) == u'1')
                ModalAnswerer::click(d, QStringLiteral("chkplan_%1").arg(boxOfPosition[p]));
        ModalAnswerer::click(d, QStringLiteral("cmdok"));
    };
}

// Both pages of the projection's start on a test frame, with the year's maximums of the sample
// tables (16,500 and 22,000 at 50 and over) and today 15 June 2011.
class EntryPagesTest : public ::testing::Test
{
  protected:
    EntryPagesTest()
    {
        SharedState &s = app.state;
        s.maxamt = 16500;
        s.maxover50 = 22000;
        s.maxlimit = 16500;
        s.maxamt3 = 16500;
        s.commutegoal = 2760;
        s.taxyear = 2011;
        s.set_ficanote();
        app.pages.registerPage(QStringLiteral("frmfuture"),
                               [this] { return new FrmFuture(app.ctx); });
        app.pages.registerPage(QStringLiteral("frmnow"), [this] { return new FrmNow(app.ctx); });
        for (const char *name : {"frmrate", "frmnewmn"}) {
            const QString n = QLatin1String(name);
            app.pages.registerPage(n, [this, n] { return new StandIn(app.ctx, n); });
        }
    }

    Page *open(const QString &name)
    {
        // `EXPECT` rather than `ASSERT`, so the page is still shown and the test goes on if
        // showing the app fails.
        EXPECT_TRUE(app.show());
        return app.pages.show(name);
    }

    FrmFuture *future()
    {
        return static_cast<FrmFuture *>(app.pages.page(QStringLiteral("frmfuture")));
    }
    // Only valid while "frmnow" builds a `FrmNow`; `FrmFutureTest` registers a `StandIn` under
    // that name.
    FrmNow *now() { return static_cast<FrmNow *>(app.pages.page(QStringLiteral("frmnow"))); }

    static QString logical(Page *page)
    {
        // Gives an empty string when the page has no router or the router has no logical widget.
        FocusRouter *r = FocusRouter::forForm(page);
        QWidget *w = r ? r->logical() : nullptr;
        return w ? w->objectName() : QString();
    }

    static void clickOn(Page *page, const QString &name, int index = -1)
    {
        QWidget *w = need<QWidget>(page, name, index);
        // A check box is clicked at its left edge, mid-height, rather than at its centre.
        const QPoint at =
            qobject_cast<QCheckBox *>(w) ? QPoint(8, w->height() / 2) : w->rect().center();
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }

    // One problem per line, for gtest failure output.
    static QString problems(const ModalAnswerer &ans) { return ans.problems.join(u'\n'); }

    TestApp app;
};
