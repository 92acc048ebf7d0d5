#pragma once

#include <QDate>
#include <QString>

// How an entry is named. Its date key is the date in the user's short date
// form with "/", "\", "'" and ":" made "-", so that it can be part of a file
// name; dots and every other character stay, so 06.12.2026 keeps its dots.
// The key is never parsed back into a date: entries made under another short
// date setting keep the key they were made with.
namespace EntryNames
{

QString dateKey(QDate date);
QString dateKeyOf(const QString &dateText);

// The entry text file of a subject (as the grid holds it, in lower case) and a
// date key: "<subject> <key>.txt" in the program's folder.
QString textFilePath(const QString &subject, const QString &dateKey);

} // namespace EntryNames
