#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a diary file was when this program last read or wrote it: its size,
// its modification time and a hash of its bytes. Another copy of the program,
// or a synced folder, may change the file under an open window; comparing
// the stamp with the file on disk tells before a save would undo that change.
struct FileStamp {
    qint64 size = -1;
    QDateTime modified;
    QByteArray hash;

    bool isNull() const { return size < 0; }
    bool operator==(const FileStamp &other) const
    {
        return size == other.size && modified == other.modified && hash == other.hash;
    }
    bool operator!=(const FileStamp &other) const { return !(*this == other); }

    // The stamp of the file at path, whose bytes were just read or written.
    static FileStamp of(const QString &path, const QByteArray &bytes);

    // Whether the file at path is no longer the one this stamp was taken of.
    // A file that is gone has not changed: saving it loses nothing.
    bool changedOnDisk(const QString &path) const;
};
