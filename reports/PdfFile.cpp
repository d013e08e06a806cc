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

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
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
    QString failure;
    {
        QSaveFile out(target.absoluteFilePath());
        if (!out.open(QIODevice::WriteOnly)) {
            failure = out.errorString();
        } else if (out.write(pages) != pages.size() || !out.flush()) {
            // A write refused while the last of the pages leave the file's buffer is not seen
            // by commit(), which would move the cut copy into place: asked for here.
            failure = out.errorString();
            out.cancelWriting();
        } else if (const int error = file.sync(out.handle()); error != 0) {
            // On the disk before it counts as written.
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

    // A write that ran out of room: told as such, with what would have been needed.
    QStorageInfo disk(target.absolutePath());
    disk.refresh();
    if (disk.isValid() && disk.bytesAvailable() < pages.size())
        refuse(file, QStringLiteral("the disk is full (the file needs %1 KB, %2 KB are free)")
                         .arg((pages.size() + 1023) / 1024)
                         .arg(disk.bytesAvailable() / 1024));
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
