#include "filestamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace
{

QByteArray hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

} // namespace

FileStamp FileStamp::of(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    return {bytes.size(), info.lastModified(), hashOf(bytes)};
}

bool FileStamp::changedOnDisk(const QString &path) const
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    if (isNull() || info.size() != size || info.lastModified() != modified)
        return true;
    // Same size and time: only the bytes can tell a quick rewrite apart.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return hashOf(file.readAll()) != hash;
}
