#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QuaZip;

// Zip files, made and read by a library made for them. Names are stored in
// UTF-8 and flagged so, so that any unzip program shows letters beyond
// ASCII as they are.
namespace ZipArchive
{

// The times a zip can store: 1980-01-01 to 2107-12-31, to the second.
QDateTime storableTime(const QDateTime &time);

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
    // alone, last changed at modified (as storableTime keeps it); or why the
    // device or the zip did not take it.
    Result<> add(const QString &name, const QByteArray &bytes, const QDateTime &modified);
    // Writes the zip's directory, or says why it could not.
    Result<> finish();

private:
    Failure failureOf(int zipError) const;

    QIODevice &device_;
    std::unique_ptr<QuaZip> zip_;
    Result<> state_;
};

// A member of a zip as its directory states it.
struct Member {
    QString name;
    // The size of its bytes unpacked, and the checksum of those bytes.
    qint64 size = 0;
    quint32 crc = 0;
};

// The members of the zip file at path, in their order in the zip; or why it
// cannot be read as a zip. More than maxMembers is not listed but refused.
Result<std::vector<Member>> membersIn(const QString &path, qint64 maxMembers);

// Reads members of the zip file at path in their order. maxBytesOf tells the
// most bytes a member may hold, or a negative number for a member that is
// passed over unread. A member that states more than its most is not read:
// it fails, naming it. The bytes are unpacked here, a piece at a time, and
// held against what the zip states of them: a member whose bytes come to
// more or fewer than its stated size, whose packed data does not end where
// the zip says, or whose checksum differs, fails as damaged; nothing is
// allocated by a stated size alone. visit gets each member read and its
// bytes; its failure stops the reading and is the answer.
using Visit = std::function<Result<>(const Member &member, const QByteArray &bytes)>;
Result<> readEach(const QString &path, const std::function<qint64(const QString &)> &maxBytesOf,
                  const Visit &visit);

} // namespace ZipArchive
