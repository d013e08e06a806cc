#include "reports/ShowReport.h"
#include "reports/PreviewPresenter.h"
#include "reports/ReportCatalog.h"
#include "reports/ReportError.h"
#include "reports/ReportPrinter.h"
#include "reports/ScheduleReport.h"
#include "reports/tests/CapturePresenter.h"
#include "reports/tests/ModalCatcher.h"
#include "reports/tests/ReportTestDatabase.h"
#include "reports/tests/SmallDisk.h"
#include "ui/HandlerGuard.h"

#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace
{

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A page as show_report sees it: a window with a name.
std::unique_ptr<QWidget> page(const QString &name)
{
    auto w = std::make_unique<QWidget>();
    w->setObjectName(name);
    return w;
}

// The database is open and serves the pay engine: a comparison computes again and its report
// row reads back.
void expectDatabaseUsable(ReportTestDatabase &t, const char *where)
{
    ASSERT_TRUE(t.db->isOpen()) << where;
    EXPECT_EQ(t.state.maxlimit, t.state.maxamt) << where;
    EXPECT_EQ(t.state.maxamt, 16500) << where;
    t.state.velrate1 = 6;
    t.compute(false);
    EXPECT_NEAR(t.db->report().read_record(QStringLiteral("brannix")).value("velamt1").toDouble(),
                114, 1e-9)
        << where;
    t.state.velrate1 = 10;
}

class ShowReport : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        t.compute();
        set_handler_failure_reporter([this](QWidget *, const QString &text) { told << text; });
    }
    void TearDown() override { set_handler_failure_reporter({}); }
    // The Print button's path through `with`, inside the handler boundary of a click as the
    // pages run it. False when the click's handler failed; `told` has what the boundary said.
    bool print(QWidget *page)
    {
        return run_guarded(page, [&] { ReportPrinter(*t.db, t.state, *with).print_report(page); });
    }
    std::string writeFails()
    {
        try {
            t.db->report().update_report({{"gross", 1.0}});
        } catch (const DatabaseError &e) {
            return e.what();
        }
        return "no DatabaseError";
    }
    QString gone() const
    {
        return QStringLiteral("The database file %1 is gone: it was deleted or moved while Ormell "
                              "was running. Put it back, then close Ormell and start it again.")
            .arg(t.path());
    }
    QString replaced() const
    {
        return QStringLiteral("The database file %1 was replaced by another file while Ormell was "
                              "running. Ormell works only with the file it started with: close "
                              "Ormell and start it again to use the one now in its place.")
            .arg(t.path());
    }
    ReportTestDatabase t;
    CapturePresenter presenter;
    PreviewPresenter preview; // the program's
    ReportPresenter *with = &presenter;
    QStringList told; // the handler boundary's messages, in order
};

} // namespace

TEST(ReportCatalogTable, PagesAndTheirReports)
{
    struct Case {
        const char *page;
        const char *report; // nullptr: none
    };
    for (const Case &c : {Case{"FRMCURSHEET", "rptCur"}, Case{"FRMDCURSHEET", "RptDCur"},
                          Case{"FRMZORSHEET1", "rptZorSche"}, Case{"FRMFTABLE", "rptFuture"},
                          Case{"FRMZORFUTURE", "rptdFuture"}, Case{"FRMTOTAL", "rptTotal"},
                          Case{"FRMCUR", nullptr}, Case{"FRMCURPIE", nullptr}, Case{"", nullptr}}) {
        const std::optional<QString> report =
            ReportCatalog::report_for_page(QString::fromLatin1(c.page));
        if (c.report)
            EXPECT_EQ(report.value_or(QString()), QString::fromLatin1(c.report)) << c.page;
        else
            EXPECT_FALSE(report.has_value()) << c.page;
    }
    EXPECT_EQ(ReportCatalog::layout(QStringLiteral("rptCur"))->caption,
              QStringLiteral("ORMELL Current Report"));
    EXPECT_EQ(ReportCatalog::layout(QStringLiteral("RptDCur"))->caption,
              QStringLiteral("Current Sheet with ZOR"));
}

