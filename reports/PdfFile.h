#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPrinter;

// Printing into a PDF file (the print dialog's "Print to File", or a report saved as PDF).
// The file is written whole or not at all: the pages are drawn in memory first, then written
// beside the file's place and moved into it only once complete and on the disk, so a full disk
// or a refusing folder never leaves half a file behind, nor spoils a file already there. A
// failure throws ReportError naming the file and why: the folder does not exist, cannot be
// written in, the disk is full.
struct PdfFile {
    QString path;       // where the file goes
    QString title;      // the document's title
    QString what;       // what is printed, for messages: "The report rptCur", "The chart"
    int resolution;     // dots per inch of the pages
    QPageLayout layout; // the paper; the painting may set its own
    // Brings the written copy (its open handle) out of the system's cache onto the disk before
    // it is moved into place: 0, or the system's error number. Tests give one that fails.
    std::function<int(int handle)> sync = syncToDisk;

    static int syncToDisk(int handle);
};

// Draws the pages through `paint` (which throws ReportError when it cannot) and writes them.
void write_pdf_file(const PdfFile &file, const std::function<void(QPagedPaintDevice &)> &paint);

// The PDF file a printer set up by the print dialog prints into; empty when it prints on paper
// or draws the print preview's pages.
QString pdf_file_of(const QPrinter &printer);
