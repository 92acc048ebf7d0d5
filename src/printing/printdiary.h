#pragma once

#include <QString>

class DiaryPrinter;
class EntryGrid;

// Prints the entry of the grid's current row: an empty line, its date, time
// and subject as the grid holds them, then its text read line by line from
// its entry text file and wrapped. Leaves the grid on column 2. Returns what
// went wrong (the entry's text file could not be read), or empty.
QString PrintDiary(EntryGrid &grid, DiaryPrinter &printer);
