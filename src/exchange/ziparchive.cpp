/*
 * Writes zip archives through QuaZip and reads them back with checks of its own. A Writer wraps a
 * device it does not close: the constructor opens the archive, add writes each member, finish
 * closes it, and the first failure stays in state_ and is returned by every later call. For
 * reading, membersIn lists the members with their stated sizes and checksums, and readEach opens
 * each member raw, unpacks it with zlib and holds it to those figures before passing the bytes to
 * visit.
 */
#include "ziparchive.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QFileInfo>
#include <limits>
#include <optional>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>
#include <zlib.h>

namespace ZipArchive
{

namespace
{

// The texts of this file in the user's language.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ZipArchive)
};

// Tells a path with no file apart from a file QuaZip cannot open as a zip.
Failure notAZip(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return Failures::ofFile(path, Texts::tr("There is no such file."));
    return Failures::ofFile(path, Texts::tr("It is not a zip file, or it is damaged."));
}

Failure damaged(const QString &path, const QString &member)
{
    return Failures::ofFile(
        path, Texts::tr("Its member %1 cannot be read: the zip file is damaged.").arg(member));
}

// Unpacks a member, opened raw, into bytes: no more than stated, and only
// when its packed data ends exactly where the zip says and its checksum
// holds. Empty on any mismatch.
std::optional<QByteArray> unpacked(QuaZipFile &member, int method, const Member &stated)
{
    constexpr qsizetype pieceBytes = 64 * 1024;
    // Method 0 is stored and Z_DEFLATED is deflate; any other method counts as damage.
    if (method != 0 && method != Z_DEFLATED)
        return std::nullopt;
    z_stream stream{};
    // Negative window bits make zlib read raw deflate with no header, the form a zip member holds.
    if (method == Z_DEFLATED && inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    // Calls inflateEnd on every return once inflateInit2 has succeeded.
    struct End {
        z_stream &stream;
        bool inflating;
        ~End()
        {
            if (inflating)
                inflateEnd(&stream);
        }
    } end{stream, method == Z_DEFLATED};

    QByteArray bytes;
    QByteArray packed(pieceBytes, Qt::Uninitialized);
    // Stored data has no end mark, so it counts as ended from the start and is checked by its
    // length alone.
    bool ended = method == 0;
    for (;;) {
        const qint64 read = member.read(packed.data(), packed.size());
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            break;
        if (method == 0) {
            // Stored bytes beyond the stated size fail before they are held.
            if (bytes.size() + read > stated.size)
                return std::nullopt;
            bytes.append(packed.constData(), qsizetype(read));
            continue;
        }
        // Packed data after the end of the stream is not a member's.
        if (ended)
            return std::nullopt;
        stream.next_in = reinterpret_cast<Bytef *>(packed.data());
        stream.avail_in = uInt(read);
        do {
            // Room for one byte more than stated, so that more shows.
            const qint64 room = qMin<qint64>(pieceBytes, stated.size + 1 - bytes.size());
            const qsizetype at = bytes.size();
            bytes.resize(at + qsizetype(room));
            stream.next_out = reinterpret_cast<Bytef *>(bytes.data() + at);
            stream.avail_out = uInt(room);
            const int inflated = inflate(&stream, Z_NO_FLUSH);
            // avail_out is the room inflate left unused, so this keeps just what it wrote.
            bytes.resize(at + qsizetype(room) - qsizetype(stream.avail_out));
            if (bytes.size() > stated.size)
                return std::nullopt;
            if (inflated == Z_STREAM_END) {
                ended = true;
                // Input left after the stream's end is data that belongs to no member.
                if (stream.avail_in > 0)
                    return std::nullopt;
            } else if (inflated != Z_OK) {
                return std::nullopt;
            }
        } while (!ended && (stream.avail_in > 0 || stream.avail_out == 0));
    }
    // A stream cut short, or fewer bytes than stated, fails as well.
    if (!ended || bytes.size() != stated.size)
        return std::nullopt;
    const uLong crc = crc32(crc32(0, nullptr, 0),
                            reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size()));
    if (crc != stated.crc)
        return std::nullopt;
    return bytes;
}

} // namespace

// Zip's DOS times hold 1980 to 2107 in two-second steps: earlier or invalid times become the
// first, later ones the last even second.
QDateTime storableTime(const QDateTime &time)
{
    static const QDateTime earliest(QDate(1980, 1, 1), QTime(0, 0));
    static const QDateTime latest(QDate(2107, 12, 31), QTime(23, 59, 58));
    if (!time.isValid() || time < earliest)
        return earliest;
    return qMin(time, latest);
}

Writer::Writer(QIODevice &device) : device_(device), zip_(std::make_unique<QuaZip>(&device))
{
    // The device belongs to the all-or-nothing write, which closes it.
    zip_->setAutoClose(false);
    // Names are stored flagged as UTF-8.
    zip_->setUtf8Enabled(true);
    if (!zip_->open(QuaZip::mdCreate))
        state_ = failureOf(zip_->getZipError());
}

