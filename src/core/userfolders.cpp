#include "userfolders.h"

#include <QCoreApplication>
#include <QDir>

namespace UserFolders
{

namespace
{

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(UserFolders)
};

} // namespace

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
namespace
{

// The base folder that the variable names, or else the one under HOME.
Result<QString> baseFolder(const char *variable, const char *underHome)
{
    QString folder = qEnvironmentVariable(variable);
    if (!QDir::isAbsolutePath(folder)) {
        const QString home = qEnvironmentVariable("HOME");
        if (!QDir::isAbsolutePath(home))
            return Failure{Texts::tr("Your data folder is not known: HOME (\"%1\") is not an "
                                     "absolute path.")
                               .arg(home)};
        folder = home + QLatin1String(underHome);
    }
    return QDir::cleanPath(folder);
}

// Where Qt puts the program's own data in a base folder.
QString programFolderIn(QString folder)
{
    for (const QString &part :
         {QCoreApplication::organizationName(), QCoreApplication::applicationName()}) {
        if (!part.isEmpty())
            folder += u'/' + part;
    }
    return folder;
}

} // namespace
#endif

Result<QString> localState()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const Result<QString> base = baseFolder("XDG_STATE_HOME", "/.local/state");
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
    const Result<QString> base = baseFolder("XDG_DATA_HOME", "/.local/share");
    if (!base.ok() || location == QStandardPaths::GenericDataLocation)
        return base;
    return programFolderIn(base.value());
#else
    const QString folder = QStandardPaths::writableLocation(location);
    if (!QDir::isAbsolutePath(folder))
        return Failure{Texts::tr("Your data folder is not known.")};
    return folder;
#endif
}

} // namespace UserFolders
