#pragma once

#include "core/diaryrecords.h"
#include "core/entryrow.h"

#include <QDebug>
#include <QMetaType>
#include <vector>

// Diary rows as test data; a failed comparison shows them as (date, time, subject).
using EntryRows = std::vector<EntryRow>;
Q_DECLARE_METATYPE(EntryRows)

inline QDebug operator<<(QDebug debug, const EntryRow &row)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << '(' << row.date << ", " << row.time << ", " << row.subject << ')';
    return debug;
}

// The records of rows as a diary file holds them: a blank last row is the
// diary's own blank row, not an entry.
inline DiaryRecords recordsOf(EntryRows rows)
{
    if (!rows.empty() && rows.back().isBlank())
        rows.pop_back();
    DiaryRecords records;
    for (const EntryRow &row : rows)
        records.append(row);
    return records;
}

// The rows of a diary of these records, its blank last row included.
inline EntryRows rowsOf(const DiaryRecords &records)
{
    EntryRows rows;
    for (int row = 0; row < records.count(); ++row)
        rows.push_back(records.row(row));
    rows.emplace_back();
    return rows;
}
