/*
 * Tests the three-way merge of diary records and the mapping of conflict-copy file names back to
 * the names they copy. Each merge row gives a common base, two sides and the subjects whose texts
 * are on disk, all as short "subject time" strings that recordsOf turns into records on one day.
 * The merge gets a callback that answers from that list. Its conflicts are written back as "mine |
 * theirs" strings, and its result for the given choices is turned back into strings by rowsOf
 * before both are compared. The name rows give a file name and the original it maps to.
 */
#include "core/conflictcopies.h"
#include "core/diarymerge.h"

#include <QTest>

using Choice = DiaryMerge::Choice;
// QTest::addColumn needs the column's type registered as a metatype, so the list of choices is
// declared here.
Q_DECLARE_METATYPE(QList<DiaryMerge::Choice>)

namespace
{

// Rows written "subject time", all on one day; a text on disk is named by
// its subject.
DiaryRecords recordsOf(const QStringList &rows)
{
    DiaryRecords records;
    for (const QString &row : rows) {
        const QStringList parts = row.split(u' ');
        // Fields go in date, time, subject order, the reverse of the row text: "a 1" becomes
        // subject "a" and time "1"; a row without a space gets an empty time, since
        // QStringList::value gives an empty string past the end.
        records.append({QStringLiteral("5-7-2026"), parts.value(1), parts.value(0)});
    }
    return records;
}

// Inverse of recordsOf for comparing results: the date is dropped, so a record made from "a 1"
// reads back as "a 1".
QStringList rowsOf(const DiaryRecords &records)
{
    QStringList rows;
    for (int row = 0; row < records.count(); ++row)
        rows.append(records.text(row, DiaryRecords::SubjectColumn) + u' ' +
                    records.text(row, DiaryRecords::TimeColumn));
    return rows;
}

} // namespace

class tst_DiaryMerge : public QObject
{
    Q_OBJECT

private slots:
    void merge_data();
    void merge();
    void conflictCopyNames_data();
    void conflictCopyNames();
};

void tst_DiaryMerge::merge_data()
{
    QTest::addColumn<QStringList>("base");
    QTest::addColumn<QStringList>("mine");
    QTest::addColumn<QStringList>("theirs");
    QTest::addColumn<QStringList>("textsOnDisk");
    QTest::addColumn<QList<Choice>>("choices");
    QTest::addColumn<QStringList>("conflicts");
    QTest::addColumn<QStringList>("merged");

    // Most rows start from this base. The columns are base, mine, theirs, subjects with texts on
    // disk, the answers to the conflicts, the conflicts expected and the merged rows.
    const QStringList ab = {"a 1", "b 1"};
    QTest::newRow("added on both sides")
        << ab << QStringList{"a 1", "b 1", "m 1"} << QStringList{"t 1", "a 1", "b 1"}
        << QStringList{} << QList<Choice>{} << QStringList{}
        << QStringList{"a 1", "b 1", "m 1", "t 1"};
    QTest::newRow("deleted there, left alone here, text gone")
        << ab << ab << QStringList{"b 1"} << QStringList{"b"} << QList<Choice>{} << QStringList{}
        << QStringList{"b 1"};
    QTest::newRow("deleted here, left alone there, text gone")
        << ab << QStringList{"b 1"} << ab << QStringList{"b"} << QList<Choice>{} << QStringList{}
        << QStringList{"b 1"};
    // With a's text still on disk, the row deleted on one side stays in the result.
    QTest::newRow("deleted there, its text written again here")
        << ab << ab << QStringList{"b 1"} << QStringList{"a", "b"} << QList<Choice>{}
        << QStringList{} << ab;
    // The row kept from their side comes after mine's rows, giving "b 1" then "a 1".
    QTest::newRow("deleted here, its text written again there")
        << ab << QStringList{"b 1"} << ab << QStringList{"a", "b"} << QList<Choice>{}
        << QStringList{} << QStringList{"b 1", "a 1"};
    // A change on one side outweighs a deletion on the other, and nothing is asked.
    QTest::newRow("deleted there, changed here")
        << ab << QStringList{"a 2", "b 1"} << QStringList{"b 1"} << QStringList{} << QList<Choice>{}
        << QStringList{} << QStringList{"a 2", "b 1"};
    // Deleted on both sides stays deleted, even with a's text still on disk.
    QTest::newRow("deleted on both sides")
        << ab << QStringList{"b 1"} << QStringList{"b 1"} << QStringList{"a"} << QList<Choice>{}
        << QStringList{} << QStringList{"b 1"};
    QTest::newRow("changed there") << ab << ab << QStringList{"a 1", "b 2"} << QStringList{}
                                   << QList<Choice>{} << QStringList{} << QStringList{"a 1", "b 2"};
    QTest::newRow("changed alike on both sides")
        << ab << QStringList{"a 1", "b 2"} << QStringList{"a 1", "b 2"} << QStringList{}
        << QList<Choice>{} << QStringList{} << QStringList{"a 1", "b 2"};
    // Different changes to one row make one conflict, and the single choice answers it.
    QTest::newRow("changed apart, mine kept")
        << ab << QStringList{"a 2", "b 1"} << QStringList{"a 3", "b 1"} << QStringList{}
        << QList<Choice>{Choice::Mine} << QStringList{"a 2 | a 3"} << QStringList{"a 2", "b 1"};
    QTest::newRow("changed apart, theirs kept")
        << ab << QStringList{"a 2", "b 1"} << QStringList{"a 3", "b 1"} << QStringList{}
        << QList<Choice>{Choice::Theirs} << QStringList{"a 2 | a 3"} << QStringList{"a 3", "b 1"};
    // Additions on both sides under one subject but with different times are asked about; Both
    // keeps mine's row, then theirs'.
    QTest::newRow("added apart, both kept")
        << ab << QStringList{"a 1", "b 1", "n 2"} << QStringList{"a 1", "n 3", "b 1"}
        << QStringList{} << QList<Choice>{Choice::Both} << QStringList{"n 2 | n 3"}
        << QStringList{"a 1", "b 1", "n 2", "n 3"};
    // Both kept once: the next merge tells the two rows apart by their place.
    const QStringList twice = {"n 2", "n 3"};
    QTest::newRow("a subject twice, the second changed there")
        << twice << twice << QStringList{"n 2", "n 4"} << QStringList{} << QList<Choice>{}
        << QStringList{} << QStringList{"n 2", "n 4"};
    QTest::newRow("nothing in common")
        << QStringList{} << QStringList{"m 1"} << QStringList{"t 1"} << QStringList{}
        << QList<Choice>{} << QStringList{} << QStringList{"m 1", "t 1"};
}

