#pragma once

#include <QRect>

// Window layouts are given in twips; the screen has 15 twips to a pixel.
constexpr int twipsPerPixel = 15;

constexpr int px(int twips)
{
    return twips / twipsPerPixel;
}

constexpr int twips(int pixels)
{
    return pixels * twipsPerPixel;
}

inline QRect twipRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}
