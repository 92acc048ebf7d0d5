#pragma once

#include "diaryrecords.h"
#include "filestamp.h"
#include "result.h"

#include <QByteArray>
#include <QString>

class Diary;

namespace DiaryFile
{

// The records of every row of the diary, the blank last row included.
QByteArray encode(const Diary &diary);

// The entries that the records of a diary file hold. A short piece at the
// end is not a record, and a blank last record is the diary's blank row.
// Any bytes make records; the texts come back without the spaces around them.
DiaryRecords decode(QByteArrayView bytes);

// A million entries and the blank last row: far more than a diary written by
// hand holds. A larger file is refused before it is read, so that it cannot
// take all the memory, and a larger diary is not saved, so that whatever is
// saved opens again.
constexpr qint64 MaxEntries = 1000000;
constexpr qint64 MaxBytes = (MaxEntries + 1) * qint64(DiaryRecord::Length);

// Decodes the records of a diary file as its bytes come, a piece at a time,
// as decode() does with them whole.
class Decoder
{
public:
    // For a file of about that many bytes.
    explicit Decoder(qint64 bytes = 0) { records_.reserve(bytes / DiaryRecord::Length); }
    void add(QByteArrayView bytes);
    // The entries of every byte given.
    DiaryRecords finish();

private:
    DiaryRecords records_;
    // The start of a record whose end has not come yet.
    QByteArray held_;
    QByteArray lastRecord_;
};

// Reads the plain file at path, of at most MaxBytes, whole, and only then
// has the diary take its entries, with path as its name and the file's stamp.
// A file that cannot be read leaves the diary as it was. A private diary is
// refused here: PrivateDiaryFile opens it with its key.
Result<> open(Diary &diary, const QString &path);

// Reads the plain diary file at path into records and its stamp, as open()
// does, without a diary to take them.
Result<> read(const QString &path, DiaryRecords &records, FileStamp &stamp);

// Writes the diary to path. The records go to a temporary file beside it
// first, so the old diary stays whole until the new one is complete. On
// success the diary takes path as its name, the new file's stamp, and counts
// as saved. A private diary is sealed as PrivateDiaryFile writes it.
Result<> save(Diary &diary, const QString &path);

} // namespace DiaryFile
