#include "filestamp.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

namespace
{

#ifdef Q_OS_LINUX
QByteArray identityOf(const QString &path)
{
    struct stat status {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    const qint64 parts[] = {qint64(status.st_dev), qint64(status.st_ino),
                            qint64(status.st_ctim.tv_sec), qint64(status.st_ctim.tv_nsec)};
    return QByteArray(reinterpret_cast<const char *>(parts), sizeof parts);
}
#else
// A fast hash: the stamp only tells whether this program's own view of the
// file still holds, so it needs no strength against forgery.
QByteArray hashOf(const QByteArray &bytes)
{
    const size_t hash = qHash(QByteArrayView(bytes), 0);
    return QByteArray(reinterpret_cast<const char *>(&hash), sizeof hash);
}
#endif

} // namespace

FileStamp FileStamp::of(const QString &path, const QByteArray &bytes)
{
#ifdef Q_OS_LINUX
    return {bytes.size(), QFileInfo(path).lastModified(), identityOf(path)};
#else
    return {bytes.size(), QFileInfo(path).lastModified(), hashOf(bytes)};
#endif
}

FileStamp FileStamp::of(const QString &path)
{
#ifdef Q_OS_LINUX
    const QFileInfo info(path);
    return {info.size(), info.lastModified(), identityOf(path)};
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return of(path, file.readAll());
#endif
}

bool FileStamp::changedOnDisk(const QString &path) const
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    if (isNull() || info.size() != size || info.lastModified() != modified)
        return true;
#ifdef Q_OS_LINUX
    return identityOf(path) != identity;
#else
    // Same size and time: only the bytes can tell a quick rewrite apart.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return hashOf(file.readAll()) != identity;
#endif
}
