#include "entrycommands.h"

#include "core/diary.h"
#include "core/entrynames.h"
#include "core/entrytextfile.h"
#include "core/environment.h"
#include "widgets/busypointer.h"
#include "widgets/entrygrid.h"
#include "widgets/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("EntryCommands", text);
}

} // namespace

EntryCommands::EntryCommands(QWidget *window, Diary &diary, EntryGrid &grid,
                             const Environment &environment)
    : window_(window), diary_(diary), grid_(grid), environment_(environment)
{
}

void EntryCommands::newDiary(QDate selectedDate)
{
    const EntryDraft draft{environment_.dateKey(selectedDate),
                           environment_.regional().timeText(environment_.now()),
                           {},
                           {}};
    show({draft, {}, {}});
}

void EntryCommands::editDiary(QDate selectedDate)
{
    Opened entry;
    {
        BusyPointer busy;
        entry = entryForEdit(selectedDate);
    }
    show(entry);
}

void EntryCommands::openDay(QDate selectedDate)
{
    Opened entry;
    {
        BusyPointer busy;
        entry = entryForDay(selectedDate);
    }
    show(entry);
}

// The current row's entry; the header row and the blank last row start a new
// entry on the selected day. Column 0 is left current.
EntryCommands::Opened EntryCommands::entryForEdit(QDate selectedDate)
{
    const int row = grid_.row();
    grid_.setCol(0);
    Opened entry;
    if (row > 0) {
        const EntryRow cells = diary_.row(row - 1);
        entry.draft = {cells.date, cells.time, cells.subject, {}};
        if (!cells.subject.isEmpty())
            readText(entry);
    }
    if (entry.draft.date.isEmpty())
        entry.draft.date = environment_.dateKey(selectedDate);
    if (entry.draft.time.isEmpty())
        entry.draft.time = environment_.regional().timeText(environment_.now());
    return entry;
}

EntryCommands::Opened EntryCommands::entryForDay(QDate selectedDate)
{
    const QString dateKey = environment_.dateKey(selectedDate);
    const int last = diary_.rowCount() - 1;
    int row = 0;
    while (row < last && diary_.cell(row, Diary::DateColumn) != dateKey)
        ++row;
    grid_.setRow(row + 1);
    grid_.setCol(0);
    if (diary_.cell(row, Diary::DateColumn) != dateKey)
        return {{dateKey, environment_.regional().timeText(environment_.now()), {}, {}}, {}, {}};
    grid_.setCol(2);
    return entryOfRow(row);
}

// Date, time and subject of the row, and the text from the entry's file when
// it has one.
EntryCommands::Opened EntryCommands::entryOfRow(int diaryRow)
{
    const EntryRow cells = diary_.row(diaryRow);
    Opened entry{{cells.date, cells.time, cells.subject, {}}, {}, {}};
    readText(entry);
    return entry;
}

// The text of the entry the draft names. A row read from a diary file whose
// subject or date could not have come from the entry dialog names no file
// here: its entry opens without a text, and the user is told why.
void EntryCommands::readText(Opened &entry) const
{
    if (!EntryNames::namesFile(entry.draft.subject, entry.draft.date)) {
        entry.notice = Messages::cannotNameFile();
        return;
    }
    const EntryTextFile::TextResult text =
        EntryTextFile::readText(environment_.entryTextPath(entry.draft.subject, entry.draft.date));
    entry.draft.text = text.text;
    entry.error = text.error;
}

// Shows the entry, or says why it cannot be shown: an entry whose text file
// is there but cannot be read is not opened, because saving it would replace
// that file with an empty text.
void EntryCommands::show(const Opened &entry)
{
    if (!entry.error.isEmpty()) {
        Messages::notify(window_,
                         tr("The text of this entry could not be read, so the entry was not "
                            "opened. Its file is left as it is.\n%1")
                             .arg(entry.error),
                         tr("Diary"), Messages::Icon::Exclamation);
        return;
    }
    if (!entry.notice.isEmpty())
        Messages::notify(window_, entry.notice, tr("Diary"), Messages::Icon::Information);
    frmDiaryDetails dialog(entry.draft, window_, environment_.regional().locale());
    QObject::connect(&dialog, &frmDiaryDetails::addClicked, &dialog, [this, &dialog] {
        const auto askOverwrite = [&dialog] {
            return Messages::askYesNo(&dialog,
                                      tr("This Subject and Date already exists for this Diary "
                                         "file. Modify this existing Subject code by over "
                                         "writing?"),
                                      tr("Over Write?"));
        };
        const Saved saved = saveEntry(dialog.draft(), &dialog, askOverwrite);
        if (saved == Saved::Yes)
            dialog.accept();
        else if (saved == Saved::SubjectRefused)
            dialog.focusSubject();
    });
    dialog.exec();
}

