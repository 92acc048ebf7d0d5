#pragma once

#include <QDate>

class EntryGrid;
class QWidget;
class frmDiaryDetails;

// The commands that work on single entries of the open diary: they fill the
// entry dialog from the selected day or the grid's current row and show it,
// or delete the current row's entry. The grid is the diary, so each command
// works on it directly and leaves its cursor on the row it worked on.
namespace EntryCommands
{

// A new entry on the selected day. Does nothing while the busy pointer shows.
void newDiary(QWidget *parent, EntryGrid &grid, QDate selectedDate);

// Opens the entry of the grid's current row; on the header or the blank last
// row, a new entry on the selected day.
void editDiary(QWidget *parent, EntryGrid &grid, QDate selectedDate);

// Removes the current row's entry and its text file, after asking.
void deleteDiary(QWidget *parent, EntryGrid &grid);

// What Delete does once the user has agreed.
void deleteCurrentEntry(QWidget *parent, EntryGrid &grid);

// Opens the selected day's first entry in grid order, or starts a new entry
// on that day. Does nothing while the busy pointer shows.
void openDay(QWidget *parent, EntryGrid &grid, QDate selectedDate);

// What the day double-click fills the dialog with before showing it: the
// day's first entry, the cursor left on its row, or a new entry on that day,
// the cursor left on the blank last row. Returns why the entry's text could
// not be read, or nothing.
QString fillForDay(frmDiaryDetails &dialog, EntryGrid &grid, QDate selectedDate);

} // namespace EntryCommands