TEST_F(ShowReport, ShowsThePagesReportWithTheDatabaseClosedAndOpensItAgain)
{
    bool closedWhileShown = false;
    presenter.whileOpen = [&] { closedWhileShown = !t.db->isOpen(); };
    t.state.maxlimit = 22000; // as after a date of birth at 50 or over

    // The page name is compared trimmed and in upper case.
    const auto sheet = page(QStringLiteral(" frmCurSheet "));
    const ReportResult result = show_report(sheet.get(), *t.db, t.state, presenter);
    EXPECT_EQ(result.outcome, ReportOutcome::Shown);
    EXPECT_EQ(result.report, QStringLiteral("rptCur"));
    EXPECT_TRUE(result.error.isEmpty());
    EXPECT_EQ(presenter.shown, QStringList{QStringLiteral("rptCur")});
    EXPECT_EQ(presenter.captions, QStringList{QStringLiteral("ORMELL Current Report")});
    EXPECT_TRUE(closedWhileShown);
    // The records came through the reports' own connection.
    ASSERT_TRUE(presenter.last);
    bool net = false;
    for (const PlacedItem &item : presenter.last->texts())
        net = net || (item.name == u"newnet_p" && item.text == u"1,317.38");
    EXPECT_TRUE(net);
    expectDatabaseUsable(t, "after the report");
}

TEST_F(ShowReport, PrintingTwiceInARowThenComputingAgain)
{
    const auto plain = page(QStringLiteral("frmcursheet"));
    const auto catchup = page(QStringLiteral("frmdcursheet"));
    for (int i = 0; i < 2; ++i) {
        t.state.maxlimit = 1;
        EXPECT_EQ(show_report(plain.get(), *t.db, t.state, presenter).outcome,
                  ReportOutcome::Shown);
        EXPECT_EQ(t.state.maxlimit, t.state.maxamt) << "round " << i;
    }
    EXPECT_EQ(show_report(catchup.get(), *t.db, t.state, presenter).outcome, ReportOutcome::Shown);
    EXPECT_EQ(presenter.shown, QStringList({"rptCur", "rptCur", "RptDCur"}));
    EXPECT_EQ(presenter.captions.last(), QStringLiteral("Current Sheet with ZOR"));
    expectDatabaseUsable(t, "after three reports");

    // The comparison computed after the reports (desired 457 at 6 %) prints at once.
    EXPECT_EQ(show_report(plain.get(), *t.db, t.state, presenter).outcome, ReportOutcome::Shown);
    QString velamt1;
    for (const PlacedItem &item : presenter.last->texts())
        if (item.name == u"velamt1_p") velamt1 = item.text;
    EXPECT_EQ(velamt1, QStringLiteral("114.00"));
}

TEST_F(ShowReport, PageOutsideTheTableShowsNothingButReopensTheDatabase)
{
    for (const char *name : {"frmcur", "frmcurpie", ""}) {
        t.state.maxlimit = 1;
        const auto other = page(QString::fromLatin1(name));
        const ReportResult result = show_report(other.get(), *t.db, t.state, presenter);
        EXPECT_EQ(result.outcome, ReportOutcome::NoReport) << name;
        EXPECT_TRUE(result.error.isEmpty()) << name;
        EXPECT_EQ(t.state.maxlimit, t.state.maxamt) << name;
    }
    EXPECT_TRUE(presenter.shown.isEmpty());
    const ReportResult none = show_report(nullptr, *t.db, t.state, presenter);
    EXPECT_EQ(none.outcome, ReportOutcome::NoReport);
    expectDatabaseUsable(t, "after pages without a report");
}

