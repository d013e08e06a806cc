#pragma once

#include "catchup/CatchupPages.h"
#include "data/tests/TestDatabase.h"
#include "engine/SharedState.h"
#include "testsupport/Settle.h"
#include "testsupport/TestApp.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"
#include "ui/Page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// A page that stands in for one of another flow (the eligibility page, the menu, the two
// comparison worksheets): it has only its name and counts its loads.
class CatchupStandIn : public Page
{
  public:
    CatchupStandIn(AppContext &ctx, const QString &name, int &loads)
        : Page(ctx, name), m_loads(loads)
    {
    }
    void load() override { ++m_loads; }

  private:
    int &m_loads;
};

// The catch-up pages after eligibility in a test frame, on a database of their own, with the
// eligibility page, the menu and the comparison worksheets as stand-ins. The participant:
// class "U", born 1 May 1970, 52,000 a year biweekly, reached from the main menu.
class CatchupFixture : public ::testing::Test
{
  protected:
    explicit CatchupFixture(QDate today = QDate(2006, 6, 15)) : m_today(today) {}

    void SetUp() override
    {
        database = std::make_unique<TestDatabase>();
        app = std::make_unique<TestApp>(database->path(), m_today);
        app->db.open_db(app->state);
        register_catchup_pages(app->pages, app->ctx);
        for (const char *name : {"frmzor", "frmnewmn", "frmcursheet", "frmdcursheet"}) {
            const QString n = QString::fromLatin1(name);
            app->pages.registerPage(
                n, [this, n] { return new CatchupStandIn(app->ctx, n, loads[n]); });
        }
        SharedState &s = app->state;
        s.nwhichnew = 0;
        s.empclass = QStringLiteral("U");
        s.birthdate = QDate(1970, 5, 1);
        s.annsalary = 52000;
        s.nperiods = 26;
        ASSERT_TRUE(app->show());
    }

    void TearDown() override
    {
        app.reset();
        database.reset();
    }

    // Shows the flow up to `page`, the eligibility stand-in below it, and lets it settle.
    Page *open(const QString &page)
    {
        app->pages.show(QStringLiteral("frmzor"));
        Page *p = app->pages.show(page);
        EXPECT_TRUE(settle());
        return p;
    }

    template <class T = QWidget> T *control(const QString &name, int index = -1) const
    {
        return need<T>(app->pages.top(), name, index);
    }

    QString text(const QString &name, int index = -1) const
    {
        return text_of(app->pages.top(), name, index);
    }

    // The focus in the program's sense on the top page.
    QString focused() const
    {
        FocusRouter *r = FocusRouter::forForm(app->pages.top());
        return r ? r->focusedName() : QString();
    }

    // Gives a control the focus as the user's click on it does (a list gets it as by Tab).
    void focus(const QString &name, int index = -1)
    {
        QWidget *w = control(name, index);
        if (qobject_cast<QComboBox *>(w) && !qobject_cast<QComboBox *>(w)->isEditable()) {
            w->setFocus(Qt::TabFocusReason);
        } else {
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(4, w->height() / 2));
        }
        EXPECT_TRUE(settle());
    }

    // Types into a box or editable list as a user who first selects what is there; the box
    // keeps the focus.
    void type(const QString &name, const QString &typed)
    {
        focus(name);
        QWidget *w = control(name);
        QLineEdit *edit = qobject_cast<QLineEdit *>(w);
        if (!edit)
            if (auto *combo = qobject_cast<QComboBox *>(w)) edit = combo->lineEdit();
        ASSERT_TRUE(edit) << name.toStdString();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        EXPECT_TRUE(settle());
    }

    // Tab to the next control, and let the focus handlers run.
    void tab()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(settle());
    }

    // Chooses an item of a list as the user does, by its text.
    void choose(const QString &name, const QString &item)
    {
        auto *combo = control<QComboBox>(name);
        const int i = combo->findText(item);
        ASSERT_GE(i, 0) << item.toStdString() << " is not offered in " << name.toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
        EXPECT_TRUE(settle());
    }

    void click(const QString &name, int index = -1)
    {
        QWidget *w = control(name, index);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier,
                          qobject_cast<QAbstractButton *>(w) && w->width() > 40
                              ? QPoint(8, w->height() / 2)
                              : w->rect().center());
        EXPECT_TRUE(settle());
        TestApp::flushDeletes();
    }

    QStringList items(const QString &name) const
    {
        auto *combo = control<QComboBox>(name);
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }

    // Where the database file is kept while it is away.
    QString keptPath() const { return database->path() + QStringLiteral(".kept"); }

    // Moves the database file away under the running program, as a user deleting it would.
    void takeFileAway() const
    {
        QFile::remove(keptPath());
        ASSERT_TRUE(QFile::rename(database->path(), keptPath()));
    }

    void putFileBack() const { ASSERT_TRUE(QFile::rename(keptPath(), database->path())); }

    // Exactly one message was shown: the handler boundary's for the deleted file, naming it and
    // saying that what was entered stays.
    void expectOneFileGoneMessage() const
    {
        ASSERT_EQ(app->messages.errors.size(), 1) << app->messages.errors.join('|').toStdString();
        const QString m = app->messages.errors[0];
        EXPECT_TRUE(
            m.startsWith(QStringLiteral("The database file %1 is gone").arg(database->path())))
            << m.toStdString();
        EXPECT_TRUE(m.endsWith(QStringLiteral("What you entered is still on the page.")))
            << m.toStdString();
    }

    // Saves a picture of the top page when ORMELL_SHOT_DIR names a folder.
    void shoot(const QString &file) const
    {
        const QString dir = qEnvironmentVariable("ORMELL_SHOT_DIR");
        if (dir.isEmpty()) return;
        app->pages.top()->grab().save(QDir(dir).filePath(file));
    }

    QDate m_today;
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<TestApp> app;
    std::map<QString, int> loads;
};
