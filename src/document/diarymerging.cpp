/*
 * Merges another version of the diary's file into the open diary, measured against a base version.
 * mergeWithDisk and mergeCopy read the other version with readVersion, choose the base, and pass
 * both to merge. merge asks the user about each conflict in turn, then replaces the diary's rows,
 * using keepingCurrentEntry to keep the grid's current entry. The rows change only after every
 * conflict has an answer, so a Cancel leaves the diary as it was.
 */
#include "diarymerging.h"

#include "core/diary.h"
#include "core/diaryfile.h"
#include "core/diarymerge.h"
#include "core/entrytextfile.h"
#include "core/environment.h"
#include "core/privatediaryfile.h"
#include "widgets/busypointer.h"
#include "widgets/entrygrid.h"
#include "widgets/messages.h"

DiaryMerging::DiaryMerging(QWidget *window, Diary &diary, EntryGrid &grid,
                           const Environment &environment)
    : window_(window), diary_(diary), grid_(grid), environment_(environment)
{
}

Result<> DiaryMerging::readVersion(const QString &path, DiaryRecords &records,
                                   FileStamp &stamp) const
{
    if (diary_.isPrivate())
        return PrivateDiaryFile::read(path, *diary_.seal(), records, stamp);
    return DiaryFile::read(path, records, stamp);
}

void DiaryMerging::keepingCurrentEntry(Diary &diary, EntryGrid &grid,
                                       const std::function<void()> &change)
{
    const int row = grid.currentRow();
    const int column = grid.currentIndex().column();
    // The current entry is copied before change runs, because change replaces the rows it came
    // from. A row below zero means no cell is current, and nothing is restored.
    const EntryRow current = row >= 0 ? diary.row(row) : EntryRow();
    change();
    if (row < 0)
        return;
    // The entry is looked up again by date and subject. If it is blank or has gone, the old row
    // index is used, capped at entryCount: row 7 in a diary that now has 5 entries lands on row 5.
    int found = current.isBlank() ? -1 : diary.findEntry(current.date, current.subject);
    if (found < 0)
        found = std::min(row, diary.entryCount());
    grid.setCurrentCell(found, column);
}

DiaryMerging::Outcome DiaryMerging::mergeWithDisk()
{
    const QString path = diary_.fileName();
    DiaryRecords theirs;
    FileStamp stamp;
    if (!readVersion(path, theirs, stamp).ok())
        return Outcome::CannotMerge;
    const Outcome merged = merge(diary_.base(), theirs);
    // The base moves to the disk version only when the merge went through. After a cancel or a
    // failed read, the next attempt compares against the old base again.
    if (merged == Outcome::Merged)
        diary_.rebase(std::move(theirs), stamp);
    return merged;
}

DiaryMerging::Outcome DiaryMerging::mergeCopy(const QString &copyPath)
{
    DiaryRecords theirs;
    FileStamp stamp;
    if (!readVersion(copyPath, theirs, stamp).ok())
        return Outcome::CannotMerge;
    // The copy began where the last save here began, as far as this window
    // knows: both were saved apart from there.
    return merge(diary_.hasSavedFrom() ? diary_.savedFrom() : diary_.base(), theirs);
}

DiaryMerging::Outcome DiaryMerging::merge(const DiaryRecords &base, const DiaryRecords &theirs)
{
    const PrivateSeal *seal = diary_.seal().get();
    const Environment &environment = environment_;
    // This callback tells the merge whether an entry has a text file. An entry whose text path
    // cannot be formed counts as having none.
    const DiaryMerge merge(base, diary_.records(), theirs, [&](const EntryRow &entry) {
        const Result<QString> path = environment.entryTextFile(entry.subject, entry.date, seal);
        return path.ok() && EntryTextFile::exists(path.value());
    });
    QList<DiaryMerge::Choice> choices;
    // The conflicts are asked about one by one. choices gets one answer per conflict, in the order
    // the conflicts came.
    for (const DiaryMerge::Conflict &conflict : merge.conflicts()) {
        const Messages::Keep keep = Messages::askKeep(
            window_,
            tr("The entry \"%1\" of %2 was changed here and elsewhere.\n\nHere it was started "
               "at %3, elsewhere at %4.\n\nKeep both entries, or which one?")
                .arg(conflict.mine.subject, conflict.mine.date, conflict.mine.time,
                     conflict.theirs.time),
            tr("Merge"));
        // The return comes before takeMerged, so a Cancel leaves every row untouched.
        if (keep == Messages::Keep::Cancel)
            return Outcome::Cancelled;
        choices.append(keep == Messages::Keep::Mine     ? DiaryMerge::Choice::Mine
                       : keep == Messages::Keep::Theirs ? DiaryMerge::Choice::Theirs
                                                        : DiaryMerge::Choice::Both);
    }
    BusyPointer busy;
    keepingCurrentEntry(diary_, grid_, [&] { diary_.takeMerged(merge.result(choices)); });
    return Outcome::Merged;
}
