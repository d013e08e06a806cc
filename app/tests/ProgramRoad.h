#pragma once

#include "app/Program.h"
#include "app/tests/AppTestFiles.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/Settle.h"
#include "ui/Controls.h"
#include "ui/Page.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// What the tests that walk the real program share: the program started on a database file with
// a fixed date and taken past its splash to the menu, and the dialogs of the worked paystub.
namespace program_road
{

using Action = ModalAnswerer::Action;

inline Action percent(const QString &v)
{
    return ModalAnswerer::typeAndClick(QStringLiteral("cmbpopperc"), v, QStringLiteral("cmdperc"));
}

inline Action amount(const QString &v)
{
    return ModalAnswerer::typeAndClick(QStringLiteral("txtpopamt"), v, QStringLiteral("cmdpopok"));
}

inline QString top(const Program &program)
{
    Page *p = program.pages.top();
    return p ? p->objectName() : QString();
}

// Starts the program as a user does and clicks the splash away; the menu is on top after it.
// Call through ASSERT_NO_FATAL_FAILURE.
inline void start(std::unique_ptr<Program> &program, const QString &database, QDate today)
{
    program = std::make_unique<Program>(database, AppTestFiles::help(),
                                        std::make_unique<FixedClock>(today));
    ASSERT_TRUE(program->start());
    program->frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program->frame));
    Page *splash = program->pages.page(QStringLiteral("frmormell"));
    ASSERT_NE(splash, nullptr);
    QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(30, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return top(*program) == u"frmnewmn"; }));
}

