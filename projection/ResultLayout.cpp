/*
 * Builds the groups of control-table rows that the result pages share. Each function returns rows
 * in twips, for the calling page to append to its own table. The rows use the shared looks, fonts
 * and colours of the header. They carry the names the pages later look up, such as age, cmbyear,
 * CmbRt, fvalue and the panel buttons.
 */
#include "projection/ResultLayout.h"

namespace result_layout
{

QList<ControlSpec> choices(const QString &ageCaption, const QString &yearCaption, int captionLeft,
                           int boxLeft)
{
    // A caption ends 60 twips before its box; captionLeft 360 and boxLeft 4320 give a width of
    // 3900.
    const int width = boxLeft - captionLeft - 60;
    QList<ControlSpec> t;
    // The rows sit at 720, 1080 and 1470 from the top. The age is a value label rather than an
    // input; the year and rate are combos that take tab positions 0 and 1.
    t << label_row(QStringLiteral("lbllage"), captionLeft, 720, width, kLineHeight, ageCaption)
             .look(kBoldCaptionLook);
    t << label_row(QStringLiteral("age"), boxLeft, 720, 1080, kLineHeight)
             .look(kValueLook)
             .align(Qt::AlignCenter);
    t << label_row(QStringLiteral("lblexpyear"), captionLeft, 1080, width, 315, yearCaption)
             .look(kBoldCaptionLook);
    t << combo_row(QStringLiteral("cmbyear"), boxLeft, 1080, 1080, 315).tab(0);
    t << label_row(QStringLiteral("lblexpperc"), captionLeft, 1470, width, 315,
                   QStringLiteral("Assumed Annual Rate of Return for the Future:"))
             .look(kBoldCaptionLook);
    t << combo_row(QStringLiteral("CmbRt"), boxLeft, 1470, 1080, 315).tab(1);
    return t;
}

QList<ControlSpec> summary(int top, int summaryLeft, int captionLeft, int captionWidth,
                           int valueLeft, int valueWidth)
{
    QList<ControlSpec> t;
    // The two captions are elements 0 and 2 of the lbltotal array, on one line with the value.
    t << label_row(QStringLiteral("lbltotal"), summaryLeft, top, 1200, kLineHeight,
                   QStringLiteral("Summary:"))
             .element(0)
             .look(kBoldCaptionLook);
    t << label_row(QStringLiteral("lbltotal"), captionLeft, top, captionWidth, kLineHeight,
                   QStringLiteral("Total Account Value:"))
             .element(2)
             .look(kBoldCaptionLook);
    t << label_row(QStringLiteral("fvalue"), valueLeft, top, valueWidth, kLineHeight)
             .look(kWorthLook)
             .fore(kDarkRed);
    return t;
}

QList<ControlSpec> axisCaptions(const QRect &chart)
{
    QList<ControlSpec> t;
    // The Y caption sits 300 twips above the chart. The X caption is 5400 wide and centred 30
    // below the chart: a chart at left 600 and width 8000 gives left 600 + 4000 - 2700 = 1900.
    t << box_row(QStringLiteral("txtYaxis"), chart.left(), chart.top() - 300, 2400, 285)
             .caption(QStringLiteral("Account Value($)"))
             .readOnly()
             .font(kBold)
             .back(kPageGrey);
    t << box_row(QStringLiteral("txtXaxis"), chart.left() + chart.width() / 2 - 2700,
                 chart.bottom() + 30, 5400, 285)
             .caption(QStringLiteral("Year(s) Until Separation From City Service"))
             .readOnly()
             .font(kBold)
             .back(kPageGrey)
             .align(Qt::AlignCenter);
    return t;
}

QList<ControlSpec> legend(const QString &array, int swatchIndex, int textIndex, int left, int top,
                          const QColor &colour, const QString &text)
{
    QList<ControlSpec> t;
    // The swatch sits 60 lower than its text so it is level with the text's first line; the text
    // starts 360 to its right.
    t << label_row(array, left, top + 60, 240, 240).element(swatchIndex).back(colour);
    t << label_row(array, left + 360, top, 1560, 480, text).element(textIndex).wordWrap(true);
    return t;
}

QList<ControlSpec> navButton(const QString &name, int top, const QString &picture,
                             const QString &art, bool shown)
{
    QList<ControlSpec> t;
    // A hidden button and its picture are also disabled, so neither can take a click or keyboard
    // focus.
    t << button_row(name, 60, top, 1080, 400, {})
             .in(kPanel)
             .font(kButtonFont)
             .visible(shown)
             .enabled(shown);
    // The art name becomes a resource path, so "next" gives ":/projection/art/next.png". The
    // picture sits 40 below the button's top and 300 in from its left edge.
    t << picture_row(picture, 360, top + 40, 480, 315,
                     QStringLiteral(":/projection/art/%1.png").arg(art))
             .in(kPanel)
             .visible(shown)
             .enabled(shown);
    return t;
}

} // namespace result_layout