// A journal left behind by an interrupted write: the read-only connection may not roll it back
// and refuses the file, while the program's own connection recovers it on opening.
TEST_F(ShowReport, RefusedReportConnectionFailsAndLeavesTheDatabaseUsable)
{
    QFile journal(t.path() + QStringLiteral("-journal"));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write(QByteArray(512, 'x'));
    journal.close();

    const auto sheet = page(QStringLiteral("FRMCURSHEET"));
    const ReportResult result = show_report(sheet.get(), *t.db, t.state, presenter);
    EXPECT_EQ(result.outcome, ReportOutcome::Failed);
    EXPECT_TRUE(
        result.error.startsWith(QStringLiteral("The report cannot read the database file.")))
        << result.error.toStdString();
    EXPECT_NE(result.error.indexOf(t.path()), -1) << result.error.toStdString();
    EXPECT_TRUE(presenter.shown.isEmpty());
    EXPECT_TRUE(result.reopenError.isEmpty()) << result.reopenError.toStdString();
    expectDatabaseUsable(t, "after a refused report connection");
}

TEST_F(ShowReport, ReportEngineFailureIsPassedOnAndTheDatabaseReopens)
{
    struct Refusing : ReportPresenter {
        void present(const ReportLayout &, const QList<ReportRecord> &, QWidget *) override
        {
            throw ReportError("No printer is installed.");
        }
    } refusing;
    t.state.maxlimit = 1;
    const auto sheet = page(QStringLiteral("FRMDCURSHEET"));
    const ReportResult result = show_report(sheet.get(), *t.db, t.state, refusing);
    EXPECT_EQ(result.outcome, ReportOutcome::Failed);
    EXPECT_EQ(result.report, QStringLiteral("RptDCur"));
    EXPECT_EQ(result.error, QStringLiteral("No printer is installed."));
    expectDatabaseUsable(t, "after a report engine failure");
}

TEST_F(ShowReport, ReportWithoutItsLayoutFails)
{
    // The schedule report withdrawn from the catalog for the length of the test.
    ReportCatalog::add_layout(QStringLiteral("rptZorSche"), {});
    const auto schedule = page(QStringLiteral("FRMZORSHEET1"));
    const ReportResult result = show_report(schedule.get(), *t.db, t.state, presenter);
    ReportCatalog::add_layout(QStringLiteral("rptZorSche"), &rptZorSche);
    EXPECT_EQ(result.outcome, ReportOutcome::Failed);
    EXPECT_EQ(result.error, QStringLiteral("The report rptZorSche is not available."));
    expectDatabaseUsable(t, "after an unavailable report");
}

// The catch-up and projection pages print their reports from the file's rows.
TEST_F(ShowReport, PlanningPagesShowTheirReports)
{
    t.exec("UPDATE zorschrpt SET yr1 = '2026', yrpay1 = '14000'");
    t.exec("UPDATE brannix SET \"Year\" = 10, dvalue = '1357.01', total = '52000', "
           "fvalue = '$96,981.12'");
    struct Case {
        const char *page, *report, *item, *text;
    };
    for (const Case &c : {Case{"frmzorsheet1", "rptZorSche", "txtyrpay1", "$14,000.00"},
                          Case{"frmftable", "rptFuture", "txtfValue", "$96,981.12"},
                          Case{"frmzorfuture", "rptdFuture", "txtdvalue", "$1,357.01"},
                          Case{"frmtotal", "rptTotal", "txttotal", "$52,000.00"}}) {
        t.state.maxlimit = 1;
        const auto p = page(QString::fromLatin1(c.page));
        bool closedWhileShown = false;
        presenter.whileOpen = [&] { closedWhileShown = !t.db->isOpen(); };
        const ReportResult result = show_report(p.get(), *t.db, t.state, presenter);
        EXPECT_EQ(result.outcome, ReportOutcome::Shown)
            << c.page << " " << result.error.toStdString();
        EXPECT_EQ(result.report, QString::fromLatin1(c.report));
        EXPECT_TRUE(closedWhileShown) << c.page;
        ASSERT_TRUE(presenter.last);
        QString text;
        for (const PlacedItem &item : presenter.last->texts())
            if (item.name == QLatin1String(c.item)) text = item.text;
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.page;
        EXPECT_EQ(t.state.maxlimit, t.state.maxamt) << c.page;
    }
    EXPECT_EQ(presenter.shown, QStringList({"rptZorSche", "rptFuture", "rptdFuture", "rptTotal"}));
    expectDatabaseUsable(t, "after the planning reports");
}

