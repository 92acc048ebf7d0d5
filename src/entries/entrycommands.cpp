#include "entrycommands.h"

#include "entrynames.h"
#include "entrytextfile.h"
#include "frmdiarydetails.h"
#include "main_window/entrygrid.h"
#include "shared/busypointer.h"
#include "shared/clock.h"
#include "shared/messages.h"
#include "shared/moddiary.h"
#include "shared/regionalsettings.h"

#include <QCoreApplication>

namespace EntryCommands
{

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("EntryCommands", text);
}

QString timeNow()
{
    return RegionalSettings::current().timeText(Clock::now());
}

// The entry's text for the dialog. Each fill below returns the error of a
// text file that is there but cannot be read; the entry is then not opened,
// because saving it would replace that file with an empty text.
QString fillText(frmDiaryDetails &dialog, const QString &subject, const QString &dateKey)
{
    const EntryTextFile::TextResult read =
        EntryTextFile::readText(EntryNames::textFilePath(subject, dateKey));
    dialog.setText(read.text);
    return read.error;
}

// Date, time and subject from the grid's current row, and the text from the
// entry's file when it has one. Column 2 is left current.
QString fillFromCurrentRow(frmDiaryDetails &dialog, EntryGrid &grid)
{
    const int row = grid.row();
    dialog.setDate(grid.cell(row, 0));
    dialog.setTime(grid.cell(row, 1));
    dialog.setSubject(grid.cell(row, 2));
    grid.setCol(2);
    return fillText(dialog, grid.cell(row, 2), grid.cell(row, 0));
}

// The current row's entry; the header row and the blank last row start a new
// entry on the selected day. Column 0 is left current.
QString fillForEdit(frmDiaryDetails &dialog, EntryGrid &grid, QDate selectedDate)
{
    const int row = grid.row();
    grid.setCol(0);
    QString unreadable;
    if (row > 0) {
        const QString dateKey = grid.cell(row, 0);
        const QString subject = grid.cell(row, 2);
        dialog.setDate(dateKey);
        dialog.setTime(grid.cell(row, 1));
        dialog.setSubject(subject);
        if (!subject.isEmpty())
            unreadable = fillText(dialog, subject, dateKey);
    }
    if (dialog.date().isEmpty())
        dialog.setDate(EntryNames::dateKey(selectedDate));
    if (dialog.time().isEmpty())
        dialog.setTime(timeNow());
    return unreadable;
}

// Shows the entry, or says why it cannot be shown.
void showEntry(QWidget *parent, frmDiaryDetails &dialog, const QString &unreadable)
{
    if (unreadable.isEmpty()) {
        dialog.exec();
        return;
    }
    Messages::notify(parent,
                     tr("The text of this entry could not be read, so the entry was not opened. "
                        "Its file is left as it is.\n%1")
                         .arg(unreadable),
                     tr("Diary"), Messages::Icon::Exclamation);
}

bool entryIsSelected(const EntryGrid &grid)
{
    return !BusyPointer::isBusy() && grid.rows() >= 3 && grid.row() != 0 &&
           !grid.text().trimmed().isEmpty();
}

} // namespace

void newDiary(QWidget *parent, EntryGrid &grid, QDate selectedDate)
{
    if (BusyPointer::isBusy())
        return;
    frmDiaryDetails dialog(grid, parent);
    dialog.setDate(EntryNames::dateKey(selectedDate));
    dialog.setTime(timeNow());
    dialog.exec();
}

void editDiary(QWidget *parent, EntryGrid &grid, QDate selectedDate)
{
    frmDiaryDetails dialog(grid, parent);
    QString unreadable;
    {
        BusyPointer busy;
        unreadable = fillForEdit(dialog, grid, selectedDate);
    }
    showEntry(parent, dialog, unreadable);
}

void deleteDiary(QWidget *parent, EntryGrid &grid)
{
    if (!entryIsSelected(grid)) {
        Messages::notify(parent, tr("A Diary Entry must be selected from the grid to Delete."),
                         tr("Diary"), Messages::Icon::Information);
        return;
    }
    if (!Messages::askYesNo(parent, tr("Delete the existing Diary Entry?"), tr("Delete")))
        return;
    deleteCurrentEntry(parent, grid);
}

void deleteCurrentEntry(QWidget *parent, EntryGrid &grid)
{
    grid.setCol(2);
    const QString subject = grid.text();
    grid.setCol(0);
    const QString dateKey = grid.text();
    const QString path = EntryNames::textFilePath(subject, dateKey);
    // The row goes even when its file cannot: the diary must stay usable.
    const EntryTextFile::Result removed = EntryTextFile::remove(path);
    grid.removeItem(grid.row());
    ModDiary::DiaryModified = true;
    if (!removed.ok)
        Messages::notify(parent,
                         tr("The entry was deleted, but its text file could not be removed:\n%1")
                             .arg(removed.error),
                         tr("Diary"), Messages::Icon::Exclamation);
}

void openDay(QWidget *parent, EntryGrid &grid, QDate selectedDate)
{
    if (BusyPointer::isBusy())
        return;
    frmDiaryDetails dialog(grid, parent);
    QString unreadable;
    {
        BusyPointer busy;
        unreadable = fillForDay(dialog, grid, selectedDate);
    }
    showEntry(parent, dialog, unreadable);
}

QString fillForDay(frmDiaryDetails &dialog, EntryGrid &grid, QDate selectedDate)
{
    const QString dateKey = EntryNames::dateKey(selectedDate);
    const int rows = grid.rows();
    int row = 1;
    while (row < rows - 1 && grid.cell(row, 0) != dateKey)
        ++row;
    grid.setRow(row);
    grid.setCol(0);
    if (grid.cell(row, 0) != dateKey) {
        dialog.setDate(dateKey);
        dialog.setTime(timeNow());
        return {};
    }
    return fillFromCurrentRow(dialog, grid);
}

} // namespace EntryCommands
