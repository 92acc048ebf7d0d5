#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QIODevice;
class QuaZip;

// Zip files, made and read by a library made for them. Names are stored in
// UTF-8 and flagged so, so that any unzip program shows letters beyond
// ASCII as they are.
namespace ZipArchive
{

// Writes a zip into a device open for writing, such as the temporary file of
// an all-or-nothing write; the device stays open.
class Writer
{
public:
    explicit Writer(QIODevice &device);
    ~Writer();
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // Adds a file of bytes under name, readable and writable by its owner
    // alone, last changed at modified. False when the device did not take it.
    bool add(const QString &name, const QByteArray &bytes, const QDateTime &modified);
    // Writes the zip's directory; false when the device did not take it.
    bool finish();

private:
    std::unique_ptr<QuaZip> zip_;
    bool ok_ = false;
};

// The members of the zip file at path, in their order in the zip; or why it
// cannot be read as a zip.
Result<QStringList> namesIn(const QString &path);

// Reads every member of the zip file at path in its order. visit gets each
// member's name and bytes and returns false to stop. A member larger than
// maxBytesOf(name) is not read: it fails, naming it, and so does a member
// whose bytes do not match the checksum the zip keeps of them.
using Visit = std::function<bool(const QString &name, const QByteArray &bytes)>;
Result<> readEach(const QString &path, const std::function<qint64(const QString &)> &maxBytesOf,
                  const Visit &visit);

} // namespace ZipArchive
