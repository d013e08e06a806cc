// One whole paycheck comparison as a worksheet runs it: the plain run (current and desired
// column, twelve tax lookups, the report row) followed by the catch-up run.
//
// BM_ComparisonSampleDatabase works on a copy of the sample brannix.db that the build makes,
// so the timing includes the reference tables as the file gives them and the two report-row
// writes, each a real change of the row; BM_ComparisonInMemory works on in-memory tables and
// times the rules alone. The two between them split the difference: BM_ComparisonFileLookups
// takes the reference tables from the file and keeps the report row in memory,
// BM_ComparisonFileWrites the other way round. At the end the program prints how many times
// the in-memory run the file's run takes (the medians of the repetitions); run it in a release
// build.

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

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

// A copy of the sample database, opened; null (and the benchmark skipped) when there is none.
struct SampleCopy {
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
};

std::unique_ptr<SampleCopy> openSample(benchmark::State &st, SharedState &s)
{
    auto copy = std::make_unique<SampleCopy>();
    const QString file = copy->dir.filePath(QStringLiteral("brannix.db"));
    if (!copy->dir.isValid() || !QFile::copy(QStringLiteral(ORMELL_BIN_DIR "/brannix.db"), file)) {
        st.SkipWithError("no sample database: build the target ormell_db first");
        return nullptr;
    }
    copy->db = std::make_unique<Database>(file);
    copy->db->open_db(s);
    return copy;
}

// The report row kept in memory, for the runs that time the file's lookups alone.
class MemoryReport : public ReportStore
{
  public:
    void update_report(const ReportFields &fields) override
    {
        for (const auto &[name, value] : fields)
            row[name] = value;
    }
    std::map<QString, QVariant> row;
};

void BM_ComparisonSampleDatabase(benchmark::State &st)
{
    SharedState s = paystub();
    const auto sample = openSample(st, s);
    if (!sample) return;
    runComparison(st, s, sample->db->ref(), sample->db->report());
}
BENCHMARK(BM_ComparisonSampleDatabase)->Unit(benchmark::kMicrosecond);

void BM_ComparisonFileLookups(benchmark::State &st)
{
    SharedState s = paystub();
    const auto sample = openSample(st, s);
    if (!sample) return;
    MemoryReport report;
    runComparison(st, s, sample->db->ref(), report);
}
BENCHMARK(BM_ComparisonFileLookups)->Unit(benchmark::kMicrosecond);

void BM_ComparisonFileWrites(benchmark::State &st)
{
    SharedState s = paystub();
    const auto sample = openSample(st, s);
    if (!sample) return;
    s = paystub();
    FakeRefData ref = FakeRefData::workedExample();
    runComparison(st, s, ref, sample->db->report());
}
BENCHMARK(BM_ComparisonFileWrites)->Unit(benchmark::kMicrosecond);

void BM_ComparisonInMemory(benchmark::State &st)
{
    SharedState s = paystub();
    FakeRefData ref = FakeRefData::workedExample();
    MemoryReport report;
    runComparison(st, s, ref, report);
}
BENCHMARK(BM_ComparisonInMemory)->Unit(benchmark::kMicrosecond);

// The console report, and the real and CPU time of every run kept by benchmark name
// (repetitions each), for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
  public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                real[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
                cpu[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
            }
    }

    static double median(const std::map<std::string, std::vector<double>> &times,
                         const std::string &name)
    {
        const auto it = times.find(name);
        if (it == times.end() || it->second.empty()) return 0;
        std::vector<double> t = it->second;
        std::sort(t.begin(), t.end());
        const size_t n = t.size();
        return n % 2 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
    }

    std::map<std::string, std::vector<double>> real;
    std::map<std::string, std::vector<double>> cpu;
};

} // namespace

int main(int argc, char **argv)
{
    // The runs of the four benchmarks are interleaved in random order, twelve of each, unless
    // the command line says otherwise: a machine whose speed drifts (other work, frequency
    // changes) then slows them alike, and the ratios below compare like with like.
    std::vector<char *> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=12";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {repetitions.data(), interleave.data()});
    int count = int(args.size());
    args.push_back(nullptr);
    argv = args.data();
    argc = count;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const std::string memoryRun = "BM_ComparisonInMemory";
    const double memoryReal = RatioReporter::median(reporter.real, memoryRun);
    const double memoryCpu = RatioReporter::median(reporter.cpu, memoryRun);
    if (memoryReal <= 0 || memoryCpu <= 0) return 0;
    std::printf("\nMedian time against the in-memory run (%zu runs each):   real    CPU\n",
                reporter.real[memoryRun].size());
    for (const char *name :
         {"BM_ComparisonSampleDatabase", "BM_ComparisonFileLookups", "BM_ComparisonFileWrites"}) {
        const double real = RatioReporter::median(reporter.real, name);
        const double cpu = RatioReporter::median(reporter.cpu, name);
        if (real > 0 && cpu > 0)
            std::printf("  %-52s %5.2fx %5.2fx\n", name, real / memoryReal, cpu / memoryCpu);
    }
    return 0;
}
