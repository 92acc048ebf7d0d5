#pragma once

#include <QByteArray>
#include <QString>

// Reads a file whole, but only a plain file and only up to a size: a folder,
// a pipe or a device under a diary's name must not hang the program, and a
// file far larger than anything it wrote must not take all its memory.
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

} // namespace WholeFile
