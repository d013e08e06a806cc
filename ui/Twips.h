#pragma once

#include <QRect>
#include <cmath>

// Sizes and places are designed in twips (1/1440 inch); on screen 15 twips make one pixel.
constexpr int kTwipsPerPixel = 15;

inline int px(double twips)
{
    return int(std::lround(twips / kTwipsPerPixel));
}

inline double twips(int pixels)
{
    return double(pixels) * kTwipsPerPixel;
}

inline QRect pxRect(double left, double top, double width, double height)
{
    return QRect(px(left), px(top), px(width), px(height));
}
