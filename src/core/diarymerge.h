#pragma once

#include "diaryrecords.h"
#include "entryrow.h"

#include <QList>
#include <functional>
#include <vector>

// Two versions of one diary made apart, on two computers or in two copies of
// the program, put together again with the version both began from (the
// base). An entry is known by its date key and subject (the second entry of
// the same date and subject by that and its place among them); what can
// change of it in the diary file is its time.
//
// Entries added on either side are kept. An entry deleted on one side and
// left alone on the other goes, unless its text is on disk: every delete
// takes the text away, so a text still there was written again elsewhere,
// and a change is worth more than a delete. An entry changed on both sides
// in two ways is a conflict, which the user settles: mine, theirs, or both.
// Mine keeps its order; what only theirs holds follows in theirs' order.
class DiaryMerge
{
public:
    // Whether the text file of an entry is on disk.
    using TextOnDisk = std::function<bool(const EntryRow &entry)>;

    DiaryMerge(const DiaryRecords &base, const DiaryRecords &mine, const DiaryRecords &theirs,
               const TextOnDisk &textOnDisk);

    struct Conflict {
        EntryRow mine;
        EntryRow theirs;
    };
    const QList<Conflict> &conflicts() const { return conflicts_; }

    enum class Choice { Mine, Theirs, Both };
    // The merged entries, each conflict settled by the choice at its place.
    // A missing choice keeps both.
    DiaryRecords result(const QList<Choice> &choices = {}) const;

private:
    enum class Side { Mine, Theirs };
    struct Pick {
        Side side;
        int row;
        // The conflict this row is; -1 for a settled row.
        int conflict = -1;
        int theirsRow = -1;
    };

    const DiaryRecords &mine_;
    const DiaryRecords &theirs_;
    std::vector<Pick> picks_;
    QList<Conflict> conflicts_;
};
