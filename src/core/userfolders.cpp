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

Result<QString> data(QStandardPaths::StandardLocation location)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    QString folder = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(folder)) {
        const QString home = qEnvironmentVariable("HOME");
        if (!QDir::isAbsolutePath(home))
            return Failure{Texts::tr("Your data folder is not known: HOME (\"%1\") is not an "
                                     "absolute path.")
                               .arg(home)};
        folder = home + QStringLiteral("/.local/share");
    }
    folder = QDir::cleanPath(folder);
    if (location == QStandardPaths::GenericDataLocation)
        return folder;
    // Where Qt puts the program's own data in it.
    for (const QString &part :
         {QCoreApplication::organizationName(), QCoreApplication::applicationName()}) {
        if (!part.isEmpty())
            folder += u'/' + part;
    }
    return folder;
#else
    const QString folder = QStandardPaths::writableLocation(location);
    if (!QDir::isAbsolutePath(folder))
        return Failure{Texts::tr("Your data folder is not known.")};
    return folder;
#endif
}

} // namespace UserFolders
