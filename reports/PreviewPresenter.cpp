/*
 * Lays the report out, then sets up a high-resolution printer on the layout's paper with no
 * margins and runs a modal print preview. Each page request from the preview is drawn by the
 * renderer. A ReportError raised while drawing is caught inside the slot, kept as text, and thrown
 * again only after exec returns.
 */
#include "reports/PreviewPresenter.h"

#include "reports/ReportError.h"
#include "reports/ReportRenderer.h"

#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>

void PreviewPresenter::present(const ReportLayout &layout, const QList<ReportRecord> &records,
                               QWidget *parent)
{
    // Laying the report out first: a report whose data does not fit it fails here, before a
    // window opens.
    const ReportRenderer renderer(layout, records);

    QPrinter printer(QPrinter::HighResolution);
    // Full page with zero margins makes the printer's origin the paper's corner, so the layout's
    // own margins and page-absolute item positions place everything.
    printer.setFullPage(true);
    printer.setPageLayout(
        QPageLayout(QPageSize(layout.paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setDocName(layout.caption);

    QPrintPreviewDialog preview(&printer, parent ? parent->window() : nullptr);
    preview.setObjectName(layout.name);
    preview.setWindowTitle(layout.caption);
    QString failure;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter *target) {
                         try {
                             renderer.print(*target);
                         } catch (const ReportError &e) {
                             // The text is kept and never cleared, so a later repaint that
                             // succeeds does not hide an earlier failure.
                             failure = QString::fromStdString(e.what());
                         }
                     });
    preview.exec();
    if (!failure.isEmpty()) throw ReportError(failure.toStdString());
}
