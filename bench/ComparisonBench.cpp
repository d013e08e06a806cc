// One whole paycheck comparison as the two worksheets run it: the plain worksheet's run (current
// and desired column, twelve tax lookups, the report row) and the catch-up worksheet's run. In
// the program each is a click of its own and writes its fields of the report row in one
// transaction.
//
// BM_ComparisonSampleDatabase works on a copy of the sample brannix.db that the build makes,
// so the timing includes the reference tables as the file gives them and the two report-row
// writes, each a real change of the row; BM_ComparisonInMemory works on in-memory tables and
// times the rules alone. The two between them split the difference: BM_ComparisonFileLookups
// takes the reference tables from the file and keeps the report row in memory,
// BM_ComparisonFileWrites the other way round. The file's writes leave the copy of the log into
// the file to idle time, as in the program; a benchmark is never idle, so only a full log is
// copied during a run.
//
// Every run of a benchmark is a process of its own (the program starts itself again for it,
// twelve rounds of the five in random order); at the end the program prints the medians per
// comparison, how many times the in-memory run the file's runs take, what one report-row write
// costs, and the floor of the file's writes. Run it in a release build.

#include "bench/SelfRun.h"
#include "data/Database.h"
#include "data/ReportRow.h"
#include "engine/Messages.h"
#include "engine/NetPay.h"
#include "engine/SharedState.h"
#include "engine/tests/FakeRefData.h"
#include "testsupport/RecordingMessages.h"
#include "testsupport/WorkedExample.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <random>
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

// What no comparison through the file can go below: its two report-row writes with nothing to
// write but one changed field each, through the same connection (the file checks, the lock, one
// transaction in the log).
void BM_ComparisonWriteFloor(benchmark::State &st)
{
    SharedState s = paystub();
    const auto sample = openSample(st, s);
    if (!sample) return;
    ReportStore &report = sample->db->report();
    const QString field = ReportRow::report_fields().constFirst();
    int run = 0;
    for (auto _ : st) {
        ++run;
        report.update_report({{field, 20 + (run % 1000) * 0.01}});
        report.update_report({{field, 100 + (run % 997) * 0.01}});
    }
}
BENCHMARK(BM_ComparisonWriteFloor)->Unit(benchmark::kMicrosecond);

void BM_ComparisonInMemory(benchmark::State &st)
{
    SharedState s = paystub();
    FakeRefData ref = FakeRefData::workedExample();
    MemoryReport report;
    runComparison(st, s, ref, report);
}
BENCHMARK(BM_ComparisonInMemory)->Unit(benchmark::kMicrosecond);

// The console report, and the real and CPU time of the runs.
class TimesReporter : public benchmark::ConsoleReporter
{
  public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                real.push_back(run.GetAdjustedRealTime());
                cpu.push_back(run.GetAdjustedCPUTime());
            }
    }
    std::vector<double> real;
    std::vector<double> cpu;
};

double median(std::vector<double> t)
{
    if (t.empty()) return 0;
    std::sort(t.begin(), t.end());
    const size_t n = t.size();
    return n % 2 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
}

const char *const kBenchmarks[] = {"BM_ComparisonInMemory", "BM_ComparisonSampleDatabase",
                                   "BM_ComparisonFileLookups", "BM_ComparisonFileWrites",
                                   "BM_ComparisonWriteFloor"};
constexpr int kRounds = 12;
constexpr int kRunTimeoutMs = 300000;
// The argument that makes the program run one benchmark alone and print its time, and the words
// before that time.
const QString kOne = QStringLiteral("--one=");
constexpr const char *kAlone = " alone: real";

