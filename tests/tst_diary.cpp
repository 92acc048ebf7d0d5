/*
 * Tests the Diary model on its own, without a window: each change is applied to a loaded diary,
 * and the resulting rows, unsaved flag and ordered signals are compared, while
 * QAbstractItemModelTester checks the model's consistency. Announcements subscribes to the Diary
 * signals and logs each one with the row count at that moment. Other tests cover finding an entry
 * by date key and subject, both exactly and as the search does. They also replay a DiaryJournal,
 * whole or damaged, onto a diary as loaded from disk. A last test checks through strace that
 * journal writes are synced before the next change.
 */
#include "core/diary.h"
#include "core/diaryjournal.h"
#include "core/diarysearch.h"
#include "core/regionalsettings.h"
#include "support/entryrows.h"
#include "support/testfiles.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace
{

using Change = std::function<void(Diary &)>;

// A default EntryRow stands for the blank row the diary keeps last.
const EntryRow blank;
// Entries on consecutive December days with distinct subjects, so logs and expected rows name them
// by a, b and c.
const EntryRow a{"12-6-2026", "9:00:00 AM", "a"};
const EntryRow b{"12-7-2026", "7:05:31 PM", "b"};
const EntryRow c{"12-8-2026", "8:00:00 PM", "c"};

// What the diary announces, in order, each with its row count at that moment:
// a view must see the old count before a change and the new one after it.
class Announcements
{
public:
    explicit Announcements(const Diary &diary) : diary_(diary)
    {
        // Logged as e.g. "inserting 2-2 @3": one row at index 2, while the diary still has 3 rows.
        connect(&Diary::rowsAboutToBeInserted, [this](const QModelIndex &, int first, int last) {
            note(QStringLiteral("inserting %1-%2").arg(first).arg(last));
        });
        connect(&Diary::rowsInserted, [this] { note(QStringLiteral("inserted")); });
        connect(&Diary::rowsAboutToBeRemoved, [this](const QModelIndex &, int first, int last) {
            note(QStringLiteral("removing %1-%2").arg(first).arg(last));
        });
        connect(&Diary::rowsRemoved, [this] { note(QStringLiteral("removed")); });
        // Only the top-left row is logged, so a change spanning several rows shows as its first
        // row.
        connect(&Diary::dataChanged, [this](const QModelIndex &topLeft) {
            note(QStringLiteral("changed %1").arg(topLeft.row()));
        });
        connect(&Diary::modelAboutToBeReset, [this] { note(QStringLiteral("resetting")); });
        connect(&Diary::modelReset, [this] { note(QStringLiteral("reset")); });
        connect(&Diary::fileNameChanged,
                [this](const QString &name) { note(QStringLiteral("fileName ") + name); });
        connect(&Diary::entryAdded, [this](const EntryRow &entry) {
            note(QStringLiteral("entry added ") + entry.subject);
        });
        connect(&Diary::entryReplaced, [this](const EntryRow &before, const EntryRow &after) {
            note(QStringLiteral("entry replaced %1 by %2").arg(before.subject, after.subject));
        });
        connect(&Diary::entryRemoved, [this](const EntryRow &entry) {
            note(QStringLiteral("entry removed ") + entry.subject);
        });
        connect(&Diary::modifiedChanged, [this](bool modified) {
            note(modified ? QStringLiteral("modified") : QStringLiteral("unmodified"));
        });
    }

    QStringList log;

private:
    template <typename Signal, typename Slot> void connect(Signal signal, Slot slot)
    {
        // The diary is both sender and context, so these connections are dropped when the diary is
        // destroyed.
        QObject::connect(&diary_, signal, &diary_, slot);
    }
    void note(const QString &what)
    {
        // rowCount() is read as the signal arrives, which shows whether a view would see the old
        // or the new count.
        log << QStringLiteral("%1 @%2").arg(what).arg(diary_.rowCount());
    }

    const Diary &diary_;
};

} // namespace

// Registers the change function type so it can be a QTest data column.
Q_DECLARE_METATYPE(Change)

// The open diary: its rows with the blank row last, its unsaved flag and file
// name, and the announcements a view follows; and finding an entry in it.
class tst_Diary : public QObject
{
    Q_OBJECT

private slots:
    void change_data();
    void change();
    void findEntry_data();
    void findEntry();
    void journalReplay_data();
    void journalReplay();
    void journalIsOnTheDiskAtEveryChange();
};