// Closes an archive whose Writer is destroyed without finish; after finish it is no longer open.
Writer::~Writer()
{
    if (zip_->isOpen())
        zip_->close();
}

// Prefers the device's own reason and falls back to QuaZip's error number only when there is none;
// a file device's name goes with it.
Failure Writer::failureOf(int zipError) const
{
    QString reason;
    if (const auto *file = qobject_cast<const QFileDevice *>(&device_))
        reason = Failures::reasonOf(*file);
    else
        reason = device_.errorString();
    if (reason.isEmpty())
        reason = Texts::tr("The zip file could not be written (error %1).").arg(zipError);
    const auto *file = qobject_cast<const QFileDevice *>(&device_);
    return file ? Failures::ofFile(file->fileName(), reason) : Failure{reason};
}

Result<> Writer::add(const QString &name, const QByteArray &bytes, const QDateTime &modified)
{
    if (!state_.ok())
        return state_;
    QuaZipNewInfo info(name);
    info.dateTime = storableTime(modified);
    info.uncompressedSize = ulong(bytes.size());
    // Members are stored readable and writable by the owner only.
    info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QuaZipFile member(zip_.get());
    const bool written =
        member.open(QIODevice::WriteOnly, info) && member.write(bytes) == bytes.size();
    // Closed even when open or write failed, so the zip error checked next includes close's.
    member.close();
    if (!written || member.getZipError() != ZIP_OK)
        state_ = failureOf(member.getZipError());
    return state_;
}

// Closing records an error only when nothing failed before, so the first cause is the one
// returned.
Result<> Writer::finish()
{
    if (!zip_->isOpen())
        return failureOf(zip_->getZipError());
    zip_->close();
    if (state_.ok() && zip_->getZipError() != ZIP_OK)
        state_ = failureOf(zip_->getZipError());
    return state_;
}

Result<std::vector<Member>> membersIn(const QString &path, qint64 maxMembers)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return notAZip(path);
    // The count the zip states is held against the most before anything is
    // listed, and the listing stops there too.
    if (zip.getEntriesCount() > maxMembers)
        return Failures::ofFile(
            path, Texts::tr("It holds more than %1 files, more than a diary's backup can.")
                      .arg(maxMembers));
    std::vector<Member> members;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        if (qint64(members.size()) >= maxMembers)
            return Failures::ofFile(
                path, Texts::tr("It holds more than %1 files, more than a diary's backup can.")
                          .arg(maxMembers));
        QuaZipFileInfo64 info;
        // Sizes beyond qint64 are refused here, so the cast below stays non-negative.
        if (!zip.getCurrentFileInfo(&info) ||
            info.uncompressedSize > quint64(std::numeric_limits<qint64>::max()))
            return notAZip(path);
        members.push_back({info.name, qint64(info.uncompressedSize), info.crc});
    }
    // goToNextFile returns false both at the end and on an error; only the zip error tells them
    // apart.
    const bool whole = zip.getZipError() == UNZ_OK;
    zip.close();
    if (!whole)
        return notAZip(path);
    return members;
}

// maxBytesOf decides by name: a negative value skips the member unread, otherwise the stated size
// is held to it before unpacking. Members are visited in archive order, and the first failure,
// from damage or from visit, ends the walk.
Result<> readEach(const QString &path, const std::function<qint64(const QString &)> &maxBytesOf,
                  const Visit &visit)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return notAZip(path);
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return notAZip(path);
        const qint64 maxBytes = maxBytesOf(info.name);
        if (maxBytes < 0)
            continue;
        if (info.uncompressedSize > quint64(maxBytes))
            return Failures::ofFile(path, Texts::tr("Its member %1 is larger than %2 MB, more than "
                                                    "this program can hold.")
                                              .arg(info.name)
                                              .arg(maxBytes / 1000000));
        const Member stated{info.name, qint64(info.uncompressedSize), info.crc};
        // Opened raw: the bytes are unpacked and checked here, not trusted
        // to the sizes the zip states.
        QuaZipFile member(&zip);
        int method = 0;
        int level = 0;
        // The last argument opens the member raw, giving its method and level, so unpacked does
        // the inflating.
        if (!member.open(QIODevice::ReadOnly, &method, &level, true))
            return damaged(path, info.name);
        const std::optional<QByteArray> bytes = unpacked(member, method, stated);
        member.close();
        if (!bytes || member.getZipError() != UNZ_OK)
            return damaged(path, info.name);
        if (Result<> visited = visit(stated, *bytes); !visited.ok())
            return visited;
    }
    if (zip.getZipError() != UNZ_OK)
        return notAZip(path);
    return {};
}

} // namespace ZipArchive
