#pragma once

#include "data/tests/TestDatabase.h"
#include "projection/ProjectionPages.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/Settle.h"
#include "testsupport/TestApp.h"
#include "ui/Controls.h"
#include "ui/Page.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// A page of the flow that is not under test here: it has its name and counts its loads.
class ResultStandIn : public Page
{
  public:
    ResultStandIn(AppContext &ctx, const QString &name, int &loads)
        : Page(ctx, name), m_loads(loads)
    {
    }
    void load() override { ++m_loads; }

  private:
    int &m_loads;
};

// The values a rebuild writes, computed here by the textbook formulas: the deferrals A per
// period over y years of n periods at rate v % (payments at the end of each period), and the
// balance grown daily over y years of 365 days; both rounded to cents.
inline double deferralValue(double a, int n, double v, int y)
{
    const double r = v * 0.01 / n;
    const double value = r == 0 ? a * n * y : a * (std::pow(1 + r, n * y) - 1) / r;
    return std::round(value * 100) / 100;
}
inline double balanceValue(double balance, double v, int y)
{
    return std::round(balance * std::pow(1 + v / 365 * 0.01, y * 365) * 100) / 100;
}

// The three result pages over tables of a run: rates 5, 6, 7.5 and 8 %, a biweekly deferral of
// 100.00 (457 60.00, pre-tax 401(k) 40.00), a balance of 10,000.00, age 45 and ten years to
// separation, chosen rates 5 and 6 (ids 1 and 2). The pages before them and the menu are
// stand-ins; the note over the table page is answered by each test.
class ProjectionFixture : public ::testing::Test
{
  protected:
    static constexpr int kYears = 10;

    void SetUp() override
    {
        database = std::make_unique<TestDatabase>(
            QStringList{QStringLiteral("testdata/tax_example.sql")},
            QStringLiteral("DELETE FROM rate;"
                           "INSERT INTO rate (\"Rate\", rateid, ratemark) VALUES ") +
                rateRows() + u';');
        app = std::make_unique<TestApp>(database->path());
        app->db.open_db(app->state);
        register_projection_pages(app->pages, app->ctx);
        for (const char *name : {"frmfuture", "frmnow", "frmrate", "frmnewmn"}) {
            const QString n = QString::fromLatin1(name);
            app->pages.registerPage(n,
                                    [this, n] { return new ResultStandIn(app->ctx, n, loads[n]); });
        }
        SharedState &s = app->state;
        s.annsalary = 52000;
        s.nperiods = 26;
        s.birthdate = QDate(1966, 3, 1);
        s.curage = 45;
        s.selplan = QStringLiteral("11000");
        s.selvel = s.sel401k = 1;
        s.nowvelamt = 60;
        s.now401kamt = 40;
        s.nowtotamt = 100;
        s.curbal = 10000;
        s.retireage = 55;
        s.ratelist = QStringLiteral("5%,6%,7.5%,8%,");
        ASSERT_TRUE(app->show());
    }

    // The rows of table rate, ids 1 to 4.
    virtual QString rateRows() const
    {
        return QStringLiteral("('5', 1, ''), ('6', 2, ''), ('7.5', 3, ''), ('8', 4, '')");
    }

    void TearDown() override
    {
        app.reset();
        database.reset();
    }

    // Writes table future for `years` years at the chosen rate ids, as a rebuild does.
    void writeFuture(int years, QList<int> ids = {1, 2}, double amount = 100,
                     double balance = 10000)
    {
        const double rates[] = {5, 6, 7.5, 8};
        QString sql = QStringLiteral("DELETE FROM future;");
        for (int y = 1; y <= years; ++y) {
            QStringList cols{QStringLiteral("years")}, values{QStringLiteral("' %1'").arg(y)};
            for (int id : ids) {
                cols << QStringLiteral("rt%1").arg(id) << QStringLiteral("rt%1_c").arg(id);
                values << QString::number(deferralValue(amount, 26, rates[id - 1], y), 'f', 2)
                       << QString::number(balanceValue(balance, rates[id - 1], y), 'f', 2);
            }
            sql += QStringLiteral("INSERT INTO future (%1) VALUES (%2);")
                       .arg(cols.join(u','), values.join(u','));
        }
        database->exec(sql);
    }