void tst_Diary::change_data()
{
    QTest::addColumn<EntryRows>("before");
    QTest::addColumn<bool>("modifiedBefore");
    QTest::addColumn<Change>("change");
    QTest::addColumn<EntryRows>("after");
    QTest::addColumn<bool>("modifiedAfter");
    QTest::addColumn<QStringList>("announced");

    // Rows a, b and the blank make 3; c is inserted at index 2, before the blank, and the count
    // becomes 4. The diary was unchanged, so "modified" is announced last.
    QTest::newRow("add: in front of the blank row")
        << EntryRows{a, b} << false << Change([](Diary &d) { QCOMPARE(d.addEntry(c), 2); })
        << EntryRows{a, b, c, blank} << true
        << QStringList{"inserting 2-2 @3", "inserted @4", "entry added c @4", "modified @4"};
    // The flag is already set, so only the insertion and the entry are logged; with no entries, c
    // goes in at index 0.
    QTest::newRow("add to a changed diary: no second change announced")
        << EntryRows{} << true << Change([](Diary &d) { QCOMPARE(d.addEntry(c), 0); })
        << EntryRows{c, blank} << true
        << QStringList{"inserting 0-0 @1", "inserted @2", "entry added c @2"};
    QTest::newRow("replace a row")
        << EntryRows{a, b} << false << Change([](Diary &d) { d.replaceEntry(0, c); })
        << EntryRows{c, b, blank} << true
        << QStringList{"changed 0 @3", "entry replaced a by c @3", "modified @3"};
    // "removing" is logged while the count is still 3, "removed" once it is 2.
    QTest::newRow("remove an entry")
        << EntryRows{a, b} << false << Change([](Diary &d) { d.removeEntry(0); })
        << EntryRows{b, blank} << true
        << QStringList{"removing 0-0 @3", "removed @2", "entry removed a @2", "modified @2"};
    QTest::newRow("remove the only entry")
        << EntryRows{a} << false << Change([](Diary &d) { d.removeEntry(0); }) << EntryRows{blank}
        << true
        << QStringList{"removing 0-0 @2", "removed @1", "entry removed a @1", "modified @1"};
    // Index 2 of a, b is the blank row: removing it changes nothing, the flag included, and
    // announces nothing.
    QTest::newRow("the blank last row is never removed")
        << EntryRows{a, b} << false << Change([](Diary &d) { d.removeEntry(2); })
        << EntryRows{a, b, blank} << false << QStringList{};
    QTest::newRow("nor the blank row of a diary without entries")
        << EntryRows{} << false << Change([](Diary &d) { d.removeEntry(0); }) << EntryRows{blank}
        << false << QStringList{};
    // A load resets the whole model: 2 rows before (a and blank), 3 after (b, c and the added
    // blank). The name changes from old.dry and the flag is cleared, so both are announced.
    QTest::newRow("load: rows without a blank last row gain one")
        << EntryRows{a} << true << Change([](Diary &d) {
               d.load(recordsOf({b, c}), QStringLiteral("new.dry"));
           })
        << EntryRows{b, c, blank} << false
        << QStringList{"resetting @2", "reset @3", "fileName new.dry @3", "unmodified @3"};
    // The loaded rows already end in a blank, so none is added and the count stays 3; the same
    // name and an unset flag add nothing to the reset.
    QTest::newRow("load: blank rows inside stay, one blank row last")
        << EntryRows{a, b} << false << Change([](Diary &d) {
               d.load(recordsOf({blank, a, blank}), QStringLiteral("old.dry"));
           })
        << EntryRows{blank, a, blank} << false << QStringList{"resetting @3", "reset @3"};
    QTest::newRow("load: no rows at all is one blank row")
        << EntryRows{a, b} << false
        << Change([](Diary &d) { d.load({}, QStringLiteral("old.dry")); }) << EntryRows{blank}
        << false << QStringList{"resetting @3", "reset @1"};
    // The file name is logged empty, which leaves two spaces in the entry.
    QTest::newRow("clear: untitled, one blank row, unchanged")
        << EntryRows{a, b} << true << Change([](Diary &d) { d.clear(); }) << EntryRows{blank}
        << false << QStringList{"resetting @3", "reset @1", "fileName  @1", "unmodified @1"};
    QTest::newRow("saving marks it unchanged")
        << EntryRows{a} << true << Change([](Diary &d) { d.setModified(false); })
        << EntryRows{a, blank} << false << QStringList{"unmodified @2"};
    QTest::newRow("an unchanged diary marked unchanged announces nothing")
        << EntryRows{a} << false << Change([](Diary &d) { d.setModified(false); })
        << EntryRows{a, blank} << false << QStringList{};
    // The second call with the same name announces nothing.
    QTest::newRow("a new name is announced once") << EntryRows{a} << false << Change([](Diary &d) {
        d.setFileName(QStringLiteral("new.dry"));
        d.setFileName(QStringLiteral("new.dry"));
    }) << EntryRows{a, blank} << false << QStringList{"fileName new.dry @2"};
}

