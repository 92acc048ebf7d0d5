#pragma once

#include <QRect>
#include <QtGlobal>

// Window layouts are given in twips, 15 to a pixel at the font size the
// layout was drawn for. A larger or smaller font of the user's (the desktop's
// setting, or the program's font set before the windows are made) scales
// every place and size by the same factor, as a screen's scale does, so
// that the controls keep their places and proportions and the texts fit.
constexpr int twipsPerPixel = 15;

// The user's font size against the size the layout was drawn for.
qreal layoutScale();

int px(int twips);
int twips(int pixels);

// A control's place and size: its edges are scaled, and its last 15 twips
// are one pixel, so that neighbours that share a border line still do.
QRect twipRect(int left, int top, int width, int height);

// A font size of the layout, in points, at the user's font size.
qreal scaledPoints(qreal designPoints);
