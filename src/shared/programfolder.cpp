/*
 * Gives the folder that file names are resolved in: the executable's folder unless setPath named
 * another, where setting an empty path works like useExecutableFolder.
 */
#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace
{
QString overriddenFolder;
}

QString ProgramFolder::path()
{
    if (!overriddenFolder.isEmpty())
        return overriddenFolder;
    return QCoreApplication::applicationDirPath();
}

QString ProgramFolder::filePath(const QString &fileName)
{
    return QDir(path()).filePath(fileName);
}

void ProgramFolder::setPath(const QString &folder)
{
    overriddenFolder = folder;
}

void ProgramFolder::useExecutableFolder()
{
    overriddenFolder.clear();
}