void tst_Diary::change()
{
    QFETCH(EntryRows, before);
    QFETCH(bool, modifiedBefore);
    QFETCH(Change, change);
    QFETCH(EntryRows, after);
    QFETCH(bool, modifiedAfter);
    QFETCH(QStringList, announced);

    // The starting rows and flag are set before Announcements and the tester exist, so the setup's
    // own signals are not logged.
    Diary diary;
    diary.load(recordsOf(before), QStringLiteral("old.dry"));
    diary.setModified(modifiedBefore);
    const Announcements announcements(diary);
    // Checks the model's signals against its contents while the change runs and reports any
    // failure through QtTest.
    const QAbstractItemModelTester tester(&diary,
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);

    change(diary);
    // A failed comparison inside the change only leaves the lambda, so the test stops here rather
    // than piling up further failures.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(rowsOf(diary.records()), after);
    // The blank row counts in rowCount but not as an entry.
    QCOMPARE(diary.entryCount(), diary.rowCount() - 1);
    // No row, as a grid without a current cell asks for: nothing, never a crash.
    QCOMPARE(diary.row(-1), EntryRow());
    QCOMPARE(diary.cell(-1, Diary::SubjectColumn), QString());
    QCOMPARE(diary.isModified(), modifiedAfter);
    QCOMPARE(announcements.log, announced);
}

void tst_Diary::findEntry_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("subject");
    // The row the entry commands find, comparing exactly, and the row the
    // search finds, comparing trimmed and lower-cased.
    QTest::addColumn<int>("exact");
    // Rows index the loaded list: 0 is on 12-6; 1, 2 and 3 are on 12-7; 4 is the dotted key; 5 is
    // Car; 6 and 7 are on 12-9. -1 means not found.
    QTest::addColumn<int>("searched");

    // Rows 1 and 3 both match; the first one is found.
    QTest::newRow("date and subject") << "en_US"
                                      << "12-7-2026"
                                      << "dentist" << 1 << 1;
    QTest::newRow("the same subject another day") << "en_US"
                                                  << "12-6-2026"
                                                  << "dentist" << 0 << 0;
    QTest::newRow("typed with blanks and capitals") << "en_US"
                                                    << "12-7-2026"
                                                    << " Dentist " << -1 << 1;
    // Only the search trims the key, finding lunch at row 2.
    QTest::newRow("key with blanks") << "en_US"
                                     << " 12-7-2026 "
                                     << "lunch" << -1 << 2;
    QTest::newRow("part of a subject finds nothing") << "en_US"
                                                     << "12-7-2026"
                                                     << "dent" << -1 << -1;
    QTest::newRow("a longer subject finds nothing") << "en_US"
                                                    << "12-7-2026"
                                                    << "dentists" << -1 << -1;
    // Trimmed to nothing, the subject lets the search return row 1, the first entry on 12-7.
    QTest::newRow("blank subject: the day's first entry") << "en_US"
                                                          << "12-7-2026"
                                                          << "  " << -1 << 1;
    // The dotted key matches only under German settings, and lower-casing gives the stored subject
    // at row 4.
    QTest::newRow("letters beyond ASCII lower-cased") << "de_DE"
                                                      << "06.12.2026"
                                                      << "Ärzte" << -1 << 4;
    QTest::newRow("a row's own capitals ignored") << "en_US"
                                                  << "12-8-2026"
                                                  << "car" << -1 << 5;
    QTest::newRow("a row's own capitals found exactly") << "en_US"
                                                        << "12-8-2026"
                                                        << "Car" << 5 << 5;
    // A letter the code page cannot hold is in no row, not even as the "?"
    // a record would hold in its place; in Turkish its lower case is i.
    QTest::newRow("a capital beyond the code page") << "en_US"
                                                    << "12-9-2026"
                                                    << "\u0130DEA" << -1 << -1;
    QTest::newRow("its Turkish lower case") << "tr_TR"
                                            << "12-9-2026"
                                            << "\u0130DEA" << -1 << 7;
    // No row has this key, so neither lookup finds anything, even with an empty subject.
    QTest::newRow("no entry that day") << "en_US"
                                       << "12-10-2026"
                                       << "" << -1 << -1;
}

