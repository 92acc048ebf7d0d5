#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QString>

// What a diary file was when this program last read or wrote it: its size,
// its modification time and what tells that version of the file from another
// of the same size and time. Another copy of the program, or a synced folder,
// may change the file under an open window; comparing the stamp with the file
// on disk tells before a save would undo that change.
struct FileStamp {
    qint64 size = -1;
    QDateTime modified;
    // On Linux the file's device, inode and status change time: every copy
    // of this program, and a sync tool, writes a new file and renames it into
    // place, which gives it an inode of its own, and a change in place moves
    // the change time, which no one can set back. Elsewhere a hash of its
    // bytes, so that the file is read again to compare.
    QByteArray identity;

    bool isNull() const { return size < 0; }
    bool operator==(const FileStamp &other) const
    {
        return size == other.size && modified == other.modified && identity == other.identity;
    }
    bool operator!=(const FileStamp &other) const { return !(*this == other); }

    // The stamp of the file at path, just written.
    static FileStamp of(const QString &path);

    // Takes the stamp of a file as it is read, a piece at a time, so that
    // the file is never read a second time for it.
    class Reading
    {
    public:
        void add(QByteArrayView piece);
        qint64 size() const { return size_; }
        // The stamp of the file at path, whose pieces have all been added.
        FileStamp stampOf(const QString &path) const;

    private:
        qint64 size_ = 0;
        QCryptographicHash hash_{QCryptographicHash::Md5};
    };

    // Whether the file at path is no longer the one this stamp was taken of.
    // A file that is gone has not changed: saving it loses nothing.
    bool changedOnDisk(const QString &path) const;
};
