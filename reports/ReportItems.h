#pragma once

#include "reports/ReportItem.h"

#include <QList>
#include <QString>
#include <optional>

// Building blocks of the report layouts. Places are in twips within the item's band.
namespace report_items
{

using ::arial;
FontSpec times(double points, bool bold = false, bool italic = false, bool underline = false);

// A literal text; no font takes the report's default font.
ReportItem label(const QString &name, int left, int top, int width, int height, const QString &text,
                 std::optional<FontSpec> font = std::nullopt, int align = 0);
// A field of the record in a picture (empty: as stored).
ReportItem field(const QString &name, const QString &fieldName, int left, int top, int width,
                 int height, const QString &picture, std::optional<FontSpec> font = std::nullopt,
                 int align = 0);
// A horizontal rule.
ReportItem rule(const QString &name, int left, int top, int width,
                const QColor &colour = QColor(Qt::black));
// A vertical rule.
ReportItem upright(const QString &name, int left, int top, int height);
// A rectangle.
ReportItem box(const QString &name, int left, int top, int width, int height);
// The plan's logo, imgVEL, 2595 x 1590.
ReportItem logo(int left, int top);
// The report title "Velmont Plan", lblTitle, 4755 x 285, centred in its box.
ReportItem title(int left, int top);

// The four paragraphs of the projection reports' "Please Note" block: the heading at
// (headingLeft, top) and the nine lines at linesLeft, each 288 below the last, with a wider gap
// between paragraphs. The first line's width may differ from the others'.
QList<ReportItem> projectionNotes(int headingLeft, int top, int linesLeft, int firstWidth,
                                  int width, const FontSpec &font);
// The footnote on the assumed rates of return: two lines, the second indented.
QList<ReportItem> ratesFootnote(int left, int top1, int indentedLeft, int top2, int width,
                                int height, const FontSpec &font);

} // namespace report_items
