#pragma once

// Linux only: file systems mounted for a test, which needs root.
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/mount.h>

// A small file system of its own, mounted for the life of the guard, on a
// folder of its own or the folder at; root only. It fills up after 64 KB, or
// the size given, and can be made read-only or filled up to a few bytes.
class TinyDisk
{
public:
    explicit TinyDisk(const QByteArray &size = "64k", const QString &at = QString()) : at_(at)
    {
        mounted_ = ::mount("tmpfs", path().toLocal8Bit().constData(), "tmpfs", 0,
                           ("size=" + size + ",mode=0700").constData()) == 0;
    }
    ~TinyDisk()
    {
        if (mounted_)
            ::umount2(path().toLocal8Bit().constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString path() const { return at_.isEmpty() ? folder_.path() : at_; }
    QString filePath(const QString &name) const { return path() + u'/' + name; }
    // Fills the disk with a file of its own, so that only free bytes are left.
    bool fillLeaving(qint64 free)
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray chunk(4096, 'f');
        while (filler.write(chunk) == chunk.size()) {
        }
        filler.resize(filler.size() - free);
        filler.close();
        return QStorageInfo(path()).bytesAvailable() == free;
    }
    bool makeReadOnly()
    {
        return ::mount(nullptr, path().toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                       nullptr) == 0;
    }

private:
    QTemporaryDir folder_;
    QString at_;
    bool mounted_ = false;
};

#define MOUNT_OR_SKIP(disk)                                                                        \
    do {                                                                                           \
        if (!(disk).mounted())                                                                     \
            QSKIP("mounting a small file system needs root (CAP_SYS_ADMIN); not possible here");   \
    } while (false)
