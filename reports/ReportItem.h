#pragma once

#include "ui/ControlTable.h"

#include <QColor>
#include <QString>
#include <optional>

// What a report item draws.
enum class ReportItemKind {
    Label, // literal text
    Field, // the value of a field of the record, in its picture
    Line,  // a line from (left, top) to (left + width, top + height)
    Box,   // a rectangle
    Image, // artwork drawn by the report's art (ReportArt), named by `image`
};

// One item of a band. Places are in twips relative to the band's top-left corner (the report's
// left margin); fonts not given take the report's default font.
struct ReportItem {
    ReportItemKind kind = ReportItemKind::Label;
    QString name; // the item's own name, for finding it in the placed output
    int left = 0, top = 0, width = 0, height = 0;
    QString text;    // Label: its caption
    QString field;   // Field: the field name, matched without regard to case
    QString picture; // Field: the number picture ("#,##0.00", "0.0"...); empty = as stored
    std::optional<FontSpec> font;
    int alignment = 0;            // Qt::Alignment; 0 = left, texts from the top
    bool wordWrap = false;        // text breaks into lines within the item's width
    QString image;                // Image: the artwork's name
    int lineWidth = 15;           // Line, Box: pen width in twips
    QColor lineColor = Qt::black; // Line, Box: pen colour
};
