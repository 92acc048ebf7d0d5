#pragma once

#include "result.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <functional>
#include <optional>

class QIODevice;

// Reads and writes a file whole. Reading takes only a plain file and only up
// to a size: a folder, a pipe or a device under an entry's name must not hang
// the program, and a file far larger than anything it wrote must not take all
// its memory. Writing goes to a temporary file beside the target that replaces
// it only when every byte is on disk, so a failed or interrupted write never
// leaves half a file nor destroys the old one. A failure names the file and
// gives the system's reason.
namespace WholeFile
{

Result<QByteArray> read(const QFileInfo &info, qint64 maxBytes);
// Reads the file at path whole into buffer, which one file after another may
// reuse, and gives the number of bytes read: nothing where path is not a plain
// file of its own (a link, a folder, a pipe), which the caller then looks at
// more closely. Where the system can, the file is opened without following a
// link and asked what it is once open, so that reading thousands of texts
// asks nothing else of the file system.
Result<std::optional<qsizetype>> readPlainInto(const QString &path, qint64 maxBytes,
                                               QByteArray &buffer);

// Reads the file as read() does, but a piece at a time, each piece given to
// take as it comes, so that a large file is never held whole; take returns
// false to read no further. Fails only for the file.
Result<> readPieces(const QFileInfo &info, qint64 maxBytes,
                    const std::function<bool(QByteArrayView piece)> &take);

// Why a file of more than maxBytes is not read.
Failure tooLarge(const QString &path, qint64 maxBytes);

// Replaces the file with the bytes that content writes into it, a piece at a
// time; content returns false when the file did not take them all. A new file
// is readable and writable by its owner alone; a file that is there keeps its
// mode, and a link stays a link with the bytes written to its target.
Result<> write(const QString &path, const std::function<bool(QIODevice &)> &content);
Result<> write(const QString &path, const QByteArray &bytes);

} // namespace WholeFile
