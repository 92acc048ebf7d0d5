#pragma once

#include <QColor>
#include <initializer_list>

// A colour as near to the one wanted as still reads on every background
// given: the wanted colour itself where it stands out enough from each (a
// contrast of 3.4, as pure red on the light grey of buttons), otherwise it
// mixed with white on dark backgrounds, or with black on light ones, until it
// stands out clearly (a contrast of 4.5).
QColor readableOn(const QColor &wanted, std::initializer_list<QColor> backgrounds);

// The contrast of two colours as the web's accessibility guidelines count
// it, from 1 (the same lightness) to 21 (black on white).
qreal contrast(const QColor &one, const QColor &other);
