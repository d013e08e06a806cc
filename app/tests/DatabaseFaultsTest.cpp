/*
 * Runs the real program to the entry page with a paycheck entered, then breaks its database file
 * in one of several ways and clicks Next or Print. The file is removed, overwritten with a copy of
 * another TestDatabase, held under another connection's exclusive transaction, or blocked by a
 * filled FullDisk. A ModalAnswerer answers the expected dialogs in order, and settle waits for all
 * of them to be answered. Each test then checks the message text, that the page on top and the
 * shared state are unchanged, and that the file's bytes or report rows are as they were before.
 */
#include "app/Program.h"
#include "app/tests/AppTestFiles.h"
#include "app/tests/FullDisk.h"
#include "app/tests/ProgramRoad.h"
#include "data/tests/TestDatabase.h"
#include "testsupport/ModalAnswerer.h"
#include "testsupport/Settle.h"
#include "ui/Controls.h"
#include "ui/HandlerGuard.h"
#include "ui/Page.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// The database file breaks while the real program runs, between the entry of a paycheck and
// its worksheet: the program says what happened to which file, keeps running with the entry
// page and every input as they were, and leaves the file as it found it.

namespace
{

using Action = ModalAnswerer::Action;

// An unreadable or missing file gives an empty array rather than a failure, so comparisons after a
// deletion still run.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DatabaseFaults : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // ASSERT_NO_FATAL_FAILURE turns an assertion inside the helper into a stop of SetUp, and
        // gtest then skips the test body.
        ASSERT_NO_FATAL_FAILURE(program_road::start(program, db.path(), QDate(2011, 6, 15)));

        ASSERT_NO_FATAL_FAILURE(program_road::enter_worked_paystub(*program, QStringLiteral("20")));
        // Every test starts from frmcur; if the paystub entry left another page on top, no fault
        // scenario would mean anything.
        ASSERT_EQ(top(), QStringLiteral("frmcur"));
        // This snapshot is the baseline that expectStillRunningWithTheInputs compares against
        // after the fault.
        inputs = entryTexts();
    }

    // gtest calls TearDown even when SetUp stopped on a fatal failure.
    void TearDown() override { program_road::stop(program); }

    QString top() const { return program_road::top(*program); }
    Page *page(const char *name) const { return program->pages.page(QLatin1String(name)); }

    // Each entry box found on frmcur adds "name=text". Boxes the page lacks are skipped, so the
    // comparison covers both which boxes exist and what they hold.
    QStringList entryTexts() const
    {
        QStringList texts;
        for (const char *box : {"txtgross", "txtCommute", "txtother", "txtvelrate", "txtvel1amt",
                                "txtvel1rate", "txthealth"})
            if (maybe<QWidget>(page("frmcur"), QLatin1String(box)))
                texts.append(QLatin1String(box) + QLatin1Char('=') +
                             text_of(page("frmcur"), QLatin1String(box)));
        return texts;
    }

    // Next on the entry page, answering the pension question; returns the message shown.
    QString nextShowsMessage()
    {
        // Stays empty if the message form never appears; the failed settle then reports the
        // answerer's problems.
        QString message;
        ModalAnswerer ans;
        // The order is enforced: first the pension question, answered with cmdyesno_1, and then
        // the message form, whose label text is kept before OK is clicked.
        ans.expect(QStringLiteral("frmerror1"),
                   ModalAnswerer::clickOn(QStringLiteral("cmdyesno_1")))
            .expect(QStringLiteral("frmerror"), [&](QDialog *d) {
                message = text_of(d, QStringLiteral("lblmsg"));
                ModalAnswerer::click(d, QStringLiteral("cmdok"));
            });
        QWidget *next = need<QWidget>(page("frmcur"), QStringLiteral("Cmdnewwork"));
        QTest::mouseClick(next, Qt::LeftButton, {}, QPoint(4, 4));
        // Polls until every expected dialog has been answered, with a limit of 20000.
        EXPECT_TRUE(settle([&] { return ans.done(); }, 20000))
            << ans.problems.join(u'\n').toStdString();
        return message;
    }

    void expectStillRunningWithTheInputs()
    {
        EXPECT_EQ(top(), QStringLiteral("frmcur"));
        // The fault must stop the flow before the worksheet page is made, not after.
        EXPECT_FALSE(program->pages.isLoaded(QStringLiteral("frmcursheet")));
        EXPECT_EQ(entryTexts(), inputs);
        // The failed Next must leave these shared-state values from the entered paycheck
        // untouched.
        EXPECT_EQ(program->state.annsalary, 52000);
        EXPECT_EQ(program->state.velrate1, 10);
        EXPECT_TRUE(program->frame.isVisible());
    }

    // Every row of the file's report table, as text: what a comparison wrote last.
    QStringList reportRows() const
    {
        QStringList rows;
        // A separate read-only connection reads what is committed in the file itself, independent
        // of the program's own connection. Each row becomes its fields joined by '|'.
        SQLite::Database file(db.path().toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement query(file, "SELECT * FROM brannix");
        while (query.executeStep()) {
            QStringList fields;
            for (int i = 0; i < query.getColumnCount(); ++i)
                fields << QString::fromStdString(query.getColumn(i).getString());
            rows << fields.join(u'|');
        }
        return rows;
    }

    // Next on the entry page as the worked example answers it: the worksheet is on top.
    void toWorksheet() { ASSERT_NO_FATAL_FAILURE(program_road::next_to_worksheet(*program)); }

    // Print on the worksheet; `whilePreviewed` runs while the program's print preview is open,
    // which is then closed. Returns the texts of the program's messages that follow: Print's
    // faults are told by its handler boundary, in the message form.
    QStringList printWorksheet(const std::function<void()> &whilePreviewed, bool previewOpens)
    {
        QStringList messages;
        ModalAnswerer ans;
        if (previewOpens)
            ans.expect(QStringLiteral("rptCur"), [&](QDialog *d) {
                whilePreviewed();
                d->reject();
            });
        ans.expect(QStringLiteral("frmerror"), [&](QDialog *d) {
            messages << text_of(d, QStringLiteral("lblmsg"));
            ModalAnswerer::click(d, QStringLiteral("cmdok"));
        });
        QTest::mouseClick(need<QWidget>(page("frmcursheet"), QStringLiteral("cmdprint")),
                          Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_TRUE(settle([&] { return ans.done(); }, 20000))
            << ans.problems.join(u'\n').toStdString();
        return messages;
    }

    // Members are destroyed in reverse order, so the disk also outlives the file and the program.
    FullDisk disk; // before the file and the program: every connection goes through it
    TestDatabase db;
    std::unique_ptr<Program> program;
    QStringList inputs;
};

} // namespace

