#pragma once

#include "ui/ControlTable.h"

#include <QColor>
#include <QList>
#include <QRect>

// The pieces the three result pages' control tables are made of, so that their boxes, value
// labels, legends and button panels look alike. Places in twips.
namespace result_layout
{

inline const QColor kPageGrey{224, 224, 224};
inline const QColor kBlue{0, 0, 255};
inline const QColor kCyan{0, 255, 255};
inline const QColor kPink{255, 128, 255};
inline const QColor kDarkRed{128, 0, 0};

FontSpec bold(double points = 8.25);

// The page title across the top, dark red.
ControlSpec title(const QString &caption);
ControlSpec line(const QString &name, int left, int top, int width);
ControlSpec shape(const QString &name, int left, int top, int width, int height);
// A caption, 255 high.
ControlSpec label(const QString &name, int index, int left, int top, int width,
                  const QString &caption = {}, FontSpec font = {});
// A value: white, right-aligned, 255 high.
ControlSpec value(const QString &name, int index, int left, int top, int width);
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
// The button panel pictable at the right, and its buttons.
ControlSpec panel(int height);
ControlSpec button(const QString &name, int top, const QString &caption);
// A button without caption with its picture over it.
QList<ControlSpec> navButton(const QString &name, int top, const QString &picture,
                             const QString &art, bool shown = true);

} // namespace result_layout
