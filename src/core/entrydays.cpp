#include "entrydays.h"

#include "diary.h"
#include "diarysearch.h"
#include "regionalsettings.h"

#include <algorithm>

EntryDays::EntryDays(const Diary &diary, QObject *parent) : QObject(parent), diary_(diary)
{
    connect(&diary_, &Diary::modelReset, this, &EntryDays::recount);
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
    if (DiaryRecords::fits(wanted, Diary::DateColumn) &&
        rows_.contains(DiaryRecords::fieldOf(wanted, Diary::DateColumn)))
        return true;
    return std::any_of(unlowered_.begin(), unlowered_.end(), [&](const QByteArray &field) {
        return DiarySearch::matchesLowered(DiaryRecords::textOf(field), wanted, regional);
    });
}

void EntryDays::recount()
{
    rows_.clear();
    unlowered_.clear();
    const DiaryRecords &records = diary_.records();
    QByteArrayView previous;
    QHash<QByteArray, int>::iterator counted;
    for (int row = 0; row < records.count(); ++row) {
        // The entries of a day mostly follow each other.
        const QByteArrayView field = records.field(row, Diary::DateColumn);
        if (field == previous) {
            ++*counted;
            continue;
        }
        previous = field;
        counted = rows_.find(QByteArray::fromRawData(field.data(), field.size()));
        if (counted == rows_.end())
            counted = insert(field.toByteArray());
        ++*counted;
    }
    // Rows without a date hold no day's entries.
    rows_.remove(DiaryRecords::fieldOf(QString(), Diary::DateColumn));
    emit changed();
}

QHash<QByteArray, int>::iterator EntryDays::insert(const QByteArray &field)
{
    if (!DiarySearch::isLowerCase(DiaryRecords::textOf(field)))
        unlowered_.insert(field);
    return rows_.insert(field, 0);
}

void EntryDays::count(const QString &dateKey, int change)
{
    if (dateKey.isEmpty())
        return;
    const QByteArray field = DiaryRecords::fieldOf(dateKey, Diary::DateColumn);
    auto found = rows_.find(field);
    if (found == rows_.end()) {
        if (change < 0)
            return;
        insert(field).value() = change;
        emit changed();
        return;
    }
    *found += change;
    if (*found > 0)
        return;
    rows_.erase(found);
    unlowered_.remove(field);
    emit changed();
}
