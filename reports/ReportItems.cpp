/*
 * Builds the ReportItem values that the report layouts are assembled from, each helper filling
 * only the members its kind draws and leaving the rest at ReportItem's defaults. field starts from
 * label, upright and box start from rule, and times starts from arial, so a default set in a base
 * helper carries over to the items built on it. The two text blocks return ready-made lists of
 * labels whose names, captions and vertical spacing are fixed here, while the caller chooses the
 * columns, widths and font.
 */
#include "reports/ReportItems.h"

#include <Qt>

namespace report_items
{

FontSpec times(double points, bool bold, bool italic, bool underline)
{
    // Starts from the Arial description so that the size and the three styles come out the same
    // way; only the family changes.
    FontSpec f = arial(points, bold, italic, underline);
    f.family = QStringLiteral("Times New Roman");
    return f;
}

ReportItem label(const QString &name, int left, int top, int width, int height, const QString &text,
                 std::optional<FontSpec> font, int align)
{
    ReportItem item;
    item.kind = ReportItemKind::Label;
    item.name = name;
    item.left = left;
    item.top = top;
    item.width = width;
    item.height = height;
    item.text = text;
    item.font = font;
    item.alignment = align;
    return item;
}

ReportItem field(const QString &name, const QString &fieldName, int left, int top, int width,
                 int height, const QString &picture, std::optional<FontSpec> font, int align)
{
    // The text stays empty because, for a Field, the renderer fills the text from the record's
    // value, so a caption set here would never print.
    ReportItem item = label(name, left, top, width, height, QString(), font, align);
    item.kind = ReportItemKind::Field;
    item.field = fieldName;
    item.picture = picture;
    return item;
}

ReportItem rule(const QString &name, int left, int top, int width, const QColor &colour)
{
    ReportItem item;
    item.kind = ReportItemKind::Line;
    item.name = name;
    item.left = left;
    item.top = top;
    item.width = width;
    // A height of zero makes the renderer's corner-to-corner line run level; upright and box set
    // their own height afterwards.
    item.height = 0;
    item.lineColor = colour;
    return item;
}

ReportItem upright(const QString &name, int left, int top, int height)
{
    // A width of zero over the given height draws a vertical line, and the colour stays rule's
    // default black.
    ReportItem item = rule(name, left, top, 0);
    item.height = height;
    return item;
}

ReportItem box(const QString &name, int left, int top, int width, int height)
{
    // Reuses rule for the name, place, width and black pen, then turns the item into an unfilled
    // rectangle of the given height.
    ReportItem item = rule(name, left, top, width);
    item.kind = ReportItemKind::Box;
    item.height = height;
    return item;
}

ReportItem logo(int left, int top)
{
    ReportItem item;
    item.kind = ReportItemKind::Image;
    item.name = QStringLiteral("imgVEL");
    item.left = left;
    item.top = top;
    item.width = 2595;
    item.height = 1590;
    item.image = QStringLiteral("logo");
    return item;
}

ReportItem title(int left, int top)
{
    return label(QStringLiteral("lblTitle"), left, top, 4755, 285, QStringLiteral("Velmont Plan"),
                 times(14.25, true, true, true), Qt::AlignHCenter);
}

QList<ReportItem> projectionNotes(int headingLeft, int top, int linesLeft, int firstWidth,
                                  int width, const FontSpec &font)
{
    struct Line {
        const char *name;
        int offset; // below the heading's top
        const char *text;
    };
    // Offsets are measured from the heading's top. Lines in one paragraph are 288 apart and
    // paragraphs are 432 apart; for example, the second paragraph starts at 576 + 432 = 1008.
    static const Line lines[] = {
        {"Label26", 0,
         "The information on this sheet assumes that your contribution and estimated rate "},
        {"Label28", 288,
         "of return remains constant over the years you expect to be in the Velmont"},
        {"Label29", 576, "Plan. Also, this illustration does not include administrative fees."},
        {"Label32", 1008,
         "Since this illustration is only an estimate of the future value of your account, you "
         "should"},
        {"Label33", 1296, "contact your financial advisor before making any investment decision."},
        {"Label34", 1728,
         "This worksheet is not intended nor shall it in any way be construed as a guarantee of "
         "rate"},
        {"Label17", 2016, "of return, account value or tax treatment."},
        {"Label18", 2448,
         "Any changes made in your deferral percentage on this software program are for "
         "illustrative"},
        {"Label20", 2736, "purposes only and will not affect your account."},
    };
    QList<ReportItem> items;
    items << label(QStringLiteral("Label27"), headingLeft, top, 1440, 240,
                   QStringLiteral("Please Note"), font);
    // Only the first of the nine lines takes firstWidth; it sits at offset 0, on the same row as
    // the heading.
    bool first = true;
    for (const Line &line : lines) {
        items << label(QString::fromLatin1(line.name), linesLeft, top + line.offset,
                       first ? firstWidth : width, 240, QString::fromLatin1(line.text), font);
        first = false;
    }
    return items;
}

QList<ReportItem> ratesFootnote(int left, int top1, int indentedLeft, int top2, int width,
                                int height, const FontSpec &font)
{
    // Both lines share the width, height and font; only the left edge and top differ, which is
    // what indents the second line.
    return {label(QStringLiteral("Label30"), left, top1, width, height,
                  QStringLiteral("* The Assumed Rates of Returns for the Future are based on "
                                 "historical returns, volatility and correlations,"),
                  font),
            label(QStringLiteral("Label31"), indentedLeft, top2, width, height,
                  QStringLiteral("but not exclusively. They are forward-looking, therefore, "
                                 "they will not match historical returns."),
                  font)};
}

} // namespace report_items
