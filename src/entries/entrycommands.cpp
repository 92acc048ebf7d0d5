#include "entrycommands.h"

#include "core/diary.h"
#include "core/entrynames.h"
#include "core/entrytextfile.h"
#include "core/entrytextreader.h"
#include "core/environment.h"
#include "widgets/busypointer.h"
#include "widgets/entrygrid.h"
#include "widgets/messages.h"

#include <QDir>
#include <QFileInfo>

EntryCommands::EntryCommands(QWidget *window, Diary &diary, EntryGrid &grid,
                             const Environment &environment)
    : window_(window), diary_(diary), grid_(grid), environment_(environment)
{
}

EntryDraft EntryCommands::newDraft(QDate selectedDate) const
{
    return {environment_.dateKey(selectedDate),
            environment_.regional().timeText(environment_.now()),
            {},
            {}};
}

void EntryCommands::newEntry(QDate selectedDate)
{
    show({newDraft(selectedDate), {}, {}});
}

void EntryCommands::editEntry(QDate selectedDate)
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

// The current entry; the blank last row, or no current row, starts a new
// entry on the selected day. The row's date is left current.
EntryCommands::Opened EntryCommands::entryForEdit(QDate selectedDate)
{
    const int row = grid_.currentRow();
    if (row < 0)
        return {newDraft(selectedDate), {}, {}};
    grid_.setCurrentCell(row, Diary::DateColumn);
    Opened entry;
    if (!diary_.cell(row, Diary::SubjectColumn).isEmpty())
        entry = entryOfRow(row);
    else
        entry.draft = {
            diary_.cell(row, Diary::DateColumn), diary_.cell(row, Diary::TimeColumn), {}, {}};
    const EntryDraft fresh = newDraft(selectedDate);
    if (entry.draft.date.isEmpty())
        entry.draft.date = fresh.date;
    if (entry.draft.time.isEmpty())
        entry.draft.time = fresh.time;
    return entry;
}

EntryCommands::Opened EntryCommands::entryForDay(QDate selectedDate)
{
    const QString dateKey = environment_.dateKey(selectedDate);
    const int row = diary_.firstEntryOf(dateKey);
    if (row < 0) {
        grid_.setCurrentCell(diary_.entryCount(), Diary::DateColumn);
        return {newDraft(selectedDate), {}, {}};
    }
    grid_.setCurrentCell(row, Diary::SubjectColumn);
    return entryOfRow(row);
}

// Date, time and subject of the row, and the text from the entry's file when
// it has one. A row read from a diary file whose subject or date could not
// have come from the entry dialog names no file: its entry opens without a
// text, and the user is told why.
EntryCommands::Opened EntryCommands::entryOfRow(int row) const
{
    const EntryRow cells = diary_.row(row);
    Opened entry{{cells.date, cells.time, cells.subject, {}}, {}, {}};
    const EntryTextReader::Text text =
        EntryTextReader(environment_, diary_.seal().get()).read(cells);
    switch (text.status) {
    case EntryTextReader::Text::Status::Read:
        entry.draft.text = text.text();
        break;
    case EntryTextReader::Text::Status::Unnamed:
        entry.notice = text.why;
        break;
    case EntryTextReader::Text::Status::Unreadable:
        entry.error = text.why;
        break;
    case EntryTextReader::Text::Status::NoText:
    case EntryTextReader::Text::Status::Missing:
        break;
    }
    return entry;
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
    shown_.reset();
    if (const Result<QString> path =
            environment_.entryTextFile(entry.draft.subject, entry.draft.date, diary_.seal().get());
        !entry.draft.subject.isEmpty() && path.ok()) {
        const bool existed = EntryTextFile::exists(path.value());
        shown_ = ShownText{entry.draft.date, entry.draft.subject, path.value(), existed,
                           existed ? FileStamp::of(path.value()) : FileStamp()};
    }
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
    shown_.reset();
}

void EntryCommands::deleteEntry(bool anotherCommandRuns)
{
    const bool selected = !anotherCommandRuns && diary_.entryCount() > 0 &&
                          grid_.currentRow() >= 0 && !grid_.currentText().trimmed().isEmpty();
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
    const int row = grid_.currentRow();
    const EntryRow entry = diary_.row(row);
    // A row whose names cannot name a file has no text to remove.
    Result<> removed;
    if (const Result<QString> path =
            environment_.entryTextFile(entry.subject, entry.date, diary_.seal().get());
        path.ok()) {
        const std::optional<Result<>> discarded = discardText(path.value());
        if (!discarded)
            return;
        removed = *discarded;
    }
    // The row goes even when its text cannot: the diary must stay usable.
    diary_.removeEntry(row);
    grid_.setCurrentCell(row, Diary::DateColumn);
    if (!removed.ok())
        Messages::notify(window_,
                         tr("The entry was deleted, but its text file could not be removed:\n%1")
                             .arg(removed.message()),
                         tr("Diary"), Messages::Icon::Exclamation);
}