void tst_DiaryMerge::merge()
{
    QFETCH(QStringList, base);
    QFETCH(QStringList, mine);
    QFETCH(QStringList, theirs);
    QFETCH(QStringList, textsOnDisk);
    QFETCH(QList<Choice>, choices);
    QFETCH(QStringList, conflicts);
    QFETCH(QStringList, merged);

    const DiaryRecords baseRecords = recordsOf(base);
    const DiaryRecords mineRecords = recordsOf(mine);
    const DiaryRecords theirsRecords = recordsOf(theirs);
    // The callback stands in for the disk: an entry's text exists when its subject is listed. It
    // captures the list by reference, which lives longer than the merge here.
    const DiaryMerge merge(
        baseRecords, mineRecords, theirsRecords,
        [&textsOnDisk](const EntryRow &entry) { return textsOnDisk.contains(entry.subject); });
    QStringList asked;
    for (const DiaryMerge::Conflict &conflict : merge.conflicts())
        asked.append(conflict.mine.subject + u' ' + conflict.mine.time + QStringLiteral(" | ") +
                     conflict.theirs.subject + u' ' + conflict.theirs.time);
    QCOMPARE(asked, conflicts);
    // Choices answer the conflicts in the order merge.conflicts() lists them; rows without a
    // conflict pass an empty list.
    QCOMPARE(rowsOf(merge.result(choices)), merged);
}

void tst_DiaryMerge::conflictCopyNames_data()
{
    // An empty original means the name is not taken for a conflict copy.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("original");

    QTest::newRow("Syncthing") << "week.sync-conflict-20260507-101500-ABCD234.dry"
                               << "week.dry";
    QTest::newRow("Syncthing, a date key with dots")
        << "lunch 07.12.2026.sync-conflict-20261207-190531-Q7ZK3ME.txt"
        << "lunch 07.12.2026.txt";
    QTest::newRow("Syncthing, no extension") << "notes.sync-conflict-20260507-101500-ABCD234"
                                             << "notes";
    // A copy of a copy maps all the way back to the first name, not to the inner copy.
    QTest::newRow("Syncthing, a copy of a copy")
        << "week.sync-conflict-20260507-101500-ABCD234.sync-conflict-20260508-090000-XYZ2345.dry"
        << "week.dry";
    QTest::newRow("Nextcloud") << "lunch 5-7-2026 (conflicted copy 2026-05-07 101500).txt"
                               << "lunch 5-7-2026.txt";
    QTest::newRow("Dropbox") << "week (Anna's conflicted copy 2026-05-07).dry"
                             << "week.dry";
    QTest::newRow("Dropbox, numbered") << "week (Anna's conflicted copy 2026-05-07 (1)).dry"
                                       << "week.dry";
    // The words alone do not make a copy: without the rest of the pattern the name maps to
    // nothing.
    QTest::newRow("a subject that only looks like one")
        << "conflicted copy 5-7-2026.txt" << QString();
    QTest::newRow("a date that is not one")
        << "week.sync-conflict-2026057-101500-ABCD234.dry" << QString();
    QTest::newRow("a plain diary") << "week.dry" << QString();
}

void tst_DiaryMerge::conflictCopyNames()
{
    QFETCH(QString, name);
    QFETCH(QString, original);
    QCOMPARE(ConflictCopies::originalOf(name), original);
}

QTEST_GUILESS_MAIN(tst_DiaryMerge)
#include "tst_diarymerge.moc"
