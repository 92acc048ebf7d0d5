#pragma once

#include "frmdiarydetails.h"

#include <QDate>
#include <functional>

class Diary;
class EntryGrid;
class Environment;
class QWidget;

// The commands that work on single entries of the open diary: they fill the
// entry dialog from the selected day or the grid's current row and show it,
// save what the dialog hands back, or delete the current row's entry. Each
// leaves the grid's cursor on the row it worked on.
class EntryCommands
{
public:
    EntryCommands(QWidget *window, Diary &diary, EntryGrid &grid, const Environment &environment);

    // A new entry on the selected day.
    void newDiary(QDate selectedDate);

    // Opens the entry of the grid's current row; on the header or the blank
    // last row, a new entry on the selected day.
    void editDiary(QDate selectedDate);

    // Removes the current row's entry and its text file, after asking. While
    // another command runs no entry counts as selected.
    void deleteDiary(bool anotherCommandRuns);
    // What Delete does once the user has agreed.
    void deleteCurrentEntry();

    // Opens the selected day's first entry in grid order, or starts a new
    // entry on that day.
    void openDay(QDate selectedDate);

    // What the day double-click opens: the day's first entry, the cursor left
    // on its row, or a new entry on that day, the cursor left on the blank
    // last row.
    struct Opened {
        EntryDraft draft;
        // Why the entry's text could not be read; the entry is not opened.
        QString error;
        // Why it opens without its text.
        QString notice;
    };
    Opened entryForDay(QDate selectedDate);

    // Add: saves the entry into the diary and its text file. An entry of the
    // same date and subject is overwritten only when mayOverwrite agrees.
    // Refusals and failures are told to the user over parent, and the entry
    // is not saved.
    enum class Saved { Yes, No, SubjectRefused };
    Saved saveEntry(const EntryDraft &draft, QWidget *parent,
                    const std::function<bool()> &mayOverwrite);

private:
    Opened entryForEdit(QDate selectedDate);
    Opened entryOfRow(int diaryRow);
    void readText(Opened &entry) const;
    void show(const Opened &entry);

    QWidget *window_;
    Diary &diary_;
    EntryGrid &grid_;
    const Environment &environment_;
};
