#pragma once

#include "entryrow.h"
#include "filestamp.h"

#include <QByteArray>
#include <QString>
#include <vector>

class Diary;

// One record of a diary file: the date key, time text and subject of one
// diary row, each in Windows-1252, filled with spaces or cut to its width, and a
// carriage return. A diary file is nothing but these records, one per
// row of the diary, the blank last row included; it has no header and no count.
struct DiaryRecord {
    static constexpr int DateWidth = 12;
    static constexpr int TimeWidth = 12;
    static constexpr int SubjectWidth = 70;
    static constexpr int Length = DateWidth + TimeWidth + SubjectWidth + 1;

    QString Date;
    QString Time;
    QString Subject;
    char Terminator = '\r';

    void appendTo(QByteArray &out) const;
};

// What reading a diary file gave: the diary's rows, or why it failed.
struct DiaryReadResult {
    std::vector<EntryRow> rows;
    QString error;
    FileStamp stamp;

    bool ok() const { return error.isEmpty(); }
};

namespace DiaryFile
{

// The records of every row of the diary.
QByteArray encode(const Diary &diary);

// The rows that the records of a diary file make. A short piece at the end
// is not a record. Any bytes make records; the texts come back without the
// spaces around them. The rows always end in a blank row, also when the file
// held no whole record or its last record was not blank.
std::vector<EntryRow> decode(QByteArrayView bytes);

// A million entries and the blank last row: far more than a diary written by
// hand holds. A larger file is refused before it is read, so that it cannot
// take all the memory (reading one takes a few times its size), and a larger
// diary is not saved, so that whatever is saved opens again.
constexpr qint64 MaxEntries = 1000000;
constexpr qint64 MaxBytes = (MaxEntries + 1) * qint64(DiaryRecord::Length);

// Reads a plain file of at most MaxBytes; anything else comes back as an
// error that names the file and says why.
DiaryReadResult read(const QString &path);

// Writes the diary to path. The records go to a temporary file beside it
// first, so the old diary stays whole until the new one is complete. On
// success the diary takes path as its name, the new file's stamp, and counts
// as saved. Returns an empty string, or a message that says what failed and
// names the file.
QString save(Diary &diary, const QString &path);

} // namespace DiaryFile
