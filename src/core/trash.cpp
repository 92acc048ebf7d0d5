#include "trash.h"

#include <QFile>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include "environment.h"
#include "userfolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Trash
{

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)

// The trash of the freedesktop.org desktops, done here: Qt 6.4 tries name
// after name without end where the trash's info folder cannot be written.
namespace
{

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Trash)
};

// How many names a file is tried under before the trash counts as full.
constexpr int namesToTry = 100;

// Makes a folder of the trash where it is not there yet, or says why not.
Result<> makeFolder(const QString &path, bool ownerOnly)
{
    errno = 0;
    if (ownerOnly ? Environment::makePrivateFolder(path) : QDir().mkpath(path))
        return {};
    return Failures::ofFile(path, errno != 0 ? qt_error_string(errno)
                                             : Texts::tr("The trash cannot be made there."));
}

// The failure, and the information file made for it, which must go with it.
Failure withoutInfo(Failure failure, QFile &infoFile)
{
    if (!infoFile.remove() && infoFile.exists())
        failure.message +=
            u'\n' + Failures::ofFile(infoFile.fileName(), Failures::reasonOf(infoFile)).message;
    return failure;
}

bool statusOf(const QString &path, struct stat &status)
{
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// The trash for a file: the user's own for a file on the disk of the user's
// data folder; for a file on another disk, that disk's trash, the one the
// administrator set up (.Trash, sticky, holding a folder for each user) or
// else the user's own there (.Trash-<uid>).
Result<QString> trashFor(const QString &path)
{
    const Result<QString> data = UserFolders::data(QStandardPaths::GenericDataLocation);
    if (!data.ok())
        return data;
    if (const Result<> made = makeFolder(data.value(), false); !made.ok())
        return made.failure();
    struct stat file {
    };
    struct stat home {
    };
    if (!statusOf(QFileInfo(path).absolutePath(), file) || !statusOf(data.value(), home) ||
        file.st_dev == home.st_dev)
        return data.value() + QStringLiteral("/Trash");
    const QString top = QStorageInfo(QFileInfo(path).absolutePath()).rootPath();
    const QString uid = QString::number(::getuid());
    struct stat shared {
    };
    if (statusOf(top + QStringLiteral("/.Trash"), shared) && S_ISDIR(shared.st_mode) &&
        (shared.st_mode & S_ISVTX)) {
        const QString own = top + QStringLiteral("/.Trash/") + uid;
        if (Environment::makePrivateFolder(own))
            return own;
    }
    return top + QStringLiteral("/.Trash-") + uid;
}

// The name in the trash for the k-th try: the file's own, and after that
// one made unique by the moment, as "name.1796726124217.txt", so that a trash
// holding many files of one name does not take many tries.
QString nameInTrash(const QFileInfo &file, int k, qint64 moment)
{
    if (k == 1)
        return file.fileName();
    const QString suffix = file.suffix();
    return file.completeBaseName() + u'.' + QString::number(moment + k) +
           (suffix.isEmpty() ? QString() : u'.' + suffix);
}

} // namespace

Result<> moveToTrash(const QString &path)
{
    const Result<QString> trash = trashFor(path);
    if (!trash.ok())
        return trash.failure();
    const QDir folder(trash.value());
    for (const QString &made : {folder.path(), folder.filePath(QStringLiteral("files")),
                                folder.filePath(QStringLiteral("info"))}) {
        if (const Result<> making = makeFolder(made, made == folder.path()); !making.ok())
            return making;
    }

    const QFileInfo file(path);
    const QByteArray info =
        "[Trash Info]\nPath=" + QUrl::toPercentEncoding(file.absoluteFilePath(), "/") +
        "\nDeletionDate=" +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toUtf8() +
        '\n';
    const qint64 moment = QDateTime::currentMSecsSinceEpoch();
    for (int k = 1; k <= namesToTry; ++k) {
        const QString name = nameInTrash(file, k, moment);
        const QFileInfo target(folder.filePath(QStringLiteral("files/") + name));
        if (target.exists() || target.isSymLink())
            continue;
        // The information file is made first, and only where there is none of
        // that name: it is what claims the name.
        QFile infoFile(
            folder.filePath(QStringLiteral("info/") + name + QStringLiteral(".trashinfo")));
        if (!infoFile.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(infoFile.fileName()))
                continue;
            return Failures::ofFile(infoFile.fileName(), Failures::reasonOf(infoFile));
        }
        if (infoFile.write(info) != info.size() || !infoFile.flush())
            return withoutInfo(Failures::ofFile(infoFile.fileName(), Failures::reasonOf(infoFile)),
                               infoFile);
        infoFile.close();
        if (std::rename(QFile::encodeName(path).constData(),
                        QFile::encodeName(target.filePath()).constData()) != 0)
            return withoutInfo(Failures::ofFile(path, qt_error_string(errno)), infoFile);
        return {};
    }
    return Failures::ofFile(folder.path(),
                            Texts::tr("The trash holds too many files of this name."));
}

#else

Result<> moveToTrash(const QString &path)
{
    QFile file(path);
    if (file.moveToTrash())
        return {};
    return Failures::ofFile(path, Failures::reasonOf(file));
}

#endif

} // namespace Trash
