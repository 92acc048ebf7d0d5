/*
 * Counts the rows per date key of a diary, so that asking whether a day holds entries is one hash
 * lookup. recount builds the counts from every row when the diary is reset. The add, remove and
 * replace announcements then adjust single counts. Each new key that lower-casing would change is
 * recorded in unlowered_, so holdsEntries can still match it by text. changed is emitted when a
 * key appears or disappears, and on every recount.
 */
#include "entrydays.h"

#include "diary.h"
#include "diarysearch.h"
#include "regionalsettings.h"

#include <algorithm>
#include <cstring>

EntryDays::DateField::DateField(QByteArrayView field)
{
    static_assert(sizeof(first) + sizeof(second) == DiaryRecord::DateWidth);
    // Bytes past the end of a shorter view stay zero, so it hashes like its zero-padded field; a
    // longer view is cut at DateWidth.
    char bytes[DiaryRecord::DateWidth] = {};
    std::memcpy(bytes, field.data(), size_t(qMin(field.size(), qsizetype(sizeof(bytes)))));
    std::memcpy(&first, bytes, sizeof(first));
    std::memcpy(&second, bytes + sizeof(first), sizeof(second));
}

std::array<char, DiaryRecord::DateWidth> EntryDays::DateField::bytes() const
{
    std::array<char, DiaryRecord::DateWidth> bytes;
    std::memcpy(bytes.data(), &first, sizeof(first));
    std::memcpy(bytes.data() + sizeof(first), &second, sizeof(second));
    return bytes;
}

namespace
{

// Whether lower-casing leaves a field as it is: ASCII byte by byte, as most
// keys are, anything else as its text.
bool isLowerCase(QByteArrayView field)
{
    for (const char byte : field) {
        if (static_cast<unsigned char>(byte) >= 0x80)
            return DiarySearch::isLowerCase(DiaryRecords::textOf(field));
        if (byte >= 'A' && byte <= 'Z')
            return false;
    }
    return true;
}

} // namespace

EntryDays::EntryDays(const Diary &diary, QObject *parent) : QObject(parent), diary_(diary)
{
    connect(&diary_, &Diary::modelReset, this, &EntryDays::recount);
    connect(&diary_, &Diary::entryAdded, this,
            [this](const EntryRow &entry) { count(entry.date, +1); });
    connect(&diary_, &Diary::entryRemoved, this,
            [this](const EntryRow &entry) { count(entry.date, -1); });
    connect(&diary_, &Diary::entryReplaced, this,
            [this](const EntryRow &before, const EntryRow &after) {
                // A replace within one day leaves every count as it was.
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
    // The wanted key is lowered, but rows_ holds keys as stored. A key that lowering changes is
    // therefore not found by lookup, so those few are matched one by one by text.
    if (DiaryRecords::fits(wanted, Diary::DateColumn) &&
        rows_.contains(DateField(DiaryRecords::fieldOf(wanted, Diary::DateColumn))))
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
    // Room for a day per row, up to some two centuries of days, so that the
    // count never waits for the table to grow.
    rows_.reserve(qMin(records.count(), 1 << 16));
    QByteArrayView previous;
    int *counted = nullptr;
    for (int row = 0; row < records.count(); ++row) {
        // The entries of a day mostly follow each other.
        const QByteArrayView field = records.field(row, Diary::DateColumn);
        // The hash is consulted again only when the field changes, so a run of rows of one day
        // costs one lookup. counted is used only until the next countOf, which may insert.
        if (field != previous) {
            previous = field;
            counted = &countOf(DateField(field));
        }
        ++*counted;
    }
    // Rows without a date hold no day's entries.
    rows_.remove(DateField(DiaryRecords::fieldOf(QString(), Diary::DateColumn)));
    emit changed();
}

// The count of a field, made where there is none yet.
int &EntryDays::countOf(const DateField &field)
{
    const qsizetype before = rows_.size();
    int &counted = rows_[field];
    // A grown size shows that operator[] just made the entry with a count of zero; only then is
    // the key checked for lower case.
    if (rows_.size() != before) {
        const auto bytes = field.bytes();
        const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
        if (!isLowerCase(view))
            unlowered_.insert(view.toByteArray());
    }
    return counted;
}

void EntryDays::count(const QString &dateKey, int change)
{
    if (dateKey.isEmpty())
        return;
    const DateField field(DiaryRecords::fieldOf(dateKey, Diary::DateColumn));
    auto found = rows_.find(field);
    if (found == rows_.end()) {
        // An unknown key is never made by a removal, so no count starts below zero.
        if (change < 0)
            return;
        countOf(field) = change;
        emit changed();
        return;
    }
    *found += change;
    // A count that falls to zero or below drops the key, so rows_ holds only days with entries.
    if (*found > 0)
        return;
    rows_.erase(found);
    // unlowered_ is nearly always empty, and then no byte array is built.
    if (!unlowered_.isEmpty()) {
        const auto bytes = field.bytes();
        unlowered_.remove(QByteArray(bytes.data(), qsizetype(bytes.size())));
    }
    emit changed();
}
