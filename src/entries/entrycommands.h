#pragma once

#include "core/filestamp.h"
#include "core/result.h"
#include "frmdiarydetails.h"

#include <QCoreApplication>
#include <QDate>
#include <functional>
#include <optional>

class Diary;
class EntryGrid;
class Environment;
class QWidget;

// The commands that work on single entries of the open diary: they fill the
// entry dialog from the selected day or the grid's current entry and show it,
// save what the dialog hands back, or delete the current entry. Each leaves
// the grid's current cell on the row it worked on.
class EntryCommands
{
    Q_DECLARE_TR_FUNCTIONS(EntryCommands)

public:
    EntryCommands(QWidget *window, Diary &diary, EntryGrid &grid, const Environment &environment);

    // A new entry on the selected day.
    void newEntry(QDate selectedDate);

    // Opens the grid's current entry; on no entry or the blank last row, a
    // new entry on the selected day.
    void editEntry(QDate selectedDate);

    // Removes the current entry and its text file, after asking. While
    // another command runs no entry counts as selected.
    void deleteEntry(bool anotherCommandRuns);
    // What Delete does once the user has agreed: the entry's text goes to
    // the trash, or, where the trash cannot take it, for good if the user
    // agrees once more; No keeps the entry.
    void deleteCurrentEntry();

    // Opens the selected day's first entry in grid order, or starts a new
    // entry on that day.
    void openDay(QDate selectedDate);

    // What the day double-click opens: the day's first entry, its Subject
    // made current, or a new entry on that day, the blank last row's date
    // made current.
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
    // The text file of the entry that the dialog shows, as it was when the
    // dialog opened: another computer may write it meanwhile.
    struct ShownText {
        QString date;
        QString subject;
        QString path;
        bool existed = false;
        FileStamp stamp;
    };
    // The text to write for draft: draft's own, the one on disk, or both;
    // nullopt when the user cancels.
    std::optional<QString> textAgainstDisk(const EntryDraft &draft, const QString &subject,
                                           const QString &path, QWidget *parent);

    Opened entryForEdit(QDate selectedDate);
    Opened entryOfRow(int row) const;
    EntryDraft newDraft(QDate selectedDate) const;
    std::optional<Result<>> discardText(const QString &path);
    void show(const Opened &entry);

    QWidget *window_;
    Diary &diary_;
    EntryGrid &grid_;
    const Environment &environment_;
    std::optional<ShownText> shown_;
};
