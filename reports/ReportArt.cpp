/*
 * Draws named artwork with a QPainter in whatever device units the caller's rect uses. "logo" is
 * the only name known. Its emblem is built from a rounded rect, an ellipse, quadratic paths and
 * text, all scaled from a box fitted inside the one given. draw saves and restores the painter, so
 * the pen, brush, clip and font changes stay inside it.
 */
#include "reports/ReportArt.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace
{

void drawLogo(QPainter &p, const QRectF &box)
{
    const QColor navy(0x1f, 0x3a, 0x68);
    const QColor gold(0xe8, 0xa8, 0x2c);
    const QColor green(0x3d, 0x8b, 0x4f);
    const QColor paleGreen(0x8c, 0xc0, 0x6a);

    // Keep the emblem's proportions inside the given box.
    const double aspect = 1.6;
    double w = box.width(), h = box.height();
    // Fits a 1.6:1 box centred in the given one. A 1600 by 500 box gives w = 800, h = 500; an 800
    // by 1000 box gives h = 500.
    if (w / h > aspect)
        w = h * aspect;
    else
        h = w / aspect;
    const QRectF r(box.center().x() - w / 2, box.center().y() - h / 2, w, h);
    // The stroke width is 2.5% of the height, so the emblem keeps its look at any size.
    const double line = h * 0.025;

    // Framed panel.
    p.setPen(QPen(navy, line));
    p.setBrush(QColor(0xf4, 0xf7, 0xfb));
    // The inset by the stroke width keeps the frame's outer edge inside r.
    p.drawRoundedRect(r.adjusted(line, line, -line, -line), h * 0.08, h * 0.08);

    // The scene takes the upper two thirds of the panel.
    const QRectF scene(r.left() + w * 0.08, r.top() + h * 0.1, w * 0.84, h * 0.56);
    p.save();
    // The clip trims the sun and the outer hills, which start at -0.1 and end at 1.1 of the
    // scene's width.
    p.setClipRect(scene);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    const double sun = scene.height() * 0.5;
    p.drawEllipse(QPointF(scene.left() + scene.width() * 0.62, scene.top() + sun * 0.6), sun / 2,
                  sun / 2);

    auto hill = [&](double from, double to, double peak, const QColor &colour) {
        QPainterPath path;
        path.moveTo(scene.left() + scene.width() * from, scene.bottom());
        // The control point stands at twice the peak above the base, so the curve's top reaches
        // peak times the scene's height.
        path.quadTo(scene.left() + scene.width() * (from + to) / 2,
                    scene.bottom() - scene.height() * peak * 2, scene.left() + scene.width() * to,
                    scene.bottom());
        path.closeSubpath();
        p.setBrush(colour);
        p.drawPath(path);
    };
    // The pale hills are drawn first, so the darker middle hill covers them.
    hill(-0.1, 0.55, 0.55, paleGreen);
    hill(0.45, 1.1, 0.6, paleGreen);
    hill(0.15, 0.85, 0.45, green);
    p.restore();

    // A rule under the scene and the plan's name.
    p.setPen(QPen(navy, line));
    p.drawLine(QPointF(scene.left(), scene.bottom()), QPointF(scene.right(), scene.bottom()));
    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(true);
    // qMax keeps the pixel size at least 1 when the box is tiny.
    font.setPixelSize(qMax(1, int(h * 0.17)));
    font.setLetterSpacing(QFont::PercentageSpacing, 115);
    p.setFont(font);
    p.drawText(QRectF(r.left(), scene.bottom() + h * 0.03, w, h * 0.25), Qt::AlignCenter,
               QStringLiteral("VELMONT"));
}

} // namespace

bool ReportArt::has(const QString &name)
{
    return name == QStringLiteral("logo");
}

void ReportArt::draw(QPainter &painter, const QString &name, const QRectF &rect)
{
    painter.save();
    // An unknown name draws nothing.
    if (name == QStringLiteral("logo")) drawLogo(painter, rect);
    painter.restore();
}
