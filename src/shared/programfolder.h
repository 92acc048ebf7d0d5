#pragma once

#include <QString>

// The folder of the program's executable. Every entry text file of every diary
// lives here; tests point it at a temporary folder.
class ProgramFolder
{
public:
    static QString path();
    static QString filePath(const QString &fileName);

    static void setPath(const QString &folder);
    static void useExecutableFolder();
};