    // Writes table zorfuture: the catch-up value of year y at rate id k is `value(y, k)`, the
    // amount paid through year y `paid(y)`.
    void writeZorfuture(int years, QList<int> ids, const std::function<double(int, int)> &value,
                        const std::function<double(int)> &paid)
    {
        QString sql = QStringLiteral("DELETE FROM zorfuture;");
        for (int y = 1; y <= years; ++y) {
            QStringList cols{QStringLiteral("years"), QStringLiteral("yearamt")};
            QStringList values{QStringLiteral("' %1'").arg(y), QString::number(paid(y), 'g', 17)};
            for (int id : ids) {
                cols << QStringLiteral("rt%1").arg(id);
                values << QString::number(value(y, id), 'g', 17);
            }
            sql += QStringLiteral("INSERT INTO zorfuture (%1) VALUES (%2);")
                       .arg(cols.join(u','), values.join(u','));
        }
        database->exec(sql);
    }

    // Marks a catch-up schedule made in this run for the same person.
    void markCatchUp()
    {
        SharedState &s = app->state;
        s.zordone = 1;
        s.zorsalary = s.annsalary;
        s.zorbirth = s.birthdate;
        s.zorperiods = s.nperiods;
    }

    // Shows a page over the stand-ins of the flow; the table page's note is closed with OK.
    Page *open(const QString &name)
    {
        ModalAnswerer answers;
        if (name == u"frmftable")
            answers.expect(QStringLiteral("frmfunt"),
                           ModalAnswerer::clickOn(QStringLiteral("cmdnoteok")));
        Page *page = app->pages.show(name);
        EXPECT_TRUE(settle());
        EXPECT_TRUE(answers.done());
        return page;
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

    // Chooses an entry from a box's list with the mouse, as the user does.
    void choose(const QString &page, const QString &box, const QString &entry)
    {
        auto *combo = control<QComboBox>(page, box);
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
        const int at = combo->findText(entry, Qt::MatchExactly);
        ASSERT_GE(at, 0) << entry.toStdString();
        combo->showPopup();
        ASSERT_TRUE(settle([&] { return combo->view()->isVisible(); }));
        QAbstractItemView *view = combo->view();
        const QRect item = view->visualRect(view->model()->index(at, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        EXPECT_TRUE(settle());
    }

    // Types a text into a box (replacing its text) and leaves it for `next`.
    void typeAndLeave(const QString &page, const QString &box, const QString &typed,
                      const QString &next)
    {
        auto *combo = control<QComboBox>(page, box);
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
        EXPECT_TRUE(settle());
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), typed);
        QTest::mouseClick(control<QComboBox>(page, next)->lineEdit(), Qt::LeftButton);
        EXPECT_TRUE(settle());
    }

    void click(const QString &page, const QString &name)
    {
        QWidget *w = control(page, name);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        EXPECT_TRUE(settle());
        TestApp::flushDeletes();
    }

    // The report row as the report reads it.
    ReportRecord reportRow() { return app->db.report().read_record(QStringLiteral("brannix")); }

    // Saves a picture of a page when ORMELL_SHOT_DIR names a folder.
    void shoot(const QString &page, const QString &file) const
    {
        const QString dir = qEnvironmentVariable("ORMELL_SHOT_DIR");
        if (dir.isEmpty()) return;
        EXPECT_TRUE(settle());
        app->pages.page(page)->grab().save(QDir(dir).filePath(file));
    }

    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<TestApp> app;
    std::map<QString, int> loads;
};
