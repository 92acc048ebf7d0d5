/*
 * Finds the user's data, settings and state folders, or a failure that says why none is known. On
 * Unix other than macOS, baseFolder reads the XDG base variables directly and falls back to a
 * folder under HOME, and programFolderIn adds the program's own subfolder where one is wanted. On
 * other systems Qt's writable locations are taken as they are, but only when they are absolute.
 */
#include "userfolders.h"

#include <QCoreApplication>
#include <QDir>

namespace UserFolders
{

namespace
{

// Gives tr() the UserFolders context for this file's messages.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(UserFolders)
};

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// The folder an XDG base variable names, else the one under the user's home.
Result<QString> baseFolder(const char *variable, const QString &underHome)
{
    // An unset variable gives an empty string, which is not absolute, so it falls back exactly as
    // a relative one does.
    const QString folder = qEnvironmentVariable(variable);
    if (QDir::isAbsolutePath(folder))
        return QDir::cleanPath(folder);
    const QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home))
        return Failure{Texts::tr("Your data folder is not known: HOME (\"%1\") is not an "
                                 "absolute path.")
                           .arg(home)};
    // For example, with XDG_STATE_HOME unset and HOME=/home/u, underHome .local/state gives
    // /home/u/.local/state.
    return QDir::cleanPath(home + u'/' + underHome);
}

// Where Qt puts the program's own data in a base folder.
QString programFolderIn(QString folder)
{
    // An empty name is skipped, so with no organization name and an application name D the result
    // is folder/D.
    for (const QString &part :
         {QCoreApplication::organizationName(), QCoreApplication::applicationName()}) {
        if (!part.isEmpty())
            folder += u'/' + part;
    }
    return folder;
}
#endif

} // namespace

Result<QString> localState()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const Result<QString> base = baseFolder("XDG_STATE_HOME", QStringLiteral(".local/state"));
    if (!base.ok())
        return base;
    return programFolderIn(base.value());
#else
    return data(QStandardPaths::AppLocalDataLocation);
#endif
}

Result<QString> data(QStandardPaths::StandardLocation location)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const Result<QString> base = baseFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
    // A failure passes through unchanged. The generic location is the base folder itself, while
    // any other location, AppDataLocation and AppLocalDataLocation alike, gets the same program
    // subfolder.
    if (!base.ok() || location == QStandardPaths::GenericDataLocation)
        return base;
    return programFolderIn(base.value());
#else
    const QString folder = QStandardPaths::writableLocation(location);
    // An empty answer from Qt is not absolute either, so it too becomes a failure.
    if (!QDir::isAbsolutePath(folder))
        return Failure{Texts::tr("Your data folder is not known.")};
    return folder;
#endif
}

Result<QString> config()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return baseFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!QDir::isAbsolutePath(folder))
        return Failure{Texts::tr("Your data folder is not known.")};
    return folder;
#endif
}

} // namespace UserFolders
