#include "entrydays.h"

#include "diary.h"
#include "diarysearch.h"
#include "regionalsettings.h"

#include <algorithm>

EntryDays::EntryDays(const Diary &diary, QObject *parent) : QObject(parent), diary_(diary)
{
    connect(&diary_, &Diary::reset, this, &EntryDays::recount);
    connect(&diary_, &Diary::entryAdded, this,
            [this](const EntryRow &entry) { count(entry.date, +1); });
    connect(&diary_, &Diary::entryRemoved, this,
            [this](const EntryRow &entry) { count(entry.date, -1); });
    connect(&diary_, &Diary::entryReplaced, this,
            [this](const EntryRow &before, const EntryRow &after) {
                if (before.date == after.date)
                    return;
                count(before.date, -1);
                count(after.date, +1);
            });
    recount();
}

bool EntryDays::holdsEntries(const QString &dateKey, const RegionalSettings &regional) const
{
    const QString wanted = regional.toLower(dateKey.trimmed());
    if (rows_.contains(wanted))
        return true;
    return std::any_of(unlowered_.begin(), unlowered_.end(), [&](const QString &key) {
        return DiarySearch::matchesLowered(key, wanted, regional);
    });
}

void EntryDays::recount()
{
    rows_.clear();
    unlowered_.clear();
    const int entries = diary_.entryCount();
    for (int row = 0; row < entries; ++row) {
        const QString &key = diary_.cell(row, Diary::DateColumn);
        if (key.isEmpty())
            continue;
        auto found = rows_.find(key);
        if (found != rows_.end()) {
            ++*found;
            continue;
        }
        rows_.insert(key, 1);
        if (!DiarySearch::isLowerCase(key))
            unlowered_.insert(key);
    }
    emit changed();
}

void EntryDays::count(const QString &dateKey, int change)
{
    if (dateKey.isEmpty())
        return;
    auto found = rows_.find(dateKey);
    if (found == rows_.end()) {
        if (change < 0)
            return;
        rows_.insert(dateKey, change);
        if (!DiarySearch::isLowerCase(dateKey))
            unlowered_.insert(dateKey);
        emit changed();
        return;
    }
    *found += change;
    if (*found > 0)
        return;
    rows_.erase(found);
    unlowered_.remove(dateKey);
    emit changed();
}
