#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <functional>

class QIODevice;

// Reads and writes a file whole. Reading takes only a plain file and only up
// to a size: a folder, a pipe or a device under a diary's name must not hang
// the program, and a file far larger than anything it wrote must not take all
// its memory. Writing goes to a temporary file beside the target that replaces
// it only when every byte is on disk, so a failed or interrupted write never
// leaves half a file nor destroys the old one.
namespace WholeFile
{

struct Result {
    QByteArray bytes;
    // Why it failed, in words for the user, without the file's name.
    QString error;
    // False when the file could not even be opened.
    bool opened = false;

    bool ok() const { return error.isEmpty(); }
};

Result read(const QString &path, qint64 maxBytes);
// The same for a file already looked at, which spares asking the file system
// again: the text search reads thousands of files at once.
Result read(const QFileInfo &info, qint64 maxBytes);

// Replaces the file with bytes. A new file is readable and writable by its
// owner alone; a file that is there keeps its mode, and a link stays a link
// with the bytes written to its target. Returns why it failed, in words for
// the user, or nothing.
QString write(const QString &path, const QByteArray &bytes);
// The same with the bytes that content writes into the file, a piece at a
// time; content returns false when the file did not take them all.
QString write(const QString &path, const std::function<bool(QIODevice &)> &content);

} // namespace WholeFile