TEST_F(ShowReport, DatabaseGoneWhenThePreviewClosesIsReported)
{
    presenter.whileOpen = [&] { ASSERT_TRUE(QFile::remove(t.path())); };
    const auto sheet = page(QStringLiteral("FRMCURSHEET"));
    const ReportResult result = show_report(sheet.get(), *t.db, t.state, presenter);
    EXPECT_EQ(result.outcome, ReportOutcome::DatabaseLost);
    EXPECT_FALSE(result.databaseOpen());
    EXPECT_TRUE(result.error.isEmpty()); // the report itself was shown
    EXPECT_EQ(result.reopenError, gone());
    EXPECT_FALSE(t.db->isOpen());
    EXPECT_FALSE(QFile::exists(t.path())); // opening never creates a file
}

// Print tells a report that cannot be shown as every other click tells its fault: through the
// handler boundary, which says what the user can do; no message box of its own.
TEST_F(ShowReport, PrintButtonTellsAFailureThroughTheHandlerBoundary)
{
    QFile journal(t.path() + QStringLiteral("-journal"));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write(QByteArray(512, 'x'));
    journal.close();

    const auto sheet = page(QStringLiteral("frmcursheet"));
    ModalCatcher catcher;
    EXPECT_FALSE(print(sheet.get()));
    EXPECT_TRUE(catcher.titles.isEmpty()) << catcher.titles.join(u'|').toStdString();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("The report cannot read the database file.")))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith(QStringLiteral("What you entered is kept; you can try again.")))
        << told[0].toStdString();
    EXPECT_FALSE(catcher.timedOut);
    expectDatabaseUsable(t, "after a failed print");

    // Printing works again once the file is sound.
    ModalCatcher quiet;
    EXPECT_TRUE(print(sheet.get()));
    EXPECT_TRUE(quiet.titles.isEmpty());
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(presenter.shown, QStringList{QStringLiteral("rptCur")});
}

// The file deleted, replaced or moved away while the program's preview is open: closing the
// preview tells it in the words any other use of the file would, the program goes on, and the
// next use of the file tells the same; another file put in its place is never opened or written.
TEST_F(ShowReport, FileLostWhileThePreviewIsOpenIsToldAndTheProgramGoesOn)
{
    with = &preview;
    const QString away = t.path() + QStringLiteral(".away");
    struct Case {
        const char *fault;
        std::function<void()> inject;
        bool gone;
    };
    ReportTestDatabase other;
    for (const Case &c :
         {Case{"moved away", [&] { ASSERT_TRUE(QFile::rename(t.path(), away)); }, true},
          Case{"replaced",
               [&] {
                   ASSERT_TRUE(QFile::rename(t.path(), away));
                   ASSERT_TRUE(QFile::copy(other.path(), t.path()));
               },
               false}}) {
        const auto sheet = page(QStringLiteral("frmcursheet"));
        const QString expected = c.gone ? gone() : replaced();
        QByteArray replacement;
        {
            ModalCatcher catcher;
            catcher.inspect = [&](QWidget *w) {
                if (!qobject_cast<QPrintPreviewDialog *>(w)) return;
                c.inject();
                if (!c.gone) replacement = contentOf(t.path());
            };
            t.state.maxlimit = 22000;
            told.clear();
            EXPECT_FALSE(print(sheet.get())) << c.fault;
            EXPECT_FALSE(catcher.timedOut) << c.fault;
            ASSERT_EQ(catcher.kinds, QStringList({"QPrintPreviewDialog"})) << c.fault;
            // Printing again cannot bring the file back: the message says what can.
            EXPECT_EQ(told, QStringList{handler_failure_text(expected, false)}) << c.fault;
        }
        EXPECT_EQ(t.state.maxlimit, 22000) << c.fault; // the inputs' state as it was

        // The next write and the next print tell the same.
        EXPECT_EQ(writeFails(), expected.toStdString()) << c.fault;
        {
            ModalCatcher again;
            told.clear();
            EXPECT_FALSE(print(sheet.get())) << c.fault;
            EXPECT_TRUE(again.kinds.isEmpty()) << c.fault;
            EXPECT_EQ(told, QStringList{handler_failure_text(expected, false)}) << c.fault;
        }
        if (!c.gone) {
            EXPECT_EQ(contentOf(t.path()), replacement) << c.fault;
            ASSERT_TRUE(QFile::remove(t.path()));
        }

        // Put back, the file is used again: the program went on with it.
        ASSERT_TRUE(QFile::rename(away, t.path())) << c.fault;
        EXPECT_EQ(writeFails(), "no DatabaseError") << c.fault;
        {
            ModalCatcher back;
            told.clear();
            EXPECT_TRUE(print(sheet.get())) << c.fault;
            EXPECT_TRUE(told.isEmpty()) << c.fault;
            EXPECT_EQ(back.kinds, QStringList{"QPrintPreviewDialog"}) << c.fault;
        }
        expectDatabaseUsable(t, c.fault);
    }
}

