#pragma once

#include "reports/ReportBand.h"

#include <QColor>
#include <QRectF>
#include <QString>

// An item as it lands on a page: page-absolute twips from the paper's top-left corner, the text
// it prints (already in its picture) and the font it prints in. Items with no text to print
// (an empty field) are not placed.
struct PlacedItem {
    ReportItemKind kind = ReportItemKind::Label;
    BandKind band = BandKind::Detail;
    int page = 0;  // from 0
    QString name;  // the item's name in the layout
    QString field; // Field: the bound field name
    QString text;  // Label, Field: what prints
    QRectF rect;   // twips; Line: from topLeft, by (width, height)
    FontSpec font;
    int alignment = 0; // Qt::Alignment; 0 = left, texts from the top
    bool wordWrap = false;
    QString image;
    int lineWidth = 15;
    QColor lineColor = Qt::black;

    bool isText() const { return kind == ReportItemKind::Label || kind == ReportItemKind::Field; }
};
