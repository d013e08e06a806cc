#pragma once

#include <QString>

class QPainter;
class QRectF;

// The artwork reports show, drawn in code so it prints sharp at any resolution.
// "logo": the plan's emblem, a rising sun over three hills in a framed panel above the plan's
// name.
class ReportArt
{
  public:
    static bool has(const QString &name);
    // Draws the artwork filling rect (device units); the painter's state is kept.
    static void draw(QPainter &painter, const QString &name, const QRectF &rect);
};