// Ends the program and lets the windows it leaves go.
inline void stop(std::unique_ptr<Program> &program)
{
    program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The worked paystub's dialogs: 52,000 a year biweekly, single with one exemption each, no
// pension, commuter 100, health insurance 50, the other deductions `other`, the 457 plan at 5 %
// now and 10 % desired.
inline void expect_worked_paystub(ModalAnswerer &ans, const QString &other)
{
    ans.expect(QStringLiteral("frmSalary"),
               ModalAnswerer::typeAndClick(QStringLiteral("txtIncome"), QStringLiteral("52000"),
                                           QStringLiteral("cmdsalok")))
        .expect(QStringLiteral("frmtaxstatus"),
                [](QDialog *d) {
                    for (int i = 0; i < 3; ++i)
                        ModalAnswerer::typeInto(d, QStringLiteral("cmbexempt_%1").arg(i),
                                                QStringLiteral("1"));
                    ModalAnswerer::click(d, QStringLiteral("cmdmarok"));
                })
        .expect(QStringLiteral("frmPopPerc"), percent(QStringLiteral("0")))
        .expect(QStringLiteral("FrmPopAmt"), amount(QStringLiteral("100")))
        .expect(QStringLiteral("FrmPopAmt"), amount(QStringLiteral("50")))
        .expect(QStringLiteral("FrmPopAmt"), amount(QString()))
        .expect(QStringLiteral("FrmPopAmt"), amount(QString()))
        .expect(QStringLiteral("FrmPopAmt"), amount(other))
        .expect(QStringLiteral("frmselPlan"),
                [](QDialog *d) {
                    ModalAnswerer::click(d, QStringLiteral("chkplan_0"));
                    ModalAnswerer::click(d, QStringLiteral("cmdok"));
                })
        .expect(QStringLiteral("frmPopPerc"), percent(QStringLiteral("5")))
        .expect(QStringLiteral("frmPopPerc"), percent(QStringLiteral("10")));
}

// From the menu, the paycheck option with the worked paystub's dialogs answered: the entry page,
// filled in.
inline void enter_worked_paystub(Program &program, const QString &other)
{
    ModalAnswerer ans;
    expect_worked_paystub(ans, other);
    QTest::mouseClick(
        need<QWidget>(program.pages.page(QStringLiteral("frmnewmn")), QStringLiteral("lblnet"), 2),
        Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_TRUE(settle([&] { return ans.done(); }, 30000))
        << ans.problems.join(u'\n').toStdString();
}

// Next on the filled entry page, answered as the worked example is (the pension question, the
// note): the comparison worksheet is on top.
inline void next_to_worksheet(Program &program)
{
    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmerror1"), ModalAnswerer::clickOn(QStringLiteral("cmdyesno_1")))
        .expect(QStringLiteral("frmnewnt"), ModalAnswerer::clickOn(QStringLiteral("cmdnoteok")));
    QTest::mouseClick(
        need<QWidget>(program.pages.page(QStringLiteral("frmcur")), QStringLiteral("Cmdnewwork")),
        Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(settle([&] { return ans.done() && top(program) == u"frmcursheet"; }, 20000))
        << ans.problems.join(u'\n').toStdString();
}

// A click of the user on a control of the top page (a check box inside its box), then the
// focus handling at rest.
inline void click(Program &program, const QString &name, int index = -1)
{
    QWidget *w = need<QWidget>(program.pages.top(), name, index);
    QTest::mouseClick(w, Qt::LeftButton, {},
                      qobject_cast<QAbstractButton *>(w) && w->width() > 40
                          ? QPoint(8, w->height() / 2)
                          : w->rect().center());
    EXPECT_TRUE(settle());
}

// An entry of a list of the top page chosen with the mouse.
inline void choose(Program &program, const QString &name, const QString &item)
{
    auto *combo = need<QComboBox>(program.pages.top(), name);
    const int i = combo->findText(item, Qt::MatchExactly);
    if (i < 0) {
        QStringList offered;
        for (int k = 0; k < combo->count(); ++k)
            offered << combo->itemText(k);
        FAIL() << item.toStdString() << " is not offered in " << name.toStdString() << ": "
               << offered.join(u'|').toStdString();
    }
    combo->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(settle());
    combo->setCurrentIndex(i);
    emit combo->activated(i);
    ASSERT_TRUE(settle());
}

// The focus given to a box of the top page as the user gives it: a click in a box, Tab into a
// list that cannot be typed in.
inline void focus(Program &program, const QString &name)
{
    QWidget *w = need<QWidget>(program.pages.top(), name);
    auto *combo = qobject_cast<QComboBox *>(w);
    if (combo && !combo->isEditable())
        w->setFocus(Qt::TabFocusReason);
    else
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
    EXPECT_TRUE(settle());
}

// Types into a box of the top page as a user who selects what is there first.
inline void type(Program &program, const QString &name, const QString &typed)
{
    focus(program, name);
    QWidget *w = need<QWidget>(program.pages.top(), name);
    auto *combo = qobject_cast<QComboBox *>(w);
    QLineEdit *edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(w);
    ASSERT_TRUE(edit) << name.toStdString();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    EXPECT_TRUE(settle());
}

// An option of the menu with the dialogs `ans` expects answered, until `page` is on top.
inline void menu_option(Program &program, ModalAnswerer &ans, int option, const QString &page)
{
    ASSERT_EQ(top(program), QStringLiteral("frmnewmn"));
    QTest::mouseClick(need<QWidget>(program.pages.page(QStringLiteral("frmnewmn")),
                                    QStringLiteral("lblnet"), option),
                      Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_TRUE(settle([&] { return ans.done() && top(program) == page; }, 30000))
        << ans.problems.join(u'\n').toStdString();
}

// The catch-up road from the menu: the salary dialog answered with 65,000 a year; the
// eligibility page is on top.
inline void catchup_eligibility(Program &program)
{
    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmSalary"),
               ModalAnswerer::typeAndClick(QStringLiteral("txtIncome"), QStringLiteral("65000"),
                                           QStringLiteral("cmdsalok")));
    menu_option(program, ans, 4, QStringLiteral("frmzor"));
}

// On the eligibility page: managerial, born 2 March 1951, after 1976, in the pension system,
// 25 years of service, Next; the page of earlier years is on top.
inline void catchup_earlier_years(Program &program)
{
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmbirthdate"),
                   ModalAnswerer::typeAndClick(QStringLiteral("mskbirth"),
                                               QStringLiteral("03021951"),
                                               QStringLiteral("cmdOk")));
        click(program, QStringLiteral("chkclass"), 1);
        ASSERT_TRUE(settle([&] { return ans.done(); })) << ans.problems.join(u'\n').toStdString();
    }
    {
        ModalAnswerer ans;
        ans.expect(QStringLiteral("frmerror1"),
                   ModalAnswerer::clickOn(QStringLiteral("cmdyesno_0")));
        click(program, QStringLiteral("chkstart"), 1);
        ASSERT_TRUE(settle([&] { return ans.done(); })) << ans.problems.join(u'\n').toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(choose(program, QStringLiteral("cmbservice"), QStringLiteral("25")));
    click(program, QStringLiteral("Cmdnewnext"), 1);
    ASSERT_TRUE(settle([&] { return top(program) == u"frmzorcontr"; }));
}

// On the page of earlier years: 2010 with a salary of 50,000 and 2,500 contributed, saved.
inline void catchup_enter_2010(Program &program)
{
    click(program, QStringLiteral("cmbcatchyr"));
    ASSERT_NO_FATAL_FAILURE(choose(program, QStringLiteral("cmbcatchyr"), QStringLiteral("2010")));
    ASSERT_NO_FATAL_FAILURE(type(program, QStringLiteral("txtsalary"), QStringLiteral("50000")));
    ASSERT_NO_FATAL_FAILURE(type(program, QStringLiteral("txtcontr"), QStringLiteral("2500")));
    click(program, QStringLiteral("Cmdsave"));
    ASSERT_DOUBLE_EQ(program.state.zortotal, 14000);
}

// Next from the page on top until `page` is.
inline void next_to(Program &program, const QString &page,
                    const QString &next = QStringLiteral("Cmdnewnext"))
{
    click(program, next);
    ASSERT_TRUE(settle([&] { return top(program) == page; }))
        << "on " << top(program).toStdString();
}

// The projection road from the menu with the salary dialog answered by `salary`, then a
// commuter deduction of 100 and the 457 plan at 5 %; the projection's entry page is on top.
inline void projection_entry_salary(Program &program, const Action &salary)
{
    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmSalary"), salary)
        .expect(QStringLiteral("frmPopPerc"), percent(QStringLiteral("0")))
        .expect(QStringLiteral("FrmPopAmt"), amount(QStringLiteral("100")))
        .expect(QStringLiteral("frmselPlan"),
                [](QDialog *d) {
                    ModalAnswerer::click(d, QStringLiteral("chkplan_0"));
                    ModalAnswerer::click(d, QStringLiteral("cmdok"));
                })
        .expect(QStringLiteral("frmPopPerc"), percent(QStringLiteral("5")));
    menu_option(program, ans, 3, QStringLiteral("frmfuture"));
}

// The projection road for a person entered for the first time: 52,000 a year.
inline void projection_entry(Program &program)
{
    projection_entry_salary(program, ModalAnswerer::typeAndClick(QStringLiteral("txtIncome"),
                                                                 QStringLiteral("52000"),
                                                                 QStringLiteral("cmdsalok")));
}

// Next on the projection's entry page, the date of birth 10 May 1950 given: the balance page.
inline void projection_balance(Program &program)
{
    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmbirthdate"),
               ModalAnswerer::typeAndClick(QStringLiteral("mskbirth"), QStringLiteral("05101950"),
                                           QStringLiteral("cmdOk")));
    click(program, QStringLiteral("Cmdnewwork"));
    ASSERT_TRUE(settle([&] { return ans.done() && top(program) == u"frmnow"; }, 20000))
        << ans.problems.join(u'\n').toStdString();
}

// A balance of 10,000 typed on the balance page, Next: the rates page.
inline void projection_rates(Program &program)
{
    ASSERT_NO_FATAL_FAILURE(type(program, QStringLiteral("txtcuramt"), QStringLiteral("10000")));
    click(program, QStringLiteral("txtvelamt"));
    ASSERT_NO_FATAL_FAILURE(next_to(program, QStringLiteral("frmrate")));
}

// The first rate chosen on the rates page, Next, the note read: the table of future values.
inline void projection_table(Program &program)
{
    click(program, QStringLiteral("chkrate"), 1);
    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmfunt"), ModalAnswerer::clickOn(QStringLiteral("cmdnoteok")));
    click(program, QStringLiteral("Cmdnewnext"));
    ASSERT_TRUE(settle([&] { return ans.done() && top(program) == u"frmftable"; }, 30000))
        << ans.problems.join(u'\n').toStdString();
}

} // namespace program_road
