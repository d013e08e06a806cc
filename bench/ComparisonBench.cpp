// One whole paycheck comparison as a worksheet runs it: the plain run (current and desired
// column, twelve tax lookups, the report row) followed by the catch-up run.
//
// BM_ComparisonSampleDatabase works on a copy of the sample brannix.db that the build makes,
// so the timing includes the reference tables as the file gives them and the two report-row
// writes, each a real change of the row; BM_ComparisonInMemory works on in-memory tables and
// times the rules alone. Compare the two side by side in a release build.

#include "data/Database.h"
#include "engine/Messages.h"
#include "engine/NetPay.h"
#include "engine/SharedState.h"
#include "engine/tests/FakeRefData.h"
#include "testsupport/RecordingMessages.h"
#include "testsupport/WorkedExample.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

SharedState paystub()
{
    SharedState s = worked_example_paystub();
    s.rate401k = 3;
    s.rothrate1 = 2;
    s.sel401k = 1;
    s.selplan = QStringLiteral("11000");
    s.set_ficanote();
    return s;
}

void runComparison(benchmark::State &st, SharedState &s, RefData &ref, ReportStore &report)
{
    RecordingMessages msgs; // a comparison that shows anything is not the one meant to be timed
    int run = 0;
    for (auto _ : st) {
        // Every run changes the figures a little, so that every report-row write really
        // writes a changed row.
        ++run;
        s.other = 20 + (run % 1000) * 0.01;
        calc_paycheck(s, msgs, ref, report, false);
        s.zorperamt = 100 + (run % 997) * 0.01;
        calc_paycheck(s, msgs, ref, report, true);
        benchmark::DoNotOptimize(s.newnet);
    }
    if (!msgs.all.isEmpty()) st.SkipWithError("the comparison showed a message");
    st.counters["newnet"] = s.newnet;
}

void BM_ComparisonSampleDatabase(benchmark::State &st)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("brannix.db"));
    if (!dir.isValid() || !QFile::copy(QStringLiteral(ORMELL_BIN_DIR "/brannix.db"), copy)) {
        st.SkipWithError("no sample database: build the target ormell_db first");
        return;
    }
    SharedState s = paystub();
    Database db(copy);
    db.open_db(s);
    runComparison(st, s, db.ref(), db.report());
}
BENCHMARK(BM_ComparisonSampleDatabase)->Unit(benchmark::kMicrosecond);

void BM_ComparisonInMemory(benchmark::State &st)
{
    SharedState s = paystub();
    FakeRefData ref = FakeRefData::workedExample();
    runComparison(st, s, ref, ref);
    st.counters["reportWrites"] = double(ref.reportWrites.size());
}
BENCHMARK(BM_ComparisonInMemory)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
