#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

class RegionalSettings;

// How an entry is named. Its date key is the date in the user's short date
// form with "/", "\", "'" and ":" made "-", so that it can be part of a file
// name; dots and every other character stay, so 06.12.2026 keeps its dots.
// The key names the entry and its file: entries made under another short
// date setting keep the key they were made with. It is read back into a day
// only where entries are put in date order, by the setting in force now.
namespace EntryNames
{

QString dateKeyOf(const QString &shortDate);

// The date key of a day. Where the short date would not fit the record's
// 12-character field, or holds a character the code page cannot store, the
// key is the date in digits instead, in the short date's order ("2026-12-07"),
// so that a key always names the same file before and after a save.
QString dateKey(const RegionalSettings &regional, QDate date);

// Reads date keys back into days under one regional setting: the key read
// as the short date it was made from ("12-7-2026" under M/d/yyyy,
// "07.12.2026" under dd.MM.yyyy), or as its digit form ("2026-12-07"). A
// two-digit year is taken between 1930 and 2029. Where day, month and year
// stand in the key is found once, so that a reader reads many keys quickly.
class DateKeyReader
{
public:
    explicit DateKeyReader(const RegionalSettings &regional);

    // The day the key names; invalid when the key cannot be read so.
    QDate dayOf(const QString &key) const;

private:
    QDate readSpelledOut(const QString &key) const;

    const RegionalSettings &regional_;
    // For day, month and year, which of the key's three numbers it is.
    std::array<int, 3> order_{};
    QStringList shortFormats_;
};

// The characters a subject cannot hold, since it is part of a file name:
// " ( ) * / : < > ? \ and the control characters.
bool isRefusedInSubject(QChar character);
bool hasRefusedCharacter(const QString &subject);

// Whether a subject and a date key can name an entry text file in the entry
// folder: as the entry dialog makes them, with none of the characters a
// subject cannot hold, and a key without "/", "\", ":", "'" or control
// characters. A diary file is data from anywhere; a row of it that fails
// this must never reach the file system.
bool namesFile(const QString &subject, const QString &dateKey);

// The name of the entry text file of a subject (as the diary holds it, in
// lower case) and a date key: "<subject> <key>.txt".
QString textFileName(const QString &subject, const QString &dateKey);

} // namespace EntryNames
