#pragma once

#include "entryrow.h"
#include "filestamp.h"
#include "result.h"

#include <QDateTime>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class Diary;

// The recovery journal of a diary's unsaved changes. Each entry added,
// replaced or removed is appended to a file of this copy of the program as it
// happens, so that a crash, a kill or a power cut between an entry's save and
// the diary's Save loses nothing: at the next start the changes can be replayed onto the
// diary file they were made to. Appending costs the same for any size of
// diary. The journal begins with the first change, names the diary file and
// what that file was then, and is removed once the diary counts as saved, or
// when discard() is called because the user dropped the changes.
//
// Each change is on the disk itself, not only in the system's cache, before
// the entry save that made it ends: a power cut keeps what a kill keeps.
//
// Every change is checked. When one cannot be written (a full disk, a folder
// that cannot be written), the journal says so once and begins afresh at the
// next change that can be written, with every entry the diary holds then.
// A private diary's records are sealed with its key, each at its place, so
// that its journal holds nothing of its entries in the clear; replaying them
// needs the diary open with its key.
//
// Each record carries its length and a checksum: a record cut short by a
// crash or a full disk ends the journal and never becomes a row.
//
// Every running copy keeps its own journal and holds a lock on it; a journal
// whose lock nobody holds was left behind by a copy that did not end well.
class DiaryJournal : public QObject
{
    Q_OBJECT

public:
    // Keeps the journal of diary in folder, made owner-only at the first
    // change; with an empty folder, none. A folder that is a failure says
    // why there is none, told at the first change.
    DiaryJournal(Diary &diary, const Result<QString> &folder);
    ~DiaryJournal() override;

    // Removes the journal: the changes in it are saved, or not wanted. Where
    // it cannot go, the failure says that the next start will offer it; it is
    // tried again at the next discard(), and a failure told is not told again.
    Result<> discard();

    // A journal left behind. Its lock is held for as long as this is kept, so
    // that no other copy offers or replays the same changes meanwhile.
    struct Found {
        QString path;
        QString diaryFileName; // empty for an untitled diary
        FileStamp diaryStamp;
        QDateTime started;
        std::shared_ptr<QLockFile> lock;
    };
    // The journals in folder that no running copy holds. Locks left behind
    // without a journal are removed.
    static QList<Found> leftBehind(const Result<QString> &folder);
    // Replays the changes of a journal onto diary, entry by entry: rows are
    // found by their texts, so a diary file changed since still takes them
    // sensibly. Fails when the journal cannot be read at all.
    static Result<> replay(const QString &path, Diary &diary);
    // Removes a journal left behind, and its lock; fails as discard() does.
    static Result<> remove(const Found &found);

signals:
    // Unsaved changes can no longer be recovered after a crash; message says
    // why. Said once, until the journal has begun afresh.
    void failed(const QString &message);
    // The journal of a diary saved, opened or begun anew could not be
    // removed, as discard() tells.
    void notRemoved(const QString &message);

private:
    enum class Change : quint8 { Added = 1, Replaced = 2, Removed = 3, Whole = 4 };

    static QByteArray change(Change change, const EntryRow &first, const EntryRow &second = {});
    QByteArray wholeDiary() const;
    void record(const QByteArray &change);
    Result<> beginAfresh(const QByteArray &firstRecord);
    Result<> append(const QByteArray &payload);
    QByteArray sealed(const QByteArray &payload);
    Result<> lock();

    Diary &diary_;
    Result<QString> folder_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    // The journal on disk holds every change since the diary was last saved.
    bool whole_ = false;
    bool started_ = false;
    // The place of the next record in the journal, the header's being 0.
    quint64 places_ = 1;
    bool told_ = false;
    bool removalTold_ = false;
};
