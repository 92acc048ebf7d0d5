#pragma once

#include "core/diaryrecords.h"
#include "core/filestamp.h"
#include "core/result.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

class Diary;
class EntryGrid;
class Environment;
class QWidget;

// Puts the open diary together with another version of its file made
// elsewhere: the file on disk, changed by another computer or copy of the
// program since it was read or written here, or a conflict copy that a sync
// tool left beside it. Entries added on either side are kept, entries
// deleted on one side and left alone on the other go, and an entry changed
// on both sides is asked about. The grid keeps the current entry where it can.
class DiaryMerging
{
    Q_DECLARE_TR_FUNCTIONS(DiaryMerging)

public:
    DiaryMerging(QWidget *window, Diary &diary, EntryGrid &grid, const Environment &environment);

    enum class Outcome { Merged, Cancelled, CannotMerge };

    // Before Save, when the diary's file has changed on disk: its entries
    // are merged with those shown, and the file as it is becomes the base.
    // CannotMerge when it cannot be read as a version of this diary (another
    // diary's, or sealed with another key).
    Outcome mergeWithDisk();
    // The entries of a conflict copy of the diary's file merged with those
    // shown; the diary is left unsaved.
    Outcome mergeCopy(const QString &copyPath);

    // Reads the file at path as a version of the open diary: plain, or
    // sealed with the open private diary's key.
    Result<> readVersion(const QString &path, DiaryRecords &records, FileStamp &stamp) const;

    // Runs change, which replaces the diary's rows, and makes the entry that
    // was current current again, or the row at its place.
    static void keepingCurrentEntry(Diary &diary, EntryGrid &grid,
                                    const std::function<void()> &change);

private:
    Outcome merge(const DiaryRecords &base, const DiaryRecords &theirs);

    QWidget *window_;
    Diary &diary_;
    EntryGrid &grid_;
    const Environment &environment_;
};
