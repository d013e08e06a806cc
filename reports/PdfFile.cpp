#include "reports/PdfFile.h"

#include "reports/ReportError.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace
{

[[noreturn]] void refuse(const PdfFile &file, const QString &why)
{
    throw ReportError(QStringLiteral("%1 cannot be saved as %2: %3.")
                          .arg(file.what, QDir::toNativeSeparators(file.path), why)
                          .toStdString());
}

// Why nothing can be written at the file's place, told before anything is drawn; empty when
// nothing stands in the way that can be seen beforehand.
QString obstacle(const QFileInfo &target)
{
    const QFileInfo folder(target.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (!folder.exists()) return QStringLiteral("the folder %1 does not exist").arg(folderName);
    if (!folder.isDir()) return QStringLiteral("%1 is not a folder").arg(folderName);
    if (target.isDir()) return QStringLiteral("that is the name of a folder");
    if (QStorageInfo(folder.absoluteFilePath()).isReadOnly())
        return QStringLiteral("the folder %1 is on a disk that cannot be written to")
            .arg(folderName);
    if (!folder.isWritable())
        return QStringLiteral("you have no permission to write in the folder %1").arg(folderName);
    if (target.exists() && !target.isWritable())
        return QStringLiteral("you have no permission to change that file");
    return QString();
}

// Writes all of `data` at the open file `handle`: 0, or the system's error number when it
// refused the rest (ENOSPC when the disk filled on the way).
int writeAll(int handle, const QByteArray &data)
{
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n =
            ::write(handle, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO; // nothing taken, and no reason given
        done += n;
    }
    return 0;
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The disk ran out of room, told with what the file needs and what is free. A file may need
// more than its own bytes (the disk keeps a list of its blocks): then the free room was too
// little all the same.
QString diskFull(qint64 needed, const QStorageInfo &disk)
{
    if (!disk.isValid()) return QStringLiteral("the disk is full");
    const qint64 free = disk.bytesAvailable();
    if (free < needed)
        return QStringLiteral("the disk is full (the file needs %1 KB, %2 KB are free)")
            .arg((needed + 1023) / 1024)
            .arg(free / 1024);
    return QStringLiteral("the disk is full (the file needs more than the %1 KB that are free)")
        .arg(free / 1024);
}

QByteArray drawPages(const PdfFile &file, const std::function<void(QPagedPaintDevice &)> &paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(file.title);
        writer.setCreator(QStringLiteral("Ormell"));
        writer.setResolution(file.resolution);
        writer.setPageLayout(file.layout);
        paint(writer);
    }
    return buffer.data();
}

} // namespace

int PdfFile::syncToDisk(int handle)
{
    return ::fsync(handle) == 0 ? 0 : errno;
}

void write_pdf_file(const PdfFile &file, const std::function<void(QPagedPaintDevice &)> &paint)
{
    const QFileInfo target(file.path);
    if (const QString why = obstacle(target); !why.isEmpty()) refuse(file, why);

    const QByteArray pages = drawPages(file, paint);
    bool written = false;
    int error = 0; // the system's reason a write or the sync failed
    QString failure;
    {
        QSaveFile out(target.absoluteFilePath());
        if (!out.open(QIODevice::WriteOnly)) {
            failure = out.errorString();
        } else if ((error = writeAll(out.handle(), pages)) != 0 ||
                   (error = file.sync(out.handle())) != 0) {
            // Written at the handle, not through the file's buffer, whose refusal of the last of
            // the pages says neither that nor why; and on the disk before it counts as written.
            failure = systemText(error);
            out.cancelWriting();
        } else if (!out.commit()) {
            failure = out.errorString();
        } else {
            written = true;
        }
        // Not committed: the partly written copy is removed here, and a file that stood at
        // the place is left as it was.
    }
    if (written) return;

    // A write that ran out of room: told as such, with what would have been needed. A place
    // that holds no files at all (/proc, /sys) has no room either, and is no full disk.
    QStorageInfo disk(target.absolutePath());
    disk.refresh();
    const bool holdsFiles = disk.isValid() && disk.bytesTotal() > 0;
    if (error == ENOSPC || (holdsFiles && disk.bytesAvailable() < pages.size()))
        refuse(file, diskFull(pages.size(), disk));
    if (const QString why = obstacle(target); !why.isEmpty()) refuse(file, why);
    refuse(file, failure.isEmpty() ? QStringLiteral("the file could not be written") : failure);
}

QString pdf_file_of(const QPrinter &printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat) return QString();
    // While the preview draws its pages, the printer paints into pictures, whatever it is set
    // to print on afterwards.
    const QPaintEngine *engine = printer.paintEngine();
    if (engine && engine->type() == QPaintEngine::Picture) return QString();
    return printer.outputFileName();
}
