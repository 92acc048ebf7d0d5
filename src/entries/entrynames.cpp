/*
 * Builds entry names. dateKey formats a date in the current regional short form and passes it to
 * dateKeyOf, and textFilePath joins a subject and that key into a file name, so "walk" with key
 * "06-12-2026" gives "walk 06-12-2026.txt" in the program's folder.
 */
#include "entrynames.h"

#include "shared/programfolder.h"
#include "shared/regionalsettings.h"

namespace EntryNames
{

QString dateKey(QDate date)
{
    return dateKeyOf(RegionalSettings::current().shortDate(date));
}

QString dateKeyOf(const QString &dateText)
{
    QString key = dateText;
    for (QChar &character : key) {
        if (character == u'/' || character == u'\\' || character == u'\'' || character == u':')
            character = u'-';
    }
    return key;
}

QString textFilePath(const QString &subject, const QString &dateKey)
{
    return ProgramFolder::filePath(subject + u' ' + dateKey + QStringLiteral(".txt"));
}

} // namespace EntryNames
