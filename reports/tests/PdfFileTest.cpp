#include "reports/PdfFile.h"
#include "reports/ReportError.h"
#include "reports/ReportRenderer.h"
#include "reports/tests/SmallDisk.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// A report printed into a PDF file is written whole or not at all, and a file that cannot be
// written is told with its name and why.

namespace
{

// A report of a few pages, so that its file is tens of kilobytes.
ReportRenderer sampleReport(int lines = 200)
{
    ReportLayout layout;
    layout.name = QStringLiteral("rptTest");
    layout.caption = QStringLiteral("Test report");
    layout.marginTop = 1440;
    layout.marginBottom = 1440;
    ReportItem line;
    line.kind = ReportItemKind::Field;
    line.name = QStringLiteral("n");
    line.field = QStringLiteral("N");
    line.width = 6000;
    line.height = 285;
    layout.bands << ReportBand{BandKind::Detail, 300, {line}};
    QList<ReportRecord> rows;
    for (int i = 0; i < lines; ++i) {
        ReportRecord r;
        r.append(QStringLiteral("N"),
                 QStringLiteral("Line %1 of the report, printed in full.").arg(i));
        rows << r;
    }
    return ReportRenderer(layout, rows);
}

QString saveFails(const ReportRenderer &report, const QString &path)
{
    try {
        report.save_pdf(path);
    } catch (const ReportError &e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("no ReportError");
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool wholePdf(const QByteArray &data)
{
    return data.startsWith("%PDF") && data.trimmed().endsWith("%%EOF");
}

QString cannotBeSaved(const QString &path)
{
    return QStringLiteral("The report rptTest cannot be saved as %1: ").arg(path);
}

// The report written through write_pdf_file with a sync of the test's own.
void saveWithSync(const ReportRenderer &report, const QString &path, std::function<int(int)> sync)
{
    write_pdf_file({.path = path,
                    .title = QStringLiteral("Test report"),
                    .what = QStringLiteral("The report rptTest"),
                    .resolution = 1200,
                    .layout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                          QMarginsF(0, 0, 0, 0)),
                    .sync = std::move(sync)},
                   [&report](QPagedPaintDevice &device) { report.paint(device); });
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

TEST(PdfFile, FullDiskLeavesNoFileAndTellsItIsFull)
{
    const ReportRenderer report = sampleReport();
    SmallDisk disk(256);
    if (!disk.usable()) GTEST_SKIP() << disk.why().toStdString();
    // Room for a few kilobytes only: what a write cut short used to leave behind.
    ASSERT_TRUE(disk.fill(4096));
    const QString path = disk.filePath(QStringLiteral("report.pdf"));
    const QString message = saveFails(report, path);
    EXPECT_TRUE(message.startsWith(cannotBeSaved(path) + QStringLiteral("the disk is full")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("4 KB are free"))) << message.toStdString();
    EXPECT_EQ(disk.files(), QStringList()); // neither the file nor a half-written copy

    // A file printed there before stays as it was.
    ASSERT_TRUE(QFile::remove(disk.filePath(QStringLiteral(".filler"))));
    report.save_pdf(path);
    const QByteArray before = contentOf(path);
    ASSERT_TRUE(wholePdf(before));
    ASSERT_TRUE(disk.fill(4096));
    EXPECT_TRUE(saveFails(report, path).contains(QStringLiteral("the disk is full")));
    EXPECT_EQ(contentOf(path), before);
    EXPECT_EQ(disk.files(), QStringList({"report.pdf"}));
}

TEST(PdfFile, WrittenWholeWhereThereIsRoom)
{
    const ReportRenderer report = sampleReport();
    SmallDisk disk(1024);
    if (!disk.usable()) GTEST_SKIP() << disk.why().toStdString();
    const QString path = disk.filePath(QStringLiteral("report.pdf"));
    report.save_pdf(path);
    EXPECT_TRUE(wholePdf(contentOf(path)));
    EXPECT_EQ(disk.files(), QStringList({"report.pdf"}));
}

// A disk that fills while the file is written, though the free-space estimate found as many
// bytes free as the file holds: on a disk of 1 KB blocks, a file of more than 12 KB also takes
// a block that lists its others.
TEST(PdfFile, ADiskThatFillsWhileTheFileIsWrittenIsToldFull)
{
    const ReportRenderer report = sampleReport(600);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    report.save_pdf(dir.filePath(QStringLiteral("report.pdf")));
    const qint64 size = QFileInfo(dir.filePath(QStringLiteral("report.pdf"))).size();
    ASSERT_GT(size, 12 * 1024);

    SmallDisk disk(256, false, SmallDisk::Kind::SmallBlocks);
    if (!disk.usable()) GTEST_SKIP() << disk.why().toStdString();
    const qint64 kilobytes = (size + 1023) / 1024;
    ASSERT_TRUE(disk.fill(kilobytes * 1024));
    ASSERT_GE(QStorageInfo(disk.path()).bytesAvailable(), size);

    const QString path = disk.filePath(QStringLiteral("report.pdf"));
    EXPECT_EQ(saveFails(report, path),
              cannotBeSaved(path) +
                  QStringLiteral("the disk is full (the file needs more than the %1 KB that "
                                 "are free).")
                      .arg(kilobytes));
    EXPECT_EQ(disk.files(), QStringList());
}

// Places that hold no files at all have no free space either: no full disk to tell.
TEST(PdfFile, APlaceThatHoldsNoFilesIsNotToldFull)
{
    const ReportRenderer report = sampleReport();
    for (const QString &folder : {QStringLiteral("/proc/sys"), QStringLiteral("/sys")}) {
        SCOPED_TRACE(folder.toStdString());
        const QString path = folder + QStringLiteral("/report.pdf");
        const QString message = saveFails(report, path);
        EXPECT_TRUE(message.startsWith(cannotBeSaved(path))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("disk is full"))) << message.toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
}

// The pages count as written only once the system has them on the disk: the copy is synced
// whole, before it takes the file's place.
TEST(PdfFile, TheWholeCopyIsSyncedBeforeItTakesThePlace)
{
    const ReportRenderer report = sampleReport();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier file");
    old.close();

    int syncs = 0;
    qint64 syncedSize = -1;
    QByteArray atThePlace;
    saveWithSync(report, path, [&](int handle) {
        ++syncs;
        struct stat copy {
        };
        if (::fstat(handle, &copy) == 0) syncedSize = copy.st_size;
        atThePlace = contentOf(path);
        return PdfFile::syncToDisk(handle);
    });
    EXPECT_EQ(syncs, 1);
    EXPECT_EQ(atThePlace, QByteArray("an earlier file"));
    const QByteArray written = contentOf(path);
    EXPECT_TRUE(wholePdf(written));
    EXPECT_EQ(syncedSize, written.size());
    EXPECT_EQ(filesIn(dir.path()), QStringList({"report.pdf"}));
}

// A sync the system refuses is a failure to save, told with why: nothing takes the file's
// place, no copy is left beside it, and a file already there stays as it was.
TEST(PdfFile, ASyncThatFailsSavesNothing)
{
    const ReportRenderer report = sampleReport();
    struct Case {
        int error;
        QString why;
    };
    const QList<Case> cases = {
        {EIO, systemText(EIO) + QLatin1Char('.')},
        {ENOSPC, QStringLiteral("the disk is full")},
    };
    for (const Case &c : cases) {
        for (const bool fileBefore : {false, true}) {
            SCOPED_TRACE(systemText(c.error).toStdString() +
                         (fileBefore ? " over a file" : " where none was"));
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString path = dir.filePath(QStringLiteral("report.pdf"));
            if (fileBefore) report.save_pdf(path);
            const QByteArray before = contentOf(path);

            QString message = QStringLiteral("no ReportError");
            try {
                saveWithSync(report, path, [&c](int) { return c.error; });
            } catch (const ReportError &e) {
                message = QString::fromUtf8(e.what());
            }
            EXPECT_TRUE(message.startsWith(cannotBeSaved(path) + c.why)) << message.toStdString();
            EXPECT_EQ(QFile::exists(path), fileBefore);
            EXPECT_EQ(contentOf(path), before);
            EXPECT_EQ(filesIn(dir.path()),
                      fileBefore ? QStringList({"report.pdf"}) : QStringList());
        }
    }
}

// Causes seen before anything is written, each told with the file and the folder.
TEST(PdfFile, AFolderThatCannotTakeTheFileIsNamedWithWhy)
{
    const ReportRenderer report = sampleReport();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("gone"));
    EXPECT_EQ(saveFails(report, missing + QStringLiteral("/report.pdf")),
              cannotBeSaved(missing + QStringLiteral("/report.pdf")) +
                  QStringLiteral("the folder %1 does not exist.").arg(missing));
    EXPECT_FALSE(QFile::exists(missing));

    // A folder's own name.
    EXPECT_EQ(saveFails(report, dir.path()),
              cannotBeSaved(dir.path()) + QStringLiteral("that is the name of a folder."));

    SmallDisk readOnly(256, true);
    if (!readOnly.usable()) GTEST_SKIP() << readOnly.why().toStdString();
    const QString onIt = readOnly.filePath(QStringLiteral("report.pdf"));
    EXPECT_EQ(saveFails(report, onIt),
              cannotBeSaved(onIt) +
                  QStringLiteral("the folder %1 is on a disk that cannot be written to.")
                      .arg(readOnly.path()));
}

// A folder the user may not write in. Root may write anywhere, so a test run as root takes the
// part of an ordinary user for the attempt.
TEST(PdfFile, AFolderWithoutPermissionIsTold)
{
    const ReportRenderer report = sampleReport();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString locked = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
    const QString path = locked + QStringLiteral("/report.pdf");

    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        ASSERT_EQ(::setresuid(65534, 65534, 0), 0);
    }
    const QString message = saveFails(report, path);
    if (asRoot) {
        ASSERT_EQ(::setresuid(0, 0, 0), 0);
    }
    EXPECT_EQ(message,
              cannotBeSaved(path) +
                  QStringLiteral("you have no permission to write in the folder %1.").arg(locked));
    EXPECT_FALSE(QFile::exists(path));
    ::chmod(QFile::encodeName(locked).constData(), 0755);
}

// What the print dialog sets up: a printer into a PDF file is printed through the file, a
// printer on paper or the preview's pictures are painted on.
TEST(PdfFile, APrinterIntoAFileNamesIt)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    EXPECT_EQ(pdf_file_of(printer), QString());
    printer.setOutputFileName(QStringLiteral("/tmp/out.pdf"));
    EXPECT_EQ(pdf_file_of(printer), QStringLiteral("/tmp/out.pdf"));
}
