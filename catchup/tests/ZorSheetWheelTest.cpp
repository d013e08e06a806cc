#include "catchup/tests/CatchupFixture.h"
#include "testsupport/WheelTurn.h"

namespace
{

const QString kPage = QStringLiteral("frmzorsheet");
const QString kRetireThisYear = QStringLiteral(
    "As per IRS regulations, you may not contribute to ZOR in the same year that you retire.");

// The schedule entry page of a first election this year, today 15 June 2011, with 10,000
// allowed: its retirement list runs from 2011 and shows 2035 (age 65).
class ZorSheetWheel : public CatchupFixture
{
  protected:
    ZorSheetWheel() : CatchupFixture(QDate(2011, 6, 15)) {}

    void SetUp() override
    {
        CatchupFixture::SetUp();
        if (HasFatalFailure()) return;
        SharedState &s = app->state;
        s.zortotal = 10000;
        s.zorstartyr = 2011;
        s.zorstatus = 0;
        open(kPage);
    }

    // Turns the wheel over the page's control of that name and lets what it set off run.
    void turn(const QString &name, int notches)
    {
        ASSERT_TRUE(wheel::turn(control(name), notches));
        EXPECT_TRUE(settle());
    }
};

TEST_F(ZorSheetWheel, ListsWithoutTheFocusTakeNoWheel)
{
    focus(QStringLiteral("txtzortotal"));
    app->messages.clear();
    const SharedState &s = app->state;
    const QDate firstDate = s.zorstartdate;
    const int count = s.zorcount;
    for (const char *list : {"cmbretire", "cmbzorstart", "cmbpayperiod"}) {
        const QString name = QString::fromLatin1(list);
        const QString shown = text(name);
        for (int notches : {1, -1}) {
            SCOPED_TRACE(testing::Message() << list << " " << notches);
            turn(name, notches);
            EXPECT_EQ(text(name), shown);
            EXPECT_EQ(focused(), QStringLiteral("txtzortotal"));
            EXPECT_EQ(QApplication::focusWidget(), control(QStringLiteral("txtzortotal")));
            EXPECT_TRUE(app->messages.all.isEmpty()) << app->messages.all.join('|').toStdString();
        }
    }
    EXPECT_EQ(text(QStringLiteral("age")), QStringLiteral("65"));
    EXPECT_EQ(s.retireage, 65);
    EXPECT_EQ(s.zorstartdate, firstDate);
    EXPECT_EQ(s.zorcount, count);
}

// With the focus the wheel picks as before, and the year picked goes through the list's rule:
// an earlier year is taken, this year is refused with its one message.
TEST_F(ZorSheetWheel, TheRetirementListWithTheFocusStepsAndRunsItsRule)
{
    focus(QStringLiteral("cmbretire"));
    app->messages.clear();
    turn(QStringLiteral("cmbretire"), 1);
    EXPECT_EQ(text(QStringLiteral("cmbretire")), QStringLiteral("2034"));
    EXPECT_EQ(text(QStringLiteral("age")), QStringLiteral("64"));
    EXPECT_EQ(app->state.retireage, 64);
    EXPECT_EQ(focused(), QStringLiteral("cmbretire"));
    EXPECT_TRUE(app->messages.all.isEmpty()) << app->messages.all.join('|').toStdString();

    choose(QStringLiteral("cmbretire"), QStringLiteral("2012"));
    turn(QStringLiteral("cmbretire"), 1);
    EXPECT_EQ(text(QStringLiteral("cmbretire")), QStringLiteral("2011"));
    EXPECT_EQ(app->messages.errors, QStringList{kRetireThisYear});
    EXPECT_FALSE(control(QStringLiteral("cmbzorstart"))->isVisible());
    EXPECT_FALSE(control(QStringLiteral("Cmdnewnext"))->isEnabled());
    EXPECT_EQ(focused(), QStringLiteral("cmbretire"));
}

// A refused total holds the focus: the wheel over the retirement list, one notch from this
// year, moves neither the focus nor the year, and tells nothing; the click into the list that
// is refused tells the total's fault once, and the wheel after it adds nothing.
TEST_F(ZorSheetWheel, ARefusedTotalHoldingTheFocusKeepsTheYearThroughTheWheel)
{
    focus(QStringLiteral("cmbretire"));
    choose(QStringLiteral("cmbretire"), QStringLiteral("2012"));
    type(QStringLiteral("txtzortotal"), QStringLiteral("0"));
    app->messages.clear();

    turn(QStringLiteral("cmbretire"), 1);
    EXPECT_EQ(text(QStringLiteral("cmbretire")), QStringLiteral("2012"));
    EXPECT_EQ(focused(), QStringLiteral("txtzortotal"));
    EXPECT_EQ(text(QStringLiteral("txtzortotal")), QStringLiteral("0"));
    EXPECT_TRUE(app->messages.all.isEmpty()) << app->messages.all.join('|').toStdString();

    focus(QStringLiteral("cmbretire"));
    ASSERT_EQ(focused(), QStringLiteral("txtzortotal")) << "the total refuses to be left";
    EXPECT_EQ(app->messages.all.size(), 1) << app->messages.all.join('|').toStdString();
    turn(QStringLiteral("cmbretire"), 1);
    EXPECT_EQ(text(QStringLiteral("cmbretire")), QStringLiteral("2012"));
    EXPECT_EQ(focused(), QStringLiteral("txtzortotal"));
    EXPECT_EQ(app->messages.all.size(), 1) << app->messages.all.join('|').toStdString();
    EXPECT_EQ(app->state.retireage, 42);
}

} // namespace
