#pragma once

#include "core/diaryrecords.h"
#include "core/entryrow.h"
#include "core/result.h"

#include <QString>
#include <QStringList>
#include <vector>

class Environment;
struct PrivateSeal;

// The rules of a diary's backup, one zip file: the diary file under its own
// name, README.txt beside it, and the text of every entry the diary names in
// the folder entries/ under its own name. Names are kept safe on every
// system: a character that some system refuses in a file name is written as
// "%" and the two hex digits of each of its UTF-8 bytes, and restoring turns
// it back. Restoring takes nothing whose name would lead out of its folder.
namespace DiaryBackup
{

inline const QString NoteName = QStringLiteral("README.txt");
inline const QString TextsFolder = QStringLiteral("entries");

// A file's name as the zip holds it: " * / : < > ? \ | %, the control
// characters, a blank or dot at the end and the first letter of a name that
// Windows keeps for a device (CON, NUL, COM1...) written as %XX.
QString zipNameOf(const QString &fileName);
// The file's name back from the zip's.
QString fileNameOf(const QString &zipName);

// The files a diary file names: each entry's text file once, in the order of
// the rows; and how many rows cannot name a file.
struct NamedTexts {
    QStringList fileNames;
    int unnamed = 0;
};
NamedTexts textsOf(const DiaryRecords &records, const Environment &environment,
                   const PrivateSeal *seal = nullptr);

// What a backup holds, by the names of its zip's members.
struct Contents {
    // The member that is the diary file, and the file name it restores to.
    QString diaryMember;
    QString diaryName;
};

// The contents of a backup, or why it cannot be restored: a name that leads
// out of its folder (../x, /abs, C:x, a\b), or members that are not a
// diary's backup.
Result<Contents> contentsOf(const QStringList &memberNames);

// The entry text file that a member of the zip restores to, or nothing when
// the member is not an entry text (the diary, the note, the folder itself).
// contentsOf has checked the names.
QString textFileOf(const QString &memberName);

// The name a restored text takes beside another text of its name, by the
// number of the try: "dentist 12-7-2026 (restored).txt", then
// "dentist 12-7-2026 (restored 2).txt". A subject holds no brackets, so it
// names no entry.
QString besideName(const QString &fileName, int attempt);

// The lines of README.txt: what the backup of the diary named diaryName,
// made at made, holds and how to put it back.
QStringList noteLines(const QString &diaryName, const QString &entryFolder, const QString &made);

} // namespace DiaryBackup
