#pragma once

#include "reports/ReportBand.h"

#include <QList>
#include <QPageSize>
#include <QString>
#include <optional>

// A report as data: its name, the caption of its preview window, the command of the data
// environment that feeds it, the paper, its width and margins in twips, the default font and
// its bands.
struct ReportLayout {
    QString name;    // "rptCur"
    QString caption; // window caption of the preview
    QString command; // data environment command: "CurrentReport", "zorReport", "zorFuture"
    QPageSize::PageSizeId paper = QPageSize::Letter;                      // portrait
    int width = 0;                                                        // twips
    int marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0; // twips
    FontSpec font; // default font of the items that name none
    QList<ReportBand> bands;

    // The band of a kind; nothing when the report has none.
    const ReportBand *band(BandKind kind) const
    {
        for (const ReportBand &b : bands)
            if (b.kind == kind) return &b;
        return nullptr;
    }
};
