#pragma once

#include <QRect>

class QLabel;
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

// A label of one line at its place, as place() puts it, but never lower than
// a line of its text in the label's font: Chinese, Japanese and Korean take
// their characters from a fallback font whose line is taller than the
// layout's, and the label grows downwards, its top kept, to hold it. Latin
// text fits the drawn height and keeps its place.
void placeLine(QLabel *label, const QRect &fromLeft);

// Fits a label placed with placeLine() to its text again once the text has
// changed, from the place it was given there.
void refitLine(QLabel *label);
