#pragma once

#include <QRect>

class QWidget;

// Controls at fixed places, given from the parent's left edge as the windows
// were drawn. In a right-to-left window (Arabic, Persian, Hebrew) each place
// is mirrored, as Qt's own layouts mirror theirs: the distance from the left
// edge becomes the distance from the right edge, x = parent width - x -
// width, and stays so when the parent's width or direction changes.
void place(QWidget *control, const QRect &fromLeft);

// The place last given to the control, from the left edge, or its geometry
// where it was never placed.
QRect placeOf(const QWidget *control);
