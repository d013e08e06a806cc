// Times, in one run of the real program, what a user waits for between a click and the
// painted result:
//   - balance page Next -> rates page painted (a plain page switch, for scale);
//   - rates page Next -> the note over the future value table painted;
//   - the table page's Print -> its print preview painted, beside a bare print preview of one
//     page of text made in the same run, and their ratio.
// A time runs from just before the click to the end of the first paint of the window or page
// it waits for (the paint event of that widget, then the event loop back). Each is repeated;
// the first of a run and the median of the rest are printed, with the machine's load. Run a
// release build; the platform is the environment's (offscreen when none is named).
//
// The first print preview of a run pays for setting up Qt's printing and preview (plugins,
// fonts, the preview's widgets), whichever preview comes first. So the first of a run is set
// beside the first of another run: with --bare-first a bare preview is made just before the
// program's first Print, at the same point of the walk, and its time is printed; compare it
// with the program's first of a run made without the flag.

#include "app/Program.h"
#include "bench/SelfRun.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/Settle.h"
#include "ui/Controls.h"
#include "ui/Page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

const QDate kToday(2011, 6, 15);
constexpr int kRepeats = 9;
// The line of the run with --bare-first that the first run reads its time from.
constexpr const char *kBareFirst = "bare preview, the first of the run";

using Match = std::function<bool(QObject *)>;

// Waits for the first paint of a widget `match` accepts; once that paint is done, notes the
// time since start() and runs `then` (which closes what was waited for).
class PaintWatch : public QObject
{
  public:
    PaintWatch(Match match, std::function<void(QWidget *)> then)
        : m_match(std::move(match)), m_then(std::move(then))
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    void start() { m_clock.start(); }
    double ms() const { return m_ms; }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_ms < 0 && !m_seen && m_match(object)) {
            m_seen = true;
            QWidget *widget = static_cast<QWidget *>(object);
            QTimer::singleShot(0, this, [this, widget] {
                m_ms = double(m_clock.nsecsElapsed()) / 1e6;
                m_then(widget);
            });
        }
        return false;
    }

  private:
    Match m_match;
    std::function<void(QWidget *)> m_then;
    QElapsedTimer m_clock;
    bool m_seen = false;
    double m_ms = -1;
};

Match named(const QString &name)
{
    return [name](QObject *o) { return o->isWidgetType() && o->objectName() == name; };
}

Match previewDialog()
{
    return [](QObject *o) { return qobject_cast<QPrintPreviewDialog *>(o) != nullptr; };
}

void closeDialog(QWidget *w)
{
    if (auto *d = qobject_cast<QDialog *>(w->window())) d->reject();
}

struct Series {
    const char *what;
    std::vector<double> ms;
    void print() const
    {
        if (ms.empty()) {
            std::printf("  %-44s (not measured)\n", what);
            return;
        }
        std::printf("  %-44s first %6.1f ms, then median %6.1f ms (%zu runs)\n", what, ms.front(),
                    median(), ms.size() - 1);
    }
    // The median of the runs after the first (the first alone when there is one).
    double median() const
    {
        std::vector<double> rest(ms.begin() + (ms.size() > 1 ? 1 : 0), ms.end());
        std::sort(rest.begin(), rest.end());
        return rest.empty() ? 0 : rest[rest.size() / 2];
    }
};

class Walk
{
  public:
    explicit Walk(Program &p) : program(p) {}

