#include "wholefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace WholeFile
{

namespace
{

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WholeFile)
};

} // namespace

Failure tooLarge(const QString &path, qint64 maxBytes)
{
    return Failures::ofFile(path,
                            Texts::tr("It is larger than %1 MB, more than this program can hold.")
                                .arg(maxBytes / 1000000));
}

Result<QByteArray> read(const QFileInfo &info, qint64 maxBytes)
{
    const QString path = info.filePath();
    // Opening a pipe for reading waits for a writer that may never come.
    if (info.exists() && !info.isFile())
        return Failures::ofFile(path, Texts::tr("It is not a file."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failures::ofFile(path, Failures::reasonOf(file));
    if (file.size() > maxBytes)
        return tooLarge(path, maxBytes);
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return Failures::ofFile(path, Failures::reasonOf(file));
    // It may have grown since its size was taken.
    if (bytes.size() > maxBytes)
        return tooLarge(path, maxBytes);
    return bytes;
}

Result<> readPieces(const QFileInfo &info, qint64 maxBytes,
                    const std::function<bool(QByteArrayView piece)> &take)
{
    const QString path = info.filePath();
    if (info.exists() && !info.isFile())
        return Failures::ofFile(path, Texts::tr("It is not a file."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Failures::ofFile(path, Failures::reasonOf(file));
    if (file.size() > maxBytes)
        return tooLarge(path, maxBytes);
    QByteArray piece(256 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 read = file.read(piece.data(), piece.size());
        if (read < 0)
            return Failures::ofFile(path, Failures::reasonOf(file));
        if (read == 0)
            return {};
        total += read;
        // It may have grown since its size was taken.
        if (total > maxBytes)
            return tooLarge(path, maxBytes);
        if (!take(QByteArrayView(piece).first(read)))
            return {};
    }
}

Result<std::optional<qsizetype>> readPlainInto(const QString &path, qint64 maxBytes,
                                               QByteArray &buffer)
{
    using Answer = Result<std::optional<qsizetype>>;
    if (buffer.size() < 64 * 1024)
        buffer.resize(64 * 1024);
#if defined(Q_OS_UNIX)
    int descriptor = -1;
    do {
        // Not blocking: a pipe without a writer must not hang the open.
        descriptor = ::open(QFile::encodeName(path).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        // A link: ELOOP, or EMLINK on the BSDs.
        if (errno == ELOOP || errno == EMLINK)
            return Answer(std::nullopt);
        return Failures::ofFile(path, qt_error_string(errno));
    }
    const auto closing = qScopeGuard([descriptor] { ::close(descriptor); });
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0)
        return Failures::ofFile(path, qt_error_string(errno));
    if (!S_ISREG(status.st_mode))
        return Answer(std::nullopt);
    const auto readSome = [descriptor](char *into, qsizetype most) {
        ssize_t read = 0;
        do {
            read = ::read(descriptor, into, std::size_t(most));
        } while (read < 0 && errno == EINTR);
        return qint64(read);
    };
    const auto reason = [] { return qt_error_string(errno); };
#else
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return Answer(std::nullopt);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Failures::ofFile(path, Failures::reasonOf(file));
    const auto readSome = [&file](char *into, qsizetype most) { return file.read(into, most); };
    const auto reason = [&file] { return Failures::reasonOf(file); };
#endif
    qsizetype used = 0;
    for (;;) {
        const qint64 read = readSome(buffer.data() + used, buffer.size() - used);
        if (read < 0)
            return Failures::ofFile(path, reason());
        used += qsizetype(read);
        if (read == 0 || used < buffer.size())
            return Answer(used);
        if (used > maxBytes)
            return tooLarge(path, maxBytes);
        buffer.resize(qMin(buffer.size() * 2, qsizetype(maxBytes) + 1));
    }
}

Result<> write(const QString &path, const QByteArray &bytes)
{
    return write(path, [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); });
}

Result<> write(const QString &path, const std::function<bool(QIODevice &)> &content)
{
    const bool isNew = !QFileInfo::exists(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Failures::ofFile(path, Failures::reasonOf(file));
    // A new diary or entry text is private. A file that is there keeps the
    // mode its owner gave it. Where the file system keeps no owner modes the
    // file is saved all the same.
    if (isNew)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A write smaller than the stream's buffer only fills the buffer; a full
    // disk shows when the buffer goes to the file, and commit() does not
    // report that in every Qt, so the buffer is flushed and checked first.
    if (!content(file) || !file.flush()) {
        const QString why = Failures::reasonOf(file);
        file.cancelWriting();
        return Failures::ofFile(path, why);
    }
    if (!file.commit())
        return Failures::ofFile(path, Failures::reasonOf(file));
    return {};
}

} // namespace WholeFile