// One benchmark, once, in this process alone; its real and CPU time per comparison (µs) are
// printed on a line of their own for the program that started this one.
int runOne(const std::string &name, std::vector<char *> args)
{
    std::string filter = "--benchmark_filter=^" + name + "$";
    std::string once = "--benchmark_repetitions=1";
    args.push_back(filter.data());
    args.push_back(once.data());
    int argc = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&argc, args.data());
    if (benchmark::ReportUnrecognizedArguments(argc, args.data())) return 1;
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.real.empty()) return 1; // the console report says why
    std::printf("%s%s %.3f us, CPU %.3f us\n", name.c_str(), kAlone, reporter.real.front(),
                reporter.cpu.front());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Times are printed, and read back from the runs alone, with a period as the decimal point
    // whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");

    QStringList passed; // the command line's own flags, given to every run alone
    std::vector<char *> args{argv[0]};
    std::string one;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(kOne)) {
            one = arg.mid(kOne.size()).toStdString();
        } else {
            passed.append(arg);
            args.push_back(argv[i]);
        }
    }
    if (!one.empty()) return runOne(one, args);

    // Each run of a benchmark is a process of its own: in one process the runs slow one another
    // (the in-memory run by about 40 % beside the file's), and the ratios would not be those of
    // the program. The rounds take the benchmarks in a new random order each, so that a machine
    // whose speed drifts (other work, frequency changes) slows them alike.
    std::printf("Engine benchmark: %d rounds, each benchmark alone in a process of its own "
                "(%s)\n",
                kRounds, qPrintable(machineLoad()));
    std::map<std::string, std::vector<double>> real;
    std::map<std::string, std::vector<double>> cpu;
    std::vector<std::string> order(std::begin(kBenchmarks), std::end(kBenchmarks));
    std::mt19937 random{std::random_device{}()};
    for (int round = 1; round <= kRounds; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        std::printf("  round %2d (%s):", round, qPrintable(machineLoad()));
        for (const std::string &name : order) {
            const SelfRun run =
                runSelf(passed + QStringList{kOne + QString::fromStdString(name)}, kRunTimeoutMs);
            const QList<double> times = run.figures(QByteArray(name.c_str()) + kAlone);
            if (times.size() != 2) {
                std::printf("\n");
                std::fprintf(stderr, "%s gave no time (%s):\n%s%s", name.c_str(),
                             qPrintable(run.failure.isEmpty() ? QStringLiteral("no time printed")
                                                              : run.failure),
                             run.output.constData(), run.errors.constData());
                return 1;
            }
            real[name].push_back(times[0]);
            cpu[name].push_back(times[1]);
        }
        for (const char *name : kBenchmarks)
            std::printf(" %s %.1f", name + std::strlen("BM_Comparison"), real[name].back());
        std::printf(" us\n");
        std::fflush(stdout);
    }

    const std::string memoryRun = kBenchmarks[0];
    const double memoryReal = median(real[memoryRun]);
    const double memoryCpu = median(cpu[memoryRun]);
    std::printf("\nMedians per comparison, %d runs each (%s):\n", kRounds,
                qPrintable(machineLoad()));
    std::printf("  %-30s %8s %8s   %s\n", "", "real us", "CPU us",
                "against the in-memory run: real   CPU");
    for (const char *name : kBenchmarks) {
        const double r = median(real[name]);
        const double c = median(cpu[name]);
        std::printf("  %-30s %8.2f %8.2f   %32.2fx %5.2fx\n", name, r, c, r / memoryReal,
                    c / memoryCpu);
    }
    // A comparison writes the report row twice (the plain run's fields, then the catch-up run's).
    std::printf("  one report-row write (file writes less in memory, halved): real %.2f us, CPU "
                "%.2f us\n",
                (median(real["BM_ComparisonFileWrites"]) - memoryReal) / 2,
                (median(cpu["BM_ComparisonFileWrites"]) - memoryCpu) / 2);
    // The floor: what the two writes of a comparison cost the file at the least, against what
    // the file may add to stay within twice the in-memory run.
    const double floorReal = median(real["BM_ComparisonWriteFloor"]);
    std::printf("  the file's floor: two one-field report-row writes take %.2f us, %.2fx the "
                "in-memory run; within 2x the file may add %.2f us to it\n",
                floorReal, floorReal / memoryReal, memoryReal);
    return 0;
}
