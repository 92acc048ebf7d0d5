#pragma once

#include "entryrow.h"
#include "filestamp.h"

#include <QDateTime>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class Diary;

// The recovery journal of a diary's unsaved changes. Each entry added,
// replaced or removed is appended to a file of this copy of the program as it
// happens, so that a crash or a kill between an entry's save and the diary's
// Save loses nothing: at the next start the changes can be replayed onto the
// diary file they were made to. Appending costs the same for any size of
// diary. The journal begins with the first change, names the diary file and
// what that file was then, and is removed once the diary counts as saved, or
// when discard() is called because the user dropped the changes.
//
// Every running copy keeps its own journal and holds a lock on it; a journal
// whose lock nobody holds was left behind by a copy that did not end well.
class DiaryJournal : public QObject
{
    Q_OBJECT

public:
    // Keeps the journal of diary in folder, which is made owner-only.
    DiaryJournal(Diary &diary, const QString &folder);
    ~DiaryJournal() override;

    // Removes the journal: the changes in it are not wanted.
    void discard();
    // The journal's file; empty before the first change.
    QString path() const { return started_ ? path_ : QString(); }

    // A journal left behind.
    struct Found {
        QString path;
        QString diaryFileName; // empty for an untitled diary
        FileStamp diaryStamp;
        QDateTime started;
    };
    // The journals in folder that no running copy holds.
    static QList<Found> leftBehind(const QString &folder);
    // Replays the changes of a journal onto diary, entry by entry: rows are
    // found by their texts, so a diary file changed since still takes them
    // sensibly. Returns false when the journal cannot be read at all.
    static bool replay(const QString &path, Diary &diary);
    // Removes a journal left behind, and its lock.
    static void remove(const QString &path);

private:
    enum class Change : quint8 { Added = 1, Replaced = 2, Removed = 3 };

    void append(Change change, const EntryRow &first, const EntryRow &second = {});
    void start();

    Diary &diary_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    bool started_ = false;
};