void tst_Diary::findEntry()
{
    QFETCH(QString, locale);
    QFETCH(QString, key);
    QFETCH(QString, subject);
    QFETCH(int, exact);
    QFETCH(int, searched);

    Diary diary;
    // Loaded without a file name; rows 6 and 7 differ only in their first character, which the
    // last cases tell apart.
    diary.load(recordsOf({{"12-6-2026", "9:00:00 AM", "dentist"},
                          {"12-7-2026", "7:05:31 PM", "dentist"},
                          {"12-7-2026", "8:00:00 PM", "lunch"},
                          {"12-7-2026", "9:00:00 PM", "dentist"},
                          {"06.12.2026", "19:05:31", QStringLiteral("ärzte")},
                          {"12-8-2026", "", "Car"},
                          {"12-9-2026", "", "?dea"},
                          {"12-9-2026", "", "idea"}}),
               QString());
    // The entry commands' lookup takes no regional settings; the search takes them from the row's
    // locale, which decides both the key form and the lower-casing.
    QCOMPARE(diary.findEntry(key, subject), exact);
    QCOMPARE(DiarySearch::findEntry(diary, RegionalSettings(QLocale(locale)), key, subject),
             searched);
}

void tst_Diary::journalReplay_data()
{
    QTest::addColumn<Change>("changes");
    // The journal's bytes as written, for a test to damage.
    QTest::addColumn<std::function<QByteArray(const QList<QByteArray> &)>>("damage");
    QTest::addColumn<EntryRows>("base");
    QTest::addColumn<EntryRows>("replayed");

    using Damage = std::function<QByteArray(const QList<QByteArray> &)>;
    // Without damage, the replayed journal is the last snapshot, which holds every change.
    const Damage none = [](const QList<QByteArray> &written) { return written.last(); };
    // From {a}: adding b gives {a, b}, replacing row 0 by c gives {c, b}, and removing row 1
    // leaves {c}.
    const Change addReplaceRemove = [](Diary &d) {
        d.addEntry(b);
        d.replaceEntry(0, c);
        d.removeEntry(1);
    };
    QTest::newRow("every change, onto the diary as on disk")
        << addReplaceRemove << none << EntryRows{a} << EntryRows{c, blank};
    // The journal records a replaced by c; the base holds only b, so c is appended instead.
    QTest::newRow("a replaced row that is gone is added")
        << Change([](Diary &d) { d.replaceEntry(0, c); }) << none << EntryRows{b}
        << EntryRows{b, c, blank};
    // The journal after each change; the second change's record cut in half,
    // and the third's written after it, as a full disk leaves them.
    QTest::newRow("a cut record ends the journal")
        << addReplaceRemove << Damage([](const QList<QByteArray> &written) {
               // Each snapshot is expected to begin with the one before it, so cutting
               // written[0]'s length off written[1] leaves only the second record; a 40-byte
               // record would keep its first 20.
               const QByteArray second = written[1].mid(written[0].size());
               // Replay keeps the first record, the add of b, and stops at the half record, so the
               // base {a} becomes {a, b}.
               return written[0] + second.left(second.size() / 2) +
                      written[2].mid(written[1].size());
           })
        << EntryRows{a} << EntryRows{a, b, blank};
    // The replacing subject "c" turned into "d" on the disk, and the good
    // record of the removal after it: neither may reach the diary.
    QTest::newRow("a damaged record ends the journal")
        << addReplaceRemove << Damage([](const QList<QByteArray> &written) {
               QByteArray bytes = written[2];
               // The subject byte is found in written[1], which ends with the replacing record;
               // the offset holds in written[2] because that journal begins with the same bytes.
               const qsizetype replacing = written[1].lastIndexOf(QByteArray("\0c", 2));
               bytes[replacing + 1] = 'd';
               return bytes;
           })
        << EntryRows{a} << EntryRows{a, b, blank};
}

