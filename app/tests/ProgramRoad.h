#pragma once

#include "app/Program.h"
#include "app/tests/AppTestFiles.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/Settle.h"
#include "ui/Controls.h"
#include "ui/Page.h"

#include <QDate>
#include <QDialog>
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

} // namespace program_road