TEST_F(DatabaseFaults, DeletedFileIsToldAndTheEntryPageStays)
{
    // The file vanishes under the running program, which still holds it open.
    ASSERT_TRUE(QFile::remove(db.path()));
    const QString message = nextShowsMessage();
    EXPECT_TRUE(message.startsWith(QStringLiteral("The database file %1 is gone: it was deleted "
                                                  "or moved while Ormell was running.")
                                       .arg(db.path())))
        << message.toStdString();
    // Trying again cannot bring the file back; the message says what can.
    EXPECT_FALSE(message.contains(QStringLiteral("you can try again"))) << message.toStdString();
    EXPECT_TRUE(
        message.endsWith(QStringLiteral("Put it back, then close Ormell and start it "
                                        "again.\n\nWhat you entered is still on the page.")))
        << message.toStdString();
    expectStillRunningWithTheInputs();
    // Reporting the loss must not create a new file at the path.
    EXPECT_FALSE(QFile::exists(db.path()));
}

TEST_F(DatabaseFaults, ReplacedFileIsToldAndNotWritten)
{
    // A second test database gives a real, different file to copy over the program's path.
    TestDatabase other;
    ASSERT_TRUE(QFile::remove(db.path()));
    ASSERT_TRUE(QFile::copy(other.path(), db.path()));
    // The replacement's bytes, taken before Next, show at the end that the program wrote nothing
    // into it.
    const QByteArray replacement = contentOf(db.path());
    const QString message = nextShowsMessage();
    EXPECT_TRUE(message.contains(QStringLiteral("was replaced by another file")))
        << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("you can try again"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("close Ormell and start it again")))
        << message.toStdString();
    expectStillRunningWithTheInputs();
    EXPECT_EQ(contentOf(db.path()), replacement);
}