// A journal written as a diary changes, replayed onto the diary's file as
// the next start finds it.
void tst_Diary::journalReplay()
{
    QFETCH(Change, changes);
    QFETCH(std::function<QByteArray(const QList<QByteArray> &)>, damage);
    QFETCH(EntryRows, base);
    QFETCH(EntryRows, replayed);

    const QTemporaryDir folder;
    Diary diary;
    diary.load(recordsOf({a}), QString());
    DiaryJournal journal(diary, folder.path());
    QList<QByteArray> written;
    // On each change, the first journal file in the folder is read; before one exists, an empty
    // snapshot is stored.
    const auto keep = [&] {
        const QStringList files = QDir(folder.path()).entryList({"*.journal"}, QDir::Files);
        written.append(files.isEmpty() ? QByteArray() : fileBytes(folder.filePath(files.first())));
    };
    QObject::connect(&diary, &Diary::entryAdded, keep);
    QObject::connect(&diary, &Diary::entryReplaced, keep);
    QObject::connect(&diary, &Diary::entryRemoved, keep);
    changes(diary);

    // The damaged bytes go to a separate file, written after the diary's changes are over, so no
    // snapshot is taken of it.
    const QString path = folder.filePath(QStringLiteral("replayed.journal"));
    writeFileBytes(path, damage(written));
    Diary restored;
    // A fresh diary stands for the file as the next start reads it, loaded with base rather than
    // the original {a}.
    restored.load(recordsOf(base), QString());
    // Even a damaged journal is expected to replay as a success, with only the records before the
    // damage applied.
    QVERIFY(DiaryJournal::replay(path, restored).ok());
    QCOMPARE(rowsOf(restored.records()), replayed);
}

// A power cut keeps what a kill keeps: strace, attached to this process,
// sees each record written to the journal synced before the next change,
// and the folder synced once the journal has been made in it.
void tst_Diary::journalIsOnTheDiskAtEveryChange()
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        QSKIP("strace is not installed");
    const QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("trace"));
    QProcess tracer;
    tracer.setProcessChannelMode(QProcess::MergedChannels);
    // -y prints each descriptor with its path in angle brackets, and -o sends the trace to a file,
    // leaving strace's own messages on the merged channel read below.
    tracer.start(strace, {"-y", "-e", "trace=write,fsync,fdatasync", "-o", log, "-p",
                          QString::number(QCoreApplication::applicationPid())});
    QByteArray said;
    // Waits up to 10 seconds per read for strace to report that it attached, so no change is made
    // before tracing starts.
    while (!said.contains("attached") && tracer.waitForReadyRead(10000))
        said += tracer.readAll();
    if (!said.contains("attached"))
        QSKIP(qPrintable(QStringLiteral("strace cannot attach: ") + QString::fromLocal8Bit(said)));

    const QString journals = folder.filePath(QStringLiteral("journals"));
    Diary diary;
    diary.load(recordsOf({a}), QString());
    // The journal lives in its own subfolder, whose sync the trace is expected to show.
    DiaryJournal journal(diary, journals);
    diary.addEntry(b);
    diary.replaceEntry(0, c);
    diary.removeEntry(1);
    tracer.terminate();
    QVERIFY(tracer.waitForFinished(10000));

    // "write(7</tmp/x/journals/<uuid>.journal>, ...", "fdatasync(6</tmp/x/journals>) = 0"
    const QRegularExpression call(QStringLiteral("^(\\w+)\\(\\d+<([^>]*)>"));
    const QString journalFile = journals + QStringLiteral("/*.journal");
    int appends = 0;
    bool unsynced = false;
    bool folderSynced = false;
    for (const QString &line : QString::fromUtf8(fileBytes(log)).split(u'\n')) {
        const QRegularExpressionMatch match = call.match(line);
        const QString file = match.captured(2);
        // Lines that do not match give empty captures and fall through both branches.
        const bool isJournal = QDir::match(journalFile, file);
        // Each write to a journal must come after a sync of the journal since the previous write;
        // a sync of any other file leaves the write pending.
        if (match.captured(1) == QLatin1String("write") && isJournal) {
            QVERIFY2(!unsynced, "a change was written before the one before it was synced");
            unsynced = true;
            ++appends;
        } else if (match.captured(1).endsWith(QLatin1String("sync"))) {
            unsynced = unsynced && !isJournal;
            // A sync of the folder itself shows that the journal's entry in it reached the disk.
            folderSynced = folderSynced || file == journals;
        }
    }
    // The three changes are expected to show as two journal writes, the last of them synced by the
    // end of the trace.
    QCOMPARE(appends, 2);
    QVERIFY(!unsynced);
    QVERIFY(folderSynced);
}

QTEST_GUILESS_MAIN(tst_Diary)
#include "tst_diary.moc"