// The text goes to the trash. Where the trash cannot take it, it is deleted
// for good only when the user agrees; otherwise nothing, and the entry stays.
std::optional<Result<>> EntryCommands::discardText(const QString &path)
{
    if (const Result<> removable = EntryTextFile::mayRemove(path); !removable.ok())
        return removable;
    const Result<> trashed = EntryTextFile::moveToTrash(path);
    if (trashed.ok())
        return trashed;
    if (!Messages::askYesNo(window_,
                            tr("The text of this entry could not go to the trash:\n%1\n\nDelete "
                               "it for good?")
                                .arg(trashed.message()),
                            tr("Delete"), Messages::DefaultAnswer::No))
        return std::nullopt;
    return EntryTextFile::remove(path);
}

EntryCommands::Saved EntryCommands::saveEntry(const EntryDraft &draft, QWidget *parent,
                                              const std::function<bool()> &mayOverwrite)
{
    // Blanks around a subject would make the file's name differ from the
    // record, which keeps none; " Lunch " and "lunch" are the same entry.
    const QString subject = environment_.regional().toLower(draft.subject).trimmed();
    if (subject.isEmpty()) {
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
        grid_.setCurrentCell(found, Diary::SubjectColumn);
        if (!mayOverwrite())
            return Saved::No;
    } else {
        grid_.setCurrentCell(diary_.entryCount(), Diary::DateColumn);
    }

    const QString dateKey = EntryNames::dateKeyOf(draft.date);
    const PrivateSeal *seal = diary_.seal().get();
    const Result<QString> path = environment_.entryTextFile(subject, dateKey, seal);
    if (!path.ok()) {
        Messages::notify(parent, path.message(), tr("Diary"), Messages::Icon::Information);
        return Saved::No;
    }
    if (QFileInfo(path.value()).isDir()) {
        Messages::notify(parent,
                         tr("The entry cannot be saved: a folder of its name is in the way of "
                            "its text file.\n%1")
                             .arg(QDir::toNativeSeparators(path.value())),
                         tr("Diary"), Messages::Icon::Information);
        return Saved::SubjectRefused;
    }
    if (found < 0 && EntryTextFile::exists(path.value())) {
        Messages::notify(parent, tr("Already Exist for another Diary"), tr("Already Exist"),
                         Messages::Icon::Information);
        return Saved::SubjectRefused;
    }

    const std::optional<QString> text = textAgainstDisk(draft, subject, path.value(), parent);
    if (!text)
        return Saved::No;

    // The text file is written first: when it cannot be, the entry is not
    // saved at all and the user still has everything as typed.
    Result<> written;
    {
        BusyPointer busy;
        written = seal ? EntryTextFile::writeSealed(path.value(), EntryTextFile::contentOf(*text),
                                                    *seal, dateKey, subject)
                       : EntryTextFile::write(path.value(), *text);
    }
    if (!written.ok()) {
        Messages::notify(parent, written.message(), tr("Diary"), Messages::Icon::Exclamation);
        return Saved::No;
    }

    const EntryRow row{draft.date, draft.time, subject};
    if (found >= 0) {
        diary_.replaceEntry(found, row);
        grid_.setCurrentCell(found, Diary::SubjectColumn);
    } else {
        grid_.setCurrentCell(diary_.addEntry(row), Diary::SubjectColumn);
    }
    return Saved::Yes;
}

// Another computer, or another copy of the program, may have written the
// entry's text since the dialog opened it: its words are not overwritten
// without asking.
std::optional<QString> EntryCommands::textAgainstDisk(const EntryDraft &draft,
                                                      const QString &subject, const QString &path,
                                                      QWidget *parent)
{
    if (!shown_ || shown_->date != draft.date || shown_->subject != subject || shown_->path != path)
        return draft.text;
    const bool exists = EntryTextFile::exists(path);
    if (!exists || (shown_->existed && !shown_->stamp.changedOnDisk(path)))
        return draft.text;
    const EntryTextReader::Text onDisk =
        EntryTextReader(environment_, diary_.seal().get()).read(subject, draft.date);
    if (!onDisk.ok() || onDisk.text() == draft.text)
        return draft.text;
    switch (Messages::askKeep(parent,
                              tr("The text of this entry was changed on disk since it was "
                                 "opened here, by another computer or another copy of the "
                                 "program.\n\nKeep both versions in one text, or which one?"),
                              tr("Diary"))) {
    case Messages::Keep::Mine:
        return draft.text;
    case Messages::Keep::Theirs:
        return onDisk.text();
    case Messages::Keep::Both:
        return EntryTextFile::bothVersions(draft.text, onDisk.text());
    case Messages::Keep::Cancel:
        break;
    }
    return std::nullopt;
}