void EntryCommands::deleteDiary(bool anotherCommandRuns)
{
    const bool selected = !anotherCommandRuns && grid_.rows() >= 3 && grid_.row() != 0 &&
                          !grid_.text().trimmed().isEmpty();
    if (!selected) {
        Messages::notify(window_, tr("A Diary Entry must be selected from the grid to Delete."),
                         tr("Diary"), Messages::Icon::Information);
        return;
    }
    if (!Messages::askYesNo(window_, tr("Delete the existing Diary Entry?"), tr("Delete")))
        return;
    deleteCurrentEntry();
}

void EntryCommands::deleteCurrentEntry()
{
    grid_.setCol(2);
    const EntryRow entry = diary_.row(grid_.row() - 1);
    grid_.setCol(0);
    // The row goes even when its file cannot: the diary must stay usable. A
    // row whose names cannot name a file has none to remove.
    EntryTextFile::Result removed;
    if (EntryNames::namesFile(entry.subject, entry.date))
        removed = EntryTextFile::remove(environment_.entryTextPath(entry.subject, entry.date));
    grid_.removeItem(grid_.row());
    if (!removed.ok)
        Messages::notify(window_,
                         tr("The entry was deleted, but its text file could not be removed:\n%1")
                             .arg(removed.error),
                         tr("Diary"), Messages::Icon::Exclamation);
}

EntryCommands::Saved EntryCommands::saveEntry(const EntryDraft &draft, QWidget *parent,
                                              const std::function<bool()> &mayOverwrite)
{
    // Blanks around a subject would make the file's name differ from the
    // record, which keeps none; " Lunch " and "lunch" are the same entry.
    const QString subject = environment_.regional().toLower(draft.subject).trimmed();
    if (subject.trimmed().isEmpty()) {
        Messages::notify(parent, tr("Subject must be entered."), tr("Diary"),
                         Messages::Icon::Information);
        return Saved::No;
    }
    if (EntryNames::hasRefusedCharacter(subject)) {
        Messages::notify(parent,
                         tr("Subject must not contain any of these characters: \" ( ) * / : < > "
                            "? \\"),
                         tr("Diary"), Messages::Icon::Information);
        return Saved::SubjectRefused;
    }

    // New and edited entries are saved alike: an entry is known by its date
    // key and subject, so saving an edit without changing the subject asks to
    // overwrite the entry's own row.
    const int found = diary_.findEntry(draft.date, subject);
    if (found >= 0) {
        grid_.setRow(found + 1);
        grid_.setCol(2);
        if (!mayOverwrite())
            return Saved::No;
    } else {
        grid_.setRow(grid_.rows() - 1);
        grid_.setCol(0);
    }

    const QString dateKey = EntryNames::dateKeyOf(draft.date);
    if (!EntryNames::namesFile(subject, dateKey)) {
        Messages::notify(parent, Messages::cannotNameFile(), tr("Diary"),
                         Messages::Icon::Information);
        return Saved::No;
    }
    const QString path = environment_.entryTextPath(subject, dateKey);
    if (QFileInfo(path).isDir()) {
        Messages::notify(parent,
                         tr("The entry cannot be saved: a folder of its name is in the way of "
                            "its text file.\n%1")
                             .arg(QDir::toNativeSeparators(path)),
                         tr("Diary"), Messages::Icon::Information);
        return Saved::SubjectRefused;
    }
    if (found < 0 && EntryTextFile::exists(path)) {
        Messages::notify(parent, tr("Already Exist for another Diary"), tr("Already Exist"),
                         Messages::Icon::Information);
        return Saved::SubjectRefused;
    }

    // The text file is written first: when it cannot be, the entry is not
    // saved at all and the user still has everything as typed.
    EntryTextFile::Result written;
    {
        BusyPointer busy;
        written = EntryTextFile::write(path, draft.text);
    }
    if (!written.ok) {
        Messages::notify(parent, written.error, tr("Diary"), Messages::Icon::Exclamation);
        return Saved::No;
    }

    const EntryRow row{draft.date, draft.time, subject};
    if (found >= 0)
        diary_.replaceRow(found, row);
    else
        grid_.setRow(diary_.addEntry(row) + 1);
    grid_.setCol(2);
    return Saved::Yes;
}
