#include "filestamp.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace
{

// A fast hash: the stamp only tells whether this program's own view of the
// file still holds, so it needs no strength against forgery, and Open and
// Save of a large diary must not wait for it.
QByteArray hashOf(const QByteArray &bytes)
{
    const size_t hash = qHash(QByteArrayView(bytes), 0);
    return QByteArray(reinterpret_cast<const char *>(&hash), sizeof hash);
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
