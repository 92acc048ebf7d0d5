#include "filestamp.h"

#include <QFile>
#include <QFileInfo>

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
// The stamp only tells whether this program's own view of the file still
// holds, so its hash needs no strength against forgery.
QByteArray hashOf(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}
#endif

} // namespace

FileStamp FileStamp::of(const QString &path)
{
    const QFileInfo info(path);
#ifdef Q_OS_LINUX
    return {info.size(), info.lastModified(), identityOf(path)};
#else
    return {info.size(), info.lastModified(), hashOf(path)};
#endif
}

void FileStamp::Reading::add(QByteArrayView piece)
{
    size_ += piece.size();
#ifndef Q_OS_LINUX
    hash_.addData(piece);
#endif
}

FileStamp FileStamp::Reading::stampOf(const QString &path) const
{
#ifdef Q_OS_LINUX
    return {size_, QFileInfo(path).lastModified(), identityOf(path)};
#else
    return {size_, QFileInfo(path).lastModified(), hash_.result()};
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
    return hashOf(path) != identity;
#endif
}
