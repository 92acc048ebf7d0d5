/*
 * Merges three versions of a diary's rows, all in the constructor. Each row is keyed by its date
 * and subject fields and its place among equal ones. Rows of mine, then unmatched rows of theirs,
 * are matched by key against base and the other side, comparing only the time field. The outcome
 * is a list of picks and the conflicts, which result() replays. mine and theirs are kept by
 * reference, so they must outlive result(); base is read only here.
 */
#include "diarymerge.h"

#include <QHash>

namespace
{

// Each row's key: its date and subject fields, and how many rows of the same
// date and subject come before it in its version.
class Keys
{
public:
    explicit Keys(const DiaryRecords &records)
    {
        QHash<QByteArray, int> seen;
        keys_.reserve(std::size_t(records.count()));
        rows_.reserve(records.count());
        for (int row = 0; row < records.count(); ++row) {
            // The fields are fixed-width and space-filled, so date then subject join without
            // ambiguity. The count is looked up before it is appended: the first and second rows
            // with the same date and subject get 0 and 1.
            QByteArray key = records.field(row, DiaryRecords::DateColumn).toByteArray();
            key += records.field(row, DiaryRecords::SubjectColumn);
            key += QByteArray::number(seen[key]++);
            rows_.insert(key, row);
            keys_.push_back(std::move(key));
        }
    }

    const QByteArray &keyOf(int row) const { return keys_[std::size_t(row)]; }
    int rowOf(const QByteArray &key) const { return rows_.value(key, -1); }

private:
    std::vector<QByteArray> keys_;
    QHash<QByteArray, int> rows_;
};

bool sameTime(const DiaryRecords &one, int oneRow, const DiaryRecords &other, int otherRow)
{
    return one.field(oneRow, DiaryRecords::TimeColumn) ==
           other.field(otherRow, DiaryRecords::TimeColumn);
}

} // namespace

DiaryMerge::DiaryMerge(const DiaryRecords &base, const DiaryRecords &mine,
                       const DiaryRecords &theirs, const TextOnDisk &textOnDisk)
    : mine_(mine), theirs_(theirs)
{
    const Keys baseKeys(base);
    const Keys mineKeys(mine);
    const Keys theirsKeys(theirs);
    std::vector<bool> theirsTaken(std::size_t(theirs.count()), false);

    for (int row = 0; row < mine.count(); ++row) {
        const QByteArray &key = mineKeys.keyOf(row);
        const int baseRow = baseKeys.rowOf(key);
        const int theirsRow = theirsKeys.rowOf(key);
        if (theirsRow >= 0)
            theirsTaken[std::size_t(theirsRow)] = true;
        if (theirsRow < 0) {
            // Added here, or deleted there: a delete takes only what was
            // left alone here, and whose text is gone.
            if (baseRow < 0 || !sameTime(mine, row, base, baseRow) || textOnDisk(mine.row(row)))
                picks_.push_back({Side::Mine, row});
            continue;
        }
        // Base T0, mine T0, theirs T2 takes theirs. Mine T1, theirs T2 is a conflict, and so is a
        // row both sides added with different times.
        if (sameTime(mine, row, theirs, theirsRow) ||
            (baseRow >= 0 && sameTime(theirs, theirsRow, base, baseRow))) {
            picks_.push_back({Side::Mine, row});
        } else if (baseRow >= 0 && sameTime(mine, row, base, baseRow)) {
            picks_.push_back({Side::Theirs, theirsRow});
        } else {
            picks_.push_back({Side::Mine, row, int(conflicts_.size()), theirsRow});
            conflicts_.append({mine.row(row), theirs.row(theirsRow)});
        }
    }

    // This runs after all of mine, so rows only theirs holds follow mine in theirs' order.
    for (int row = 0; row < theirs.count(); ++row) {
        if (theirsTaken[std::size_t(row)])
            continue;
        const int baseRow = baseKeys.rowOf(theirsKeys.keyOf(row));
        // Added there, or deleted here.
        if (baseRow < 0 || !sameTime(theirs, row, base, baseRow) || textOnDisk(theirs.row(row)))
            picks_.push_back({Side::Theirs, row});
    }
}

DiaryRecords DiaryMerge::result(const QList<Choice> &choices) const
{
    DiaryRecords merged;
    merged.reserve(qsizetype(picks_.size()));
    for (const Pick &pick : picks_) {
        const DiaryRecords &from = pick.side == Side::Mine ? mine_ : theirs_;
        if (pick.conflict < 0) {
            merged.appendRow(from, pick.row);
            continue;
        }
        // QList::value gives Both for a conflict past the end of choices. Both writes mine's row,
        // then theirs'.
        const Choice choice = choices.value(pick.conflict, Choice::Both);
        if (choice != Choice::Theirs)
            merged.appendRow(mine_, pick.row);
        if (choice != Choice::Mine)
            merged.appendRow(theirs_, pick.theirsRow);
    }
    return merged;
}
