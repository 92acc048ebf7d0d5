/*
 * Copies each row the diary reports, in order, so tests can compare whole diaries.
 */
#include "diaryrows.h"

#include "core/diary.h"

EntryRows diaryRows(const Diary &diary)
{
    EntryRows rows;
    rows.reserve(std::size_t(diary.rowCount()));
    for (int row = 0; row < diary.rowCount(); ++row)
        rows.push_back(diary.row(row));
    return rows;
}