// A file deleted while the program runs is told as such, and the program goes on: its inputs
// are kept, and the message says how to get the file back to work.
TEST_F(ShowReport, FileRemovedBeforeTheReportIsToldAndTheProgramGoesOn)
{
    ASSERT_TRUE(QFile::remove(t.path()));

    const auto sheet = page(QStringLiteral("FRMCURSHEET"));
    ModalCatcher catcher;
    EXPECT_FALSE(print(sheet.get()));
    EXPECT_TRUE(presenter.shown.isEmpty());
    EXPECT_TRUE(catcher.texts.isEmpty());
    EXPECT_EQ(told, QStringList{handler_failure_text(gone(), false)});
    EXPECT_FALSE(QFile::exists(t.path()));
}

// The program's presenter: the modal print preview with the report's window caption.
TEST_F(ShowReport, PrintButtonOpensThePreviewWithTheReportsCaption)
{
    with = &preview;
    const auto plain = page(QStringLiteral("frmcursheet"));
    const auto catchup = page(QStringLiteral("frmdcursheet"));
    QList<int> pages;
    {
        ModalCatcher catcher;
        // The preview shows the report's one page; a picture of it is kept beside the test
        // program (report-pdfs/) for looking at.
        catcher.inspect = [&](QWidget *w) {
            auto *preview = w->findChild<QPrintPreviewWidget *>();
            pages << (preview ? preview->pageCount() : -1);
            w->resize(900, 1000);
            const QString folder = QStringLiteral(ORMELL_BIN_DIR "/../report-pdfs");
            QDir().mkpath(folder);
            w->grab().save(QDir(folder).filePath(w->objectName() + QStringLiteral("-preview.png")));
        };
        t.state.maxlimit = 1;
        EXPECT_TRUE(print(plain.get()));
        EXPECT_TRUE(print(catchup.get()));
        EXPECT_EQ(catcher.titles, QStringList({"ORMELL Current Report", "Current Sheet with ZOR"}));
        EXPECT_EQ(catcher.kinds, QStringList({"QPrintPreviewDialog", "QPrintPreviewDialog"}));
        EXPECT_FALSE(catcher.timedOut);
    }
    EXPECT_EQ(pages, QList<int>({1, 1}));
    expectDatabaseUsable(t, "after the preview");
}