    QString top() const
    {
        Page *page = program.pages.top();
        return page ? page->objectName() : QString();
    }
    QWidget *control(const QString &name, int index = -1) const
    {
        return need<QWidget>(program.pages.top(), name, index);
    }
    void click(QWidget *w)
    {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier,
                          qobject_cast<QAbstractButton *>(w) && w->width() > 40
                              ? QPoint(8, w->height() / 2)
                              : w->rect().center());
    }
    bool clickAndSettle(const QString &name, int index = -1,
                        const std::function<bool()> &until = {})
    {
        click(control(name, index));
        return settle(until, 30000);
    }

    // Splash, menu, entry page with its dialogs, balance page: the rates page on top.
    bool toRates()
    {
        Page *splash = program.pages.page(QStringLiteral("frmormell"));
        if (!splash) return false;
        const auto typeAndClick = &ModalAnswerer::typeAndClick;
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(30, 30));
        if (!settle([&] { return top() == u"frmnewmn"; })) return false;

        {
            ModalAnswerer ans;
            ans.failOnProblems = false;
            ans.expect(QStringLiteral("frmSalary"),
                       typeAndClick(QStringLiteral("txtIncome"), QStringLiteral("52000"),
                                    QStringLiteral("cmdsalok")))
                .expect(QStringLiteral("frmPopPerc"), percent(QStringLiteral("0")))
                .expect(QStringLiteral("FrmPopAmt"),
                        typeAndClick(QStringLiteral("txtpopamt"), QStringLiteral("100"),
                                     QStringLiteral("cmdpopok")))
                .expect(QStringLiteral("frmselPlan"),
                        [](QDialog *d) {
                            for (int box : {0, 2, 4})
                                ModalAnswerer::click(d, QStringLiteral("chkplan_%1").arg(box));
                            ModalAnswerer::click(d, QStringLiteral("cmdok"));
                        })
                .expect(QStringLiteral("frmPopPerc"), percent(QStringLiteral("5")))
                .expect(QStringLiteral("frmPopPerc"), percent(QStringLiteral("3")))
                .expect(QStringLiteral("frmPopPerc"), percent(QStringLiteral("4")));
            click(need<QWidget>(program.pages.page(QStringLiteral("frmnewmn")),
                                QStringLiteral("lblnet"), 3));
            if (!settle([&] { return ans.done() && top() == u"frmfuture"; }, 30000))
                return fail(ans);
        }

        ModalAnswerer birth;
        birth.failOnProblems = false;
        birth.expect(QStringLiteral("frmbirthdate"),
                     typeAndClick(QStringLiteral("mskbirth"), QStringLiteral("05101950"),
                                  QStringLiteral("cmdOk")));
        if (!clickAndSettle(QStringLiteral("Cmdnewwork"), -1,
                            [&] { return birth.done() && top() == u"frmnow"; }))
            return fail(birth);
        click(control(QStringLiteral("txtcuramt")));
        settle();
        auto *edit = qobject_cast<QLineEdit *>(control(QStringLiteral("txtcuramt")));
        if (!edit) return false;
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("10000"));
        click(control(QStringLiteral("txtvelamt")));
        settle();
        return true;
    }

    static ModalAnswerer::Action percent(const QString &v)
    {
        return ModalAnswerer::typeAndClick(QStringLiteral("cmbpopperc"), v,
                                           QStringLiteral("cmdperc"));
    }

    bool fail(const ModalAnswerer &ans) const
    {
        std::fprintf(stderr, "the walk stopped on %s: %s (seen %s, %d left, modal %s)\n",
                     qPrintable(top()), qPrintable(ans.problems.join(u"; ")),
                     qPrintable(ans.seen.join(u",")), ans.remaining(),
                     QApplication::activeModalWidget()
                         ? qPrintable(QApplication::activeModalWidget()->objectName())
                         : "none");
        return false;
    }

    Program &program;
};

