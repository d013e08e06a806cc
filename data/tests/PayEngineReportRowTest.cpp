/*
 * Runs calc_paycheck on the worked paycheck example against a TestDatabase opened into a
 * SharedState, first plainly and then with the catch-up column, and checks both the tax figures
 * left in the state and the CurrentReport row read back through db.report(). The second run must
 * add its catch-up fields while the first run's fields stay.
 */
#include "data/Database.h"
#include "data/tests/TestDatabase.h"
#include "engine/NetPay.h"
#include "engine/SharedState.h"
#include "testsupport/RecordingMessages.h"

// The pay engine on the worked paycheck example, reading the tax tables of a real file and
// writing its report row there.
TEST(PayEngineWithDatabase, WorkedExampleReachesTheReportRow)
{
    TestDatabase file;
    Database db(file.path());
    SharedState state;
    db.open_db(state);
    // Collects what the engine would show; the plain run must leave it empty.
    RecordingMessages messages;

    // The worked example: 52000 over 26 periods, single, one exemption each for federal, state and
    // city.
    state.annsalary = 52000;
    state.nperiods = 26;
    state.commute = 100;
    state.health = 50;
    state.other = 20;
    state.velrate = 5;
    state.velrate1 = 10;
    state.filestatus = "S";
    state.nfedexempt = state.nstexempt = state.ncityexempt = 1;
    state.pensys = 0;
    state.set_ficanote();

    // The plain run (false) fills the old and new columns; 317.65 and 295.80 are per-period sums
    // of FED, QV and QVL taxes.
    calc_paycheck(state, messages, db.ref(), db.report(), false);
    EXPECT_TRUE(messages.all.isEmpty()) << messages.all.join(" | ").toStdString();
    EXPECT_NEAR(state.oldtax, 317.65, 1e-9);
    EXPECT_NEAR(state.newtax, 295.80, 1e-9);

    // Read back from the file, so the check covers what the engine wrote there, not only what it
    // left in state.
    ReportRecord row = db.report().read_record("CurrentReport");
    EXPECT_NEAR(row.value("oldtax").toDouble(), 317.65, 1e-9);
    EXPECT_NEAR(row.value("newtax").toDouble(), 295.80, 1e-9);
    EXPECT_NEAR(row.value("oldnet").toDouble(), 1312.825, 1e-9);
    EXPECT_NEAR(row.value("newnet").toDouble(), 1317.375, 1e-9);
    EXPECT_NEAR(row.value("velamt1").toDouble(), 190, 1e-9);
    EXPECT_EQ(row.value("taxyear").toInt(), 2011);
    EXPECT_EQ(row.text("paycycle"), "Biweekly");
    EXPECT_EQ(row.text("ficanote"), "*");
    EXPECT_EQ(row.text("ficadnote"), "*");
    EXPECT_EQ(row.text("note"), state.ficamsg);

    // A catch-up amount of 100 per period, then the catch-up run; zoramt must come back as that
    // 100.
    state.zorperamt = 100;
    calc_paycheck(state, messages, db.ref(), db.report(), true);
    row = db.report().read_record("CurrentReport");
    EXPECT_NEAR(row.value("zoramt").toDouble(), 100, 1e-9);
    EXPECT_NEAR(row.value("newtax1").toDouble(), 272.80, 1e-9);
    EXPECT_NEAR(row.value("newnet1").toDouble(), 1240.375, 1e-9);
    EXPECT_NEAR(row.value("newgross1").toDouble(), 1560, 1e-9);
    // The plain run's fields stay.
    EXPECT_NEAR(row.value("newtax").toDouble(), 295.80, 1e-9);
}
