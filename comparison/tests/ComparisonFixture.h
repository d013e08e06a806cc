#pragma once

#include "comparison/ComparisonPages.h"
#include "data/tests/TestDatabase.h"
#include "testsupport/CaseNames.h"
#include "testsupport/Settle.h"
#include "testsupport/TestApp.h"
#include "ui/Controls.h"
#include "ui/Page.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// A page that stands in for one of another flow (the paycheck entry, the catch-up flow's first
// page, the main menu): it only has its name, the entry page's other-deductions box, and counts
// its loads.
class StandInPage : public Page
{
  public:
    StandInPage(AppContext &ctx, const QString &name, int &loads) : Page(ctx, name), m_loads(loads)
    {
        auto *other = new QLineEdit(QStringLiteral("20.00"), this);
        other->setObjectName(QStringLiteral("txtother"));
    }
    void load() override { ++m_loads; }

  private:
    int &m_loads;
};

// The comparison pages in a test frame on the worked paycheck of the pay engine: 52,000 a
// year biweekly, commuter 100, health 50, other 20, 457 at 5 % now and 10 % desired, single
// with one exemption in each jurisdiction, no pension and not a pension-system member, on the
// tax tables of that example. The entry page, the catch-up flow's first page and the menu are
// stand-ins.
class ComparisonFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        database = std::make_unique<TestDatabase>();
        app = std::make_unique<TestApp>(database->path());
        app->db.open_db(app->state);
        register_comparison_pages(app->pages, app->ctx);
        for (const char *name : {"frmcur", "frmzor", "frmnewmn"}) {
            const QString n = QString::fromLatin1(name);
            app->pages.registerPage(n,
                                    [this, n] { return new StandInPage(app->ctx, n, loads[n]); });
        }
        enterWorkedPaycheck(app->state);
        ASSERT_TRUE(app->show());
    }

    void TearDown() override
    {
        app.reset();
        database.reset();
    }

    static void enterWorkedPaycheck(SharedState &s)
    {
        s.set_ficanote();
        s.nwhichnew = 2; // the menu's Paycheck Comparison option
        s.zornext = 0;
        s.annsalary = 52000;
        s.nperiods = 26;
        s.pension = 0;
        s.commute = 100;
        s.health = 50;
        s.dovra = 0;
        s.hcfsa = 0;
        s.other = 20;
        s.filestatus = QStringLiteral("S");
        s.nfedexempt = s.nstexempt = s.ncityexempt = 1;
        s.selvel = 1;
        s.selplan = QStringLiteral("10000");
        s.velrate = 5;
        s.velrate1 = 10;
        s.velamt = 95;
        s.velamt1 = 190;
        s.pensys = 0;
    }

    // Shows the entry stand-in and the worksheet over it, as the entry page's Next does.
    Page *openWorksheet()
    {
        app->pages.show(QStringLiteral("frmcur"));
        return app->pages.show(QStringLiteral("frmcursheet"));
    }

    QString text(const QString &page, const QString &name, int index = -1) const
    {
        return text_of(app->pages.page(page), name, index);
    }

    template <class T = QWidget>
    T *control(const QString &page, const QString &name, int index = -1) const
    {
        return need<T>(app->pages.page(page), name, index);
    }

    // Clicks a control in the middle (or at `at`), as the user does.
    void click(const QString &page, const QString &name, int index = -1, QPoint at = QPoint())
    {
        QWidget *w = control(page, name, index);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at.isNull() ? w->rect().center() : at);
        TestApp::flushDeletes();
    }

    // Saves a picture of a page when ORMELL_SHOT_DIR names a folder.
    void shoot(const QString &page, const QString &file) const
    {
        const QString dir = qEnvironmentVariable("ORMELL_SHOT_DIR");
        if (dir.isEmpty()) return;
        EXPECT_TRUE(settle()); // the chart has laid itself out
        app->pages.page(page)->grab().save(QDir(dir).filePath(file));
    }

    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<TestApp> app;
    std::map<QString, int> loads; // stand-in loads by page name (references stay valid)
};