TEST_F(DatabaseFaults, LockedFileIsToldAndTheSameNextWorksOnceItIsFree)
{
    // A second read-write connection whose exclusive transaction locks the file against the
    // program's writes.
    auto other =
        std::make_unique<SQLite::Database>(db.path().toStdString(), SQLite::OPEN_READWRITE);
    other->exec("BEGIN EXCLUSIVE");
    const QString message = nextShowsMessage();
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("The database file %1 is in use by another program").arg(db.path())))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("What you entered is kept; you can try again.")))
        << message.toStdString();
    expectStillRunningWithTheInputs();
    // Rolling back and closing the connection frees the lock before the retry below.
    other->exec("ROLLBACK");
    other.reset();

    // The retry with the kept inputs: the question, then the note, answered with cmdnoteok, and
    // then the worksheet must come on top.
    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmerror1"), ModalAnswerer::clickOn(QStringLiteral("cmdyesno_1")))
        .expect(QStringLiteral("frmnewnt"), ModalAnswerer::clickOn(QStringLiteral("cmdnoteok")));
    QTest::mouseClick(need<QWidget>(page("frmcur"), QStringLiteral("Cmdnewwork")), Qt::LeftButton,
                      {}, QPoint(4, 4));
    ASSERT_TRUE(settle([&] { return ans.done() && top() == u"frmcursheet"; }, 20000))
        << ans.problems.join(u'\n').toStdString();
    // The worksheet shows a computed net, so the kept inputs gave a full result after the lock was
    // gone.
    EXPECT_EQ(text_of(page("frmcursheet"), QStringLiteral("lblnet"), 1),
              QStringLiteral("$1,317.38"));
}

TEST_F(DatabaseFaults, AFullDiskIsToldAndTheSameNextWorksOnceThereIsRoom)
{
    const QStringList before = reportRows();
    // The report table must have rows, or the "unchanged" check and the later "changed" check
    // would prove nothing.
    ASSERT_FALSE(before.isEmpty());
    disk.fill();
    const QString message = nextShowsMessage();
    // A refused write shows that the program really tried to write and failed, rather than
    // skipping the write.
    EXPECT_GT(disk.refusedWrites(), 0);
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("The database file %1 cannot be written to because the disk is full")
            .arg(db.path())))
        << message.toStdString();
    expectStillRunningWithTheInputs();
    // The disk is freed before reading, so reportRows can open the file.
    disk.free();
    EXPECT_EQ(reportRows(), before); // nothing half-written

    ModalAnswerer ans;
    ans.expect(QStringLiteral("frmerror1"), ModalAnswerer::clickOn(QStringLiteral("cmdyesno_1")))
        .expect(QStringLiteral("frmnewnt"), ModalAnswerer::clickOn(QStringLiteral("cmdnoteok")));
    QTest::mouseClick(need<QWidget>(page("frmcur"), QStringLiteral("Cmdnewwork")), Qt::LeftButton,
                      {}, QPoint(4, 4));
    ASSERT_TRUE(settle([&] { return ans.done() && top() == u"frmcursheet"; }, 20000))
        << ans.problems.join(u'\n').toStdString();
    EXPECT_EQ(text_of(page("frmcursheet"), QStringLiteral("lblnet"), 1),
              QStringLiteral("$1,317.38"));
    // A successful Next rewrites the report table, so its rows now differ from the ones before.
    EXPECT_NE(reportRows(), before);
}

TEST_F(DatabaseFaults, PrintRefusesAFileSwappedForAnotherDatabase)
{
    // Reaching the worksheet comes first, so that Print exists; the file is swapped only after
    // that.
    ASSERT_NO_FATAL_FAILURE(toWorksheet());
    TestDatabase other;
    ASSERT_TRUE(QFile::remove(db.path()));
    ASSERT_TRUE(QFile::copy(other.path(), db.path()));

    QString message;
    ModalAnswerer ans;
    // Only the message form is expected: a swapped file is refused before any preview opens.
    ans.expect(QStringLiteral("frmerror"), [&](QDialog *d) {
        message = text_of(d, QStringLiteral("lblmsg"));
        ModalAnswerer::click(d, QStringLiteral("cmdok"));
    });
    QTest::mouseClick(need<QWidget>(page("frmcursheet"), QStringLiteral("cmdprint")),
                      Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(settle([&] { return ans.done(); }, 20000))
        << ans.problems.join(u'\n').toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("was replaced by another file")))
        << message.toStdString();
    EXPECT_EQ(top(), QStringLiteral("frmcursheet"));
    EXPECT_TRUE(program->frame.isVisible());
}

