#include "core/diary.h"
#include "core/entrynames.h"
#include "diaryexport.h"

#include <algorithm>

// Which entries an export holds, and in what order.
namespace DiaryExport
{

std::optional<Days> daysOf(const Diary &diary, const RegionalSettings &regional)
{
    const EntryNames::DateKeyReader reader(regional);
    std::optional<Days> days;
    for (int row = 0; row < diary.entryCount(); ++row) {
        const QDate day = reader.dayOf(diary.cell(row, Diary::DateColumn));
        if (!day.isValid())
            continue;
        if (!days)
            days = Days{day, day};
        days->first = qMin(days->first, day);
        days->last = qMax(days->last, day);
    }
    return days;
}

Selection select(const Diary &diary, const RegionalSettings &regional,
                 const std::optional<Days> &days)
{
    const EntryNames::DateKeyReader reader(regional);
    struct Dated {
        qint64 day;
        int row;
    };
    std::vector<Dated> dated;
    std::vector<int> undated;
    dated.reserve(std::size_t(diary.entryCount()));
    for (int row = 0; row < diary.entryCount(); ++row) {
        const QString &key = diary.cell(row, Diary::DateColumn);
        if (key.isEmpty() && diary.cell(row, Diary::TimeColumn).isEmpty() &&
            diary.cell(row, Diary::SubjectColumn).isEmpty())
            continue;
        const QDate day = reader.dayOf(key);
        if (!day.isValid())
            undated.push_back(row);
        else if (!days || (day >= days->first && day <= days->last))
            dated.push_back({day.toJulianDay(), row});
    }
    std::stable_sort(dated.begin(), dated.end(),
                     [](const Dated &a, const Dated &b) { return a.day < b.day; });

    Selection selection;
    selection.rows.reserve(dated.size() + undated.size());
    for (const Dated &entry : dated)
        selection.rows.push_back(entry.row);
    if (days)
        selection.undated = int(undated.size());
    else
        selection.rows.insert(selection.rows.end(), undated.begin(), undated.end());
    return selection;
}

} // namespace DiaryExport
