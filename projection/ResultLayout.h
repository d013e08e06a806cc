#pragma once

#include "ui/ControlTable.h"

#include <QColor>
#include <QList>
#include <QRect>

// The look the three result pages' control tables share, so that their boxes, value labels,
// legends and button panels look alike, and the groups of rows they have in common. Places in
// twips.
namespace result_layout
{

inline const QColor kPageGrey{224, 224, 224};
inline const QColor kBlue{0, 0, 255};
inline const QColor kCyan{0, 255, 255};
inline const QColor kPink{255, 128, 255};
inline const QColor kDarkRed{128, 0, 0};
// The lines and boxes drawn around groups of values.
inline const QColor kRuleGrey{128, 128, 128};
// The button panel at the right.
inline const QColor kPanelGrey{192, 192, 192};

inline const FontSpec kBold = arial(8.25, true);
// The page title across the top, dark red.
inline const FontSpec kTitleFont = arial(12, true);
inline const FontSpec kButtonFont = arial(9, true);

// A caption's line stands level with the value beside it, which is centred in its box.
inline const Qt::Alignment kCaptionAlign = Qt::AlignLeft | Qt::AlignVCenter;
// A value: white, right-aligned.
inline const Qt::Alignment kValueAlign = Qt::AlignRight | Qt::AlignVCenter;
// Captions and values are one line, 255 high.
constexpr int kLineHeight = 255;

// The page title across the top: bold, dark red, one line.
inline const RowLook kTitleLook{.font = kTitleFont, .fore = kDarkRed, .wordWrap = false};
// A caption on one line, level with its value; bold where it names a group.
inline const RowLook kCaptionLook{.align = kCaptionAlign, .wordWrap = false};
inline const RowLook kBoldCaptionLook{.font = kBold, .align = kCaptionAlign, .wordWrap = false};
// A value on one line, right-aligned on white.
inline const RowLook kValueLook{.back = Qt::white, .align = kValueAlign, .wordWrap = false};
// A worth: a value in bold, on white unless coloured as its line of the chart.
inline const RowLook kWorthLook{
    .font = kBold, .back = Qt::white, .align = kValueAlign, .wordWrap = false};

// The future value table's two boxes of figures, side by side: a point smaller, so that the
// widest caption and the largest figure fit beside each other in each box.
inline const FontSpec kSmallFont = arial(7.5);
inline const RowLook kSmallCaptionLook{
    .font = kSmallFont, .align = kCaptionAlign, .wordWrap = false};
inline const RowLook kSmallValueLook{
    .font = kSmallFont, .back = Qt::white, .align = kValueAlign, .wordWrap = false};
inline const RowLook kSmallWorthLook{
    .font = arial(7.5, true), .back = Qt::white, .align = kValueAlign, .wordWrap = false};
// The width of a field that holds a projected figure in the smaller font: the largest figure
// ("$33,293,704,153,677.80", a century at the highest rate) with room to spare.
constexpr int kFigureWidth = 1740;

// The button panel at the right, which holds the page's buttons.
inline const QString kPanel = QStringLiteral("pictable");

// The age at separation and the year and rate boxes, captions at captionLeft, the age and
// the boxes at boxLeft, from Top 720 down.
QList<ControlSpec> choices(const QString &ageCaption, const QString &yearCaption, int captionLeft,
                           int boxLeft);
// The summary line at `top`: "Summary:" at summaryLeft, "Total Account Value:" at captionLeft
// and the total fvalue beside it, bold and dark red.
QList<ControlSpec> summary(int top, int summaryLeft, int captionLeft, int captionWidth,
                           int valueLeft, int valueWidth);
// txtYaxis above the chart and txtXaxis below it.
QList<ControlSpec> axisCaptions(const QRect &chart);
// A legend entry: the swatch (element swatchIndex) and its text (element textIndex) of a
// label array.
QList<ControlSpec> legend(const QString &array, int swatchIndex, int textIndex, int left, int top,
                          const QColor &colour, const QString &text);
// A button of the panel without caption, with its picture over it.
QList<ControlSpec> navButton(const QString &name, int top, const QString &picture,
                             const QString &art, bool shown = true);

} // namespace result_layout
