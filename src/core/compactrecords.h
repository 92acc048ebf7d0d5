#pragma once

#include "diaryrecords.h"

#include <QByteArray>
#include <QByteArrayView>

// A diary's records without the blanks that fill their fields: each field as
// its length in one byte and its bytes up to the last that is not a blank,
// and no carriage return. A private diary seals its records in this form, in
// about half the bytes of its records, and turns them back into records as it
// opens them: the same records, byte for byte.
namespace CompactRecords
{

// Appends the rows from first up to end of records.
void append(const DiaryRecords &records, int first, int end, QByteArray &out);
// Appends whole records of a diary file.
void appendRecords(QByteArrayView records, QByteArray &out);

// Turns compact records back into records, whatever the pieces they come in.
class Expander
{
public:
    // Appends to records those that compact completes; false where compact
    // cannot be compact records (a field longer than its width).
    bool add(QByteArrayView compact, QByteArray &records);
    // Whether the records ended whole.
    bool whole() const { return held_.isEmpty() && !damaged_; }

private:
    // The start of a record that the next piece completes.
    QByteArray held_;
    bool damaged_ = false;
};

} // namespace CompactRecords
