#include "projection/ResultLayout.h"

namespace result_layout
{

namespace
{
const QString kPanel = QStringLiteral("pictable");
} // namespace

FontSpec bold(double points)
{
    return arial(points, true);
}

ControlSpec title(const QString &caption)
{
    ControlSpec s = control_row(ControlKind::Label, QStringLiteral("lbltitle"), -1, 240, 120, 9360,
                                360, caption);
    s.font = bold(12);
    s.fore = kDarkRed;
    s.wordWrap = false;
    return s;
}

ControlSpec line(const QString &name, int left, int top, int width)
{
    ControlSpec s = control_row(ControlKind::Line, name, -1, left, top, width, 0);
    s.fore = QColor(128, 128, 128);
    return s;
}

ControlSpec shape(const QString &name, int left, int top, int width, int height)
{
    ControlSpec s = control_row(ControlKind::Shape, name, -1, left, top, width, height);
    s.fore = QColor(128, 128, 128);
    return s;
}

ControlSpec label(const QString &name, int index, int left, int top, int width,
                  const QString &caption, FontSpec font)
{
    ControlSpec s = control_row(ControlKind::Label, name, index, left, top, width, 255, caption);
    s.font = font;
    s.wordWrap = false;
    // A caption's line stands level with the value beside it, which is centred in its box.
    s.alignment = int(Qt::AlignLeft | Qt::AlignVCenter);
    return s;
}

ControlSpec value(const QString &name, int index, int left, int top, int width)
{
    ControlSpec s = label(name, index, left, top, width);
    s.back = Qt::white;
    s.alignment = int(Qt::AlignRight | Qt::AlignVCenter);
    return s;
}

QList<ControlSpec> choices(const QString &ageCaption, const QString &yearCaption, int captionLeft,
                           int boxLeft)
{
    const int width = boxLeft - captionLeft - 60;
    QList<ControlSpec> t;
    t << label(QStringLiteral("lbllage"), -1, captionLeft, 720, width, ageCaption, bold());
    ControlSpec age = value(QStringLiteral("age"), -1, boxLeft, 720, 1080);
    age.alignment = int(Qt::AlignCenter);
    t << age;
    ControlSpec year =
        label(QStringLiteral("lblexpyear"), -1, captionLeft, 1080, width, yearCaption, bold());
    year.height = 315;
    t << year;
    t << control_row(ControlKind::ComboBox, QStringLiteral("cmbyear"), -1, boxLeft, 1080, 1080, 315,
                     {}, {}, 0);
    ControlSpec rate =
        label(QStringLiteral("lblexpperc"), -1, captionLeft, 1470, width,
              QStringLiteral("Assumed Annual Rate of Return for the Future:"), bold());
    rate.height = 315;
    t << rate;
    t << control_row(ControlKind::ComboBox, QStringLiteral("CmbRt"), -1, boxLeft, 1470, 1080, 315,
                     {}, {}, 1);
    return t;
}

QList<ControlSpec> summary(int top, int summaryLeft, int captionLeft, int captionWidth,
                           int valueLeft, int valueWidth)
{
    QList<ControlSpec> t;
    t << label(QStringLiteral("lbltotal"), 0, summaryLeft, top, 1200, QStringLiteral("Summary:"),
               bold());
    t << label(QStringLiteral("lbltotal"), 2, captionLeft, top, captionWidth,
               QStringLiteral("Total Account Value:"), bold());
    ControlSpec total = value(QStringLiteral("fvalue"), -1, valueLeft, top, valueWidth);
    total.font = bold();
    total.fore = kDarkRed;
    t << total;
    return t;
}

QList<ControlSpec> axisCaptions(const QRect &chart)
{
    QList<ControlSpec> t;
    ControlSpec y = control_row(ControlKind::TextBox, QStringLiteral("txtYaxis"), -1, chart.left(),
                                chart.top() - 300, 2400, 285, QStringLiteral("Account Value($)"));
    y.readOnly = true;
    y.font = bold();
    y.back = kPageGrey;
    t << y;
    ControlSpec x = control_row(ControlKind::TextBox, QStringLiteral("txtXaxis"), -1,
                                chart.left() + chart.width() / 2 - 2700, chart.bottom() + 30, 5400,
                                285, QStringLiteral("Year(s) Until Separation From City Service"));
    x.readOnly = true;
    x.font = bold();
    x.back = kPageGrey;
    x.alignment = int(Qt::AlignCenter);
    t << x;
    return t;
}

QList<ControlSpec> legend(const QString &array, int swatchIndex, int textIndex, int left, int top,
                          const QColor &colour, const QString &text)
{
    QList<ControlSpec> t;
    ControlSpec swatch =
        control_row(ControlKind::Label, array, swatchIndex, left, top + 60, 240, 240);
    swatch.back = colour;
    t << swatch;
    ControlSpec caption =
        control_row(ControlKind::Label, array, textIndex, left + 360, top, 1560, 480, text);
    caption.wordWrap = true;
    t << caption;
    return t;
}

ControlSpec panel(int height)
{
    ControlSpec s = control_row(ControlKind::Picture, kPanel, -1, 9840, 720, 1200, height);
    s.back = QColor(192, 192, 192);
    return s;
}

ControlSpec button(const QString &name, int top, const QString &caption)
{
    ControlSpec s = control_row(ControlKind::Button, name, -1, 60, top, 1080, 400, caption, kPanel);
    s.font = bold(9);
    return s;
}

QList<ControlSpec> navButton(const QString &name, int top, const QString &picture,
                             const QString &art, bool shown)
{
    ControlSpec b = button(name, top, {});
    b.visible = shown;
    b.enabled = shown;
    ControlSpec p =
        control_row(ControlKind::Picture, picture, -1, 360, top + 40, 480, 315, {}, kPanel);
    p.picture = QStringLiteral(":/projection/art/%1.png").arg(art);
    p.visible = shown;
    p.enabled = shown;
    return {b, p};
}

} // namespace result_layout
