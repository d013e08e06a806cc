#pragma once

#include "reports/ReportItem.h"

#include <QList>

// The sections of a banded report, in the order they print.
enum class BandKind {
    ReportHeader, // once, at the top of the first page
    PageHeader,   // at the top of every page
    Detail,       // once per record
    ReportFooter, // once, after the last record
    PageFooter,   // at the bottom of every page
};

// A band: its height in twips and the items placed in it. A band of height 0 prints nothing.
struct ReportBand {
    BandKind kind = BandKind::Detail;
    int height = 0;
    QList<ReportItem> items;
};