// The file deleted or replaced while the print preview is open: closing the preview tells it as
// any other moment would, the worksheet and the inputs stay, the program goes on; the next Print
// tells the same, and nothing is written to a file put in the place of the program's.
TEST_F(DatabaseFaults, FileLostWhileThePreviewIsOpenIsToldAndTheProgramGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(toWorksheet());
    TestDatabase other;
    // The full texts are needed because Print's messages are compared whole, after
    // handler_failure_text wraps them.
    const QString gone = QStringLiteral("The database file %1 is gone: it was deleted or moved "
                                        "while Ormell was running. Put it back, then close "
                                        "Ormell and start it again.")
                             .arg(db.path());
    const QString replaced = QStringLiteral("The database file %1 was replaced by another file "
                                            "while Ormell was running. Ormell works only with "
                                            "the file it started with: close Ormell and start it "
                                            "again to use the one now in its place.")
                                 .arg(db.path());
    // The file is renamed rather than deleted, so it can be put back at the end of the test.
    const QString away = db.path() + QStringLiteral(".away");
    const QString net = text_of(page("frmcursheet"), QStringLiteral("lblnet"), 1);

    // The rename happens while rptCur is open. Closing the preview must give exactly one message,
    // the one for a lost file.
    EXPECT_EQ(printWorksheet([&] { ASSERT_TRUE(QFile::rename(db.path(), away)); }, true),
              QStringList{handler_failure_text(gone, false)});
    EXPECT_EQ(top(), QStringLiteral("frmcursheet"));
    EXPECT_TRUE(program->frame.isVisible());
    EXPECT_EQ(text_of(page("frmcursheet"), QStringLiteral("lblnet"), 1), net);
    EXPECT_EQ(program->state.annsalary, 52000);
    // Without a preview expected, the answerer would flag an rptCur if one appeared. The second
    // Print must tell the same loss.
    EXPECT_EQ(printWorksheet({}, false), QStringList{handler_failure_text(gone, false)});

    // Another file put in its place is refused at the next Print and by the next write.
    ASSERT_TRUE(QFile::copy(other.path(), db.path()));
    const QByteArray replacement = contentOf(db.path());
    // With another file now at the path, Print tells a replacement instead of a loss.
    EXPECT_EQ(printWorksheet({}, false), QStringList{handler_failure_text(replaced, false)});
    // Writing to the report directly must throw DatabaseError carrying the replacement text.
    // Returning normally counts as a failure.
    try {
        program->db.report().update_report({{"gross", 1.0}});
        ADD_FAILURE() << "written";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), replaced);
    }
    EXPECT_EQ(contentOf(db.path()), replacement);

    // Put back, the file prints again.
    ASSERT_TRUE(QFile::remove(db.path()));
    ASSERT_TRUE(QFile::rename(away, db.path()));
    {
        ModalAnswerer ans;
        // Only the preview is expected, and it is rejected; any message form would be an
        // unexpected dialog.
        ans.expect(QStringLiteral("rptCur"), ModalAnswerer::reject());
        QTest::mouseClick(need<QWidget>(page("frmcursheet"), QStringLiteral("cmdprint")),
                          Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_TRUE(settle([&] { return ans.done(); }, 20000))
            << ans.problems.join(u'\n').toStdString();
    }
    // Printing from the restored file leaves the program's database open again.
    EXPECT_TRUE(program->db.isOpen());
    EXPECT_EQ(top(), QStringLiteral("frmcursheet"));
}

// The same while the preview of a replaced file is open.
TEST_F(DatabaseFaults, FileReplacedWhileThePreviewIsOpenIsNotOpenedOrWritten)
{
    ASSERT_NO_FATAL_FAILURE(toWorksheet());
    TestDatabase other;
    QByteArray replacement;
    // The file is swapped inside the preview, after Print has already read the original.
    const QStringList messages = printWorksheet(
        [&] {
            ASSERT_TRUE(QFile::remove(db.path()));
            ASSERT_TRUE(QFile::copy(other.path(), db.path()));
            replacement = contentOf(db.path());
        },
        true);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("was replaced by another file")))
        << messages[0].toStdString();
    // A replacement is not fatal: the message must not announce that the program closes.
    EXPECT_FALSE(messages[0].contains(QStringLiteral("will close now")));
    EXPECT_EQ(top(), QStringLiteral("frmcursheet"));
    EXPECT_TRUE(program->frame.isVisible());
    // After refusing the replaced file, the program holds no open database, yet its frame stays
    // up.
    EXPECT_FALSE(program->db.isOpen());
    EXPECT_EQ(contentOf(db.path()), replacement);
}