// The planning reports in the program's preview: one page each, under the report's caption.
TEST_F(ShowReport, PlanningReportsOpenThePreviewOnOnePage)
{
    t.exec("UPDATE zorschrpt SET yr1 = '2026', payno1 = '24', yrpay1 = '14000'");
    t.exec("UPDATE brannix SET \"Year\" = 10, \"Rate\" = ' 6%', total = '52000'");
    with = &preview;
    QList<int> pages;
    {
        ModalCatcher catcher;
        catcher.inspect = [&](QWidget *w) {
            auto *preview = w->findChild<QPrintPreviewWidget *>();
            pages << (preview ? preview->pageCount() : -1);
        };
        for (const char *name : {"frmzorsheet1", "frmftable", "frmzorfuture", "frmtotal"}) {
            const auto p = page(QString::fromLatin1(name));
            EXPECT_TRUE(print(p.get())) << name;
        }
        EXPECT_EQ(catcher.titles, QStringList({"ZOR Schedule", "Future Report", "ZOR Future Report",
                                               "Total Account Value Report"}));
        EXPECT_FALSE(catcher.timedOut);
    }
    EXPECT_EQ(pages, QList<int>({1, 1, 1, 1}));
    expectDatabaseUsable(t, "after the planning previews");
}

// Printing from the program's preview into a PDF file (what the print dialog's "Print to File"
// sets up): a file that cannot be written is told by Print's handler boundary with the file and
// why, and nothing is left at its place; a file that can is written whole.
TEST_F(ShowReport, PreviewPrintedIntoAPdfFileIsWrittenWholeOrToldWhyNot)
{
    with = &preview;
    SmallDisk disk(256);
    if (!disk.usable()) GTEST_SKIP() << disk.why().toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("gone"));
    struct Case {
        const char *where;
        QString path;
        qint64 leaveFree; // -1: the disk not filled
        QString why;
    };
    const QList<Case> cases = {
        {"full disk", disk.filePath(QStringLiteral("rptCur.pdf")), 4096,
         QStringLiteral("the disk is full")},
        {"missing folder", missing + QStringLiteral("/rptCur.pdf"), -1,
         QStringLiteral("the folder %1 does not exist.").arg(missing)},
        {"room", dir.filePath(QStringLiteral("rptCur.pdf")), -1, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        if (c.leaveFree >= 0) {
            ASSERT_TRUE(disk.fill(c.leaveFree));
        }
        const auto sheet = page(QStringLiteral("frmcursheet"));
        told.clear();
        int previewPages = -1;
        bool writtenByThePreview = true;
        ModalCatcher catcher;
        catcher.inspect = [&](QWidget *w) {
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(w);
            auto *widget = w->findChild<QPrintPreviewWidget *>();
            if (!dialog || !widget) return;
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(c.path);
            // The preview drawn again with the file chosen draws its page, and writes no file.
            widget->updatePreview();
            previewPages = widget->pageCount();
            writtenByThePreview = QFile::exists(c.path);
            widget->print(); // as the preview's Print does once the print dialog is accepted
        };
        EXPECT_EQ(print(sheet.get()), c.why.isEmpty());
        EXPECT_EQ(catcher.kinds, QStringList{"QPrintPreviewDialog"});
        EXPECT_EQ(previewPages, 1);
        EXPECT_FALSE(writtenByThePreview);
        if (c.why.isEmpty()) {
            EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
            const QByteArray pdf = contentOf(c.path);
            EXPECT_TRUE(pdf.startsWith("%PDF") && pdf.trimmed().endsWith("%%EOF"));
        } else {
            ASSERT_EQ(told.size(), 1);
            const QString prefix =
                QStringLiteral("The report rptCur cannot be saved as %1: ").arg(c.path);
            EXPECT_TRUE(told[0].startsWith(prefix + c.why)) << told[0].toStdString();
            EXPECT_TRUE(
                told[0].endsWith(QStringLiteral("What you entered is kept; you can try again.")))
                << told[0].toStdString();
            EXPECT_FALSE(QFile::exists(c.path));
        }
        EXPECT_EQ(disk.files(), QStringList());
        expectDatabaseUsable(t, c.where);
    }
}
