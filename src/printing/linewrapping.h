#pragma once

#include <QString>
#include <QStringList>

// How one line of an entry's text goes onto paper. Every printed line starts
// with an indent of 14 blanks. A line of up to 70 characters prints as it is;
// a longer one is cut into segments, the first after 70 characters and every
// later one after 69, each run on to the next blank so that no word is
// broken, and printed without its leading blanks.
namespace LineWrapping
{

extern const QString Indent;

// The printed lines, indent included, for one text line.
QStringList wrapLine(const QString &line);

} // namespace LineWrapping