// A bare print preview of one page of text, from its making to its first paint.
double barePreview()
{
    PaintWatch watch(previewDialog(), closeDialog);
    watch.start();
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer);
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [](QPrinter *target) {
            QPainter painter(target);
            painter.drawText(QRect(0, 0, 4000, 1000), QStringLiteral("One page of text"));
        });
    preview.exec();
    return watch.ms();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Times are printed, and read back from the second run, with a period as the decimal point
    // whatever the user's locale (QApplication takes the environment's).
    std::setlocale(LC_NUMERIC, "C");

    bool bareFirst = false;
    for (int i = 1; i < argc; ++i)
        bareFirst = bareFirst || QByteArray(argv[i]) == "--bare-first";

    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("brannix.db"));
    if (!QFile::copy(QStringLiteral(ORMELL_BIN_DIR "/brannix.db"), database)) {
        std::fprintf(stderr, "no sample database: build the target ormell_db first\n");
        return 1;
    }
    QFile(database).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Program program(database, QStringLiteral(ORMELL_SOURCE_DIR "/app/help/ormell-help.html"),
                    std::make_unique<FixedClock>(kToday));
    if (!program.start()) return 1;
    program.frame.activateWindow();
    if (!QTest::qWaitForWindowActive(&program.frame))
        std::fprintf(stderr, "the frame never became active\n");

    Walk walk(program);
    if (!walk.toRates()) return 1;
    if (!walk.clickAndSettle(QStringLiteral("Cmdnewnext"), -1,
                             [&] { return walk.top() == u"frmrate"; }))
        return 1;

    Series toRates{"balance page Next -> rates page", {}};
    Series toNote{"rates page Next -> note over the table", {}};
    Series print{"table page Print -> preview", {}};
    Series bare{"bare preview of one page of text", {}};

    walk.clickAndSettle(QStringLiteral("chkrate"), 1);
    walk.clickAndSettle(QStringLiteral("chkrate"), 3);
    // The page switches first, then the previews: a preview closes and opens the file again,
    // which the page switches should not pay for.
    for (int run = 0; run < kRepeats; ++run) {
        // Rates -> note over the table; the note closed.
        {
            PaintWatch watch(named(QStringLiteral("frmfunt")), closeDialog);
            QWidget *next = walk.control(QStringLiteral("Cmdnewnext"));
            watch.start();
            walk.click(next);
            if (!settle([&] { return walk.top() == u"frmftable"; }, 10000)) return 1;
            toNote.ms.push_back(watch.ms());
        }
        if (run == kRepeats - 1) break; // the table page stays for the previews
        // Back: table -> rates -> balance page, then Next to the rates page.
        if (!walk.clickAndSettle(QStringLiteral("Cmdnewprev"), -1,
                                 [&] { return walk.top() == u"frmrate"; }) ||
            !walk.clickAndSettle(QStringLiteral("Cmdnewprev"), -1,
                                 [&] { return walk.top() == u"frmnow"; }))
            return 1;
        {
            PaintWatch watch(named(QStringLiteral("frmrate")), [](QWidget *) {});
            QWidget *next = walk.control(QStringLiteral("Cmdnewnext"));
            watch.start();
            walk.click(next);
            if (!settle([&] { return walk.top() == u"frmrate"; }, 10000)) return 1;
            toRates.ms.push_back(watch.ms());
        }
        walk.clickAndSettle(QStringLiteral("chkrate"), 1);
        walk.clickAndSettle(QStringLiteral("chkrate"), 3);
    }
    // A bare preview as the first of the run, where the program's first would come.
    const double bareFirstMs = bareFirst ? barePreview() : -1;
    // Print -> preview, and a bare preview beside it, in turn.
    for (int run = 0; run < kRepeats; ++run) {
        PaintWatch watch(previewDialog(), closeDialog);
        QWidget *printer = walk.control(QStringLiteral("Cmdprinter"));
        watch.start();
        walk.click(printer);
        settle();
        print.ms.push_back(watch.ms());
        bare.ms.push_back(barePreview());
    }

    std::printf("Page timings (platform %s, %s):\n", qPrintable(QApplication::platformName()),
                qPrintable(machineLoad()));
    for (const Series *s : {&toRates, &toNote, &print, &bare})
        s->print();
    if (bareFirst)
        std::printf("  %-44s first %6.1f ms (before the program's first preview)\n", kBareFirst,
                    bareFirstMs);
    if (bareFirst) return 0;
    // The first of a run beside a bare preview's first of a run of its own.
    const SelfRun other = runSelf({QStringLiteral("--bare-first")}, 120000);
    const double otherBareFirst = other.figures(kBareFirst).value(0, -1);
    if (otherBareFirst > 0)
        std::printf("  %-44s first %6.1f ms (another run, at the same point)\n", kBareFirst,
                    otherBareFirst);
    else
        std::printf(
            "  the run with --bare-first gave no time (%s)\n",
            qPrintable(other.failure.isEmpty() ? QStringLiteral("no such line") : other.failure));
    if (bare.median() > 0 && otherBareFirst > 0)
        std::printf("  preview / bare preview: first %.2fx, then %.2fx\n",
                    print.ms.front() / otherBareFirst, print.median() / bare.median());
    return 0;
}
