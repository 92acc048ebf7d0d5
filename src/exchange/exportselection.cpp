/*
 * Decides which rows an export holds and in what order. datesOf reads each row's day once, daysOf
 * finds the span of the valid days, and select keeps the rows within a chosen span, sorted by day.
 * Undated rows are either appended after the dated ones or only counted.
 */
#include "core/diary.h"
#include "core/entrynames.h"
#include "diaryexport.h"

#include <algorithm>

// Which entries an export holds, and in what order.
namespace DiaryExport
{

DatedRows datesOf(const Diary &diary, const RegionalSettings &regional)
{
    const EntryNames::DateKeyReader reader(regional);
    DatedRows rows;
    rows.days.reserve(std::size_t(diary.entryCount()));
    rows.blank.reserve(std::size_t(diary.entryCount()));
    for (int row = 0; row < diary.entryCount(); ++row) {
        const QString key = diary.cell(row, Diary::DateColumn);
        // A row with no date, time or subject is blank: it gets an invalid day and is never
        // exported.
        rows.blank.push_back(key.isEmpty() && diary.cell(row, Diary::TimeColumn).isEmpty() &&
                             diary.cell(row, Diary::SubjectColumn).isEmpty());
        rows.days.push_back(rows.blank.back() ? QDate() : reader.dayOf(key));
    }
    return rows;
}

std::optional<Days> daysOf(const DatedRows &rows)
{
    std::optional<Days> days;
    for (const QDate day : rows.days) {
        if (!day.isValid())
            continue;
        if (!days)
            days = Days{day, day};
        days->first = qMin(days->first, day);
        days->last = qMax(days->last, day);
    }
    return days;
}

Selection select(const DatedRows &rows, const std::optional<Days> &days)
{
    struct Dated {
        qint64 day;
        int row;
    };
    std::vector<Dated> dated;
    std::vector<int> undated;
    dated.reserve(rows.days.size());
    for (std::size_t row = 0; row < rows.days.size(); ++row) {
        if (rows.blank[row])
            continue;
        const QDate day = rows.days[row];
        if (!day.isValid())
            undated.push_back(int(row));
        else if (!days || (day >= days->first && day <= days->last))
            dated.push_back({day.toJulianDay(), int(row)});
    }
    // stable_sort keeps rows of the same day in diary order. Rows 0 to 3 dated 3 Mar, 1 Mar, none
    // and 1 Mar give 1, 3, 0 and then 2 when no span is set.
    std::stable_sort(dated.begin(), dated.end(),
                     [](const Dated &a, const Dated &b) { return a.day < b.day; });

    Selection selection;
    selection.rows.reserve(dated.size() + undated.size());
    for (const Dated &entry : dated)
        selection.rows.push_back(entry.row);
    // With a span, undated rows are left out and only counted; without one, they follow the dated
    // rows.
    if (days)
        selection.undated = int(undated.size());
    else
        selection.rows.insert(selection.rows.end(), undated.begin(), undated.end());
    return selection;
}

} // namespace DiaryExport
