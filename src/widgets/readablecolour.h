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

// The background of a selected cell among cells of the colour face: light,
// where text and a mark in the colour wanted both read on it and the mark
// keeps its colour; otherwise light taken away from the text's lightness
// until they do, while it still stands apart from face (on dark faces whose
// light colour is a mid grey, where no red reads, a grey darker than face).
QColor selectionFace(const QColor &light, const QColor &face, const QColor &text,
                     const QColor &wanted);
