#include "core/diary.h"
#include "core/diarysearch.h"
#include "core/regionalsettings.h"
#include "support/entryrows.h"

#include <QTest>
#include <functional>

namespace
{

using Change = std::function<void(Diary &)>;

const EntryRow blank;
const EntryRow a{"12-6-2026", "9:00:00 AM", "a"};
const EntryRow b{"12-7-2026", "7:05:31 PM", "b"};
const EntryRow c{"12-8-2026", "8:00:00 PM", "c"};

EntryRows rowsOf(const Diary &diary)
{
    EntryRows rows;
    for (int row = 0; row < diary.rowCount(); ++row)
        rows.push_back(diary.row(row));
    return rows;
}

// What the diary announces, in order, each with its row count at that moment:
// a view must see the old count before a change and the new one after it.
class Announcements
{
public:
    explicit Announcements(const Diary &diary) : diary_(diary)
    {
        connect(&Diary::rowsAboutToBeInserted, [this](int first, int last) {
            note(QStringLiteral("inserting %1-%2").arg(first).arg(last));
        });
        connect(&Diary::rowsInserted, [this] { note(QStringLiteral("inserted")); });
        connect(&Diary::rowsAboutToBeRemoved, [this](int first, int last) {
            note(QStringLiteral("removing %1-%2").arg(first).arg(last));
        });
        connect(&Diary::rowsRemoved, [this] { note(QStringLiteral("removed")); });
        connect(&Diary::rowChanged,
                [this](int row) { note(QStringLiteral("changed %1").arg(row)); });
        connect(&Diary::aboutToReset, [this] { note(QStringLiteral("resetting")); });
        connect(&Diary::reset, [this] { note(QStringLiteral("reset")); });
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
        QObject::connect(&diary_, signal, &diary_, slot);
    }
    void note(const QString &what)
    {
        log << QStringLiteral("%1 @%2").arg(what).arg(diary_.rowCount());
    }

    const Diary &diary_;
};

} // namespace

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
};

void tst_Diary::change_data()
{
    QTest::addColumn<EntryRows>("before");
    QTest::addColumn<bool>("modifiedBefore");
    QTest::addColumn<Change>("change");
    QTest::addColumn<EntryRows>("after");
    QTest::addColumn<bool>("modifiedAfter");
    QTest::addColumn<QStringList>("announced");

    QTest::newRow("add: in front of the blank row")
        << EntryRows{a, b} << false << Change([](Diary &d) { QCOMPARE(d.addEntry(c), 2); })
        << EntryRows{a, b, c, blank} << true
        << QStringList{"inserting 2-2 @3", "inserted @4", "entry added c @4", "modified @4"};
    QTest::newRow("add to a changed diary: no second change announced")
        << EntryRows{} << true << Change([](Diary &d) { QCOMPARE(d.addEntry(c), 0); })
        << EntryRows{c, blank} << true
        << QStringList{"inserting 0-0 @1", "inserted @2", "entry added c @2"};
    QTest::newRow("replace a row")
        << EntryRows{a, b} << false << Change([](Diary &d) { d.replaceRow(0, c); })
        << EntryRows{c, b, blank} << true
        << QStringList{"changed 0 @3", "entry replaced a by c @3", "modified @3"};
    QTest::newRow("set a cell") << EntryRows{a, b} << false << Change([](Diary &d) {
        d.setCell(1, Diary::SubjectColumn, QStringLiteral("x"));
    }) << EntryRows{a, {b.date, b.time, "x"}, blank}
                                << true
                                << QStringList{"changed 1 @3", "entry replaced b by x @3",
                                               "modified @3"};
    QTest::newRow("remove an entry")
        << EntryRows{a, b} << false << Change([](Diary &d) { d.removeRow(0); })
        << EntryRows{b, blank} << true
        << QStringList{"removing 0-0 @3", "removed @2", "entry removed a @2", "modified @2"};
    QTest::newRow("remove the only entry")
        << EntryRows{a} << false << Change([](Diary &d) { d.removeRow(0); }) << EntryRows{blank}
        << true
        << QStringList{"removing 0-0 @2", "removed @1", "entry removed a @1", "modified @1"};
    QTest::newRow("the blank last row is never removed")
        << EntryRows{a, b} << false << Change([](Diary &d) { d.removeRow(2); })
        << EntryRows{a, b, blank} << false << QStringList{};
    QTest::newRow("nor the blank row of a diary without entries")
        << EntryRows{} << false << Change([](Diary &d) { d.removeRow(0); }) << EntryRows{blank}
        << false << QStringList{};
    QTest::newRow("load: rows without a blank last row gain one")
        << EntryRows{a} << true << Change([](Diary &d) {
               d.load({b, c}, QStringLiteral("new.dry"));
           })
        << EntryRows{b, c, blank} << false
        << QStringList{"resetting @2", "reset @3", "fileName new.dry @3", "unmodified @3"};
    QTest::newRow("load: blank rows inside stay, one blank row last")
        << EntryRows{a, b} << false << Change([](Diary &d) {
               d.load({blank, a, blank}, QStringLiteral("old.dry"));
           })
        << EntryRows{blank, a, blank} << false << QStringList{"resetting @3", "reset @3"};
    QTest::newRow("load: no rows at all is one blank row")
        << EntryRows{a, b} << false
        << Change([](Diary &d) { d.load({}, QStringLiteral("old.dry")); }) << EntryRows{blank}
        << false << QStringList{"resetting @3", "reset @1"};
    QTest::newRow("clear: untitled, one blank row, unchanged")
        << EntryRows{a, b} << true << Change([](Diary &d) { d.clear(); }) << EntryRows{blank}
        << false << QStringList{"resetting @3", "reset @1", "fileName  @1", "unmodified @1"};
    QTest::newRow("saving marks it unchanged")
        << EntryRows{a} << true << Change([](Diary &d) { d.setModified(false); })
        << EntryRows{a, blank} << false << QStringList{"unmodified @2"};
    QTest::newRow("an unchanged diary marked unchanged announces nothing")
        << EntryRows{a} << false << Change([](Diary &d) { d.setModified(false); })
        << EntryRows{a, blank} << false << QStringList{};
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

    Diary diary;
    diary.load(std::move(before), QStringLiteral("old.dry"));
    diary.setModified(modifiedBefore);
    const Announcements announcements(diary);

    change(diary);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(rowsOf(diary), after);
    QCOMPARE(diary.entryCount(), diary.rowCount() - 1);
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
    QTest::addColumn<int>("searched");

    QTest::newRow("date and subject") << "en_US"
                                      << "12-7-2026"
                                      << "dentist" << 1 << 1;
    QTest::newRow("the same subject another day") << "en_US"
                                                  << "12-6-2026"
                                                  << "dentist" << 0 << 0;
    QTest::newRow("typed with blanks and capitals") << "en_US"
                                                    << "12-7-2026"
                                                    << " Dentist " << -1 << 1;
    QTest::newRow("key with blanks") << "en_US"
                                     << " 12-7-2026 "
                                     << "lunch" << -1 << 2;
    QTest::newRow("part of a subject finds nothing") << "en_US"
                                                     << "12-7-2026"
                                                     << "dent" << -1 << -1;
    QTest::newRow("a longer subject finds nothing") << "en_US"
                                                    << "12-7-2026"
                                                    << "dentists" << -1 << -1;
    QTest::newRow("blank subject: the day's first entry") << "en_US"
                                                          << "12-7-2026"
                                                          << "  " << -1 << 1;
    QTest::newRow("letters beyond ASCII lower-cased") << "de_DE"
                                                      << "06.12.2026"
                                                      << "Ärzte" << -1 << 4;
    QTest::newRow("a row's own capitals ignored") << "en_US"
                                                  << "12-8-2026"
                                                  << "car" << -1 << 5;
    QTest::newRow("a row's own capitals found exactly") << "en_US"
                                                        << "12-8-2026"
                                                        << "Car" << 5 << 5;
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
    diary.load({{"12-6-2026", "9:00:00 AM", "dentist"},
                {"12-7-2026", "7:05:31 PM", "dentist"},
                {"12-7-2026", "8:00:00 PM", "lunch"},
                {"12-7-2026", "9:00:00 PM", "dentist"},
                {"06.12.2026", "19:05:31", QStringLiteral("ärzte")},
                {"12-8-2026", "", "Car"}},
               QString());
    QCOMPARE(diary.findEntry(key, subject), exact);
    QCOMPARE(DiarySearch::findEntry(diary, RegionalSettings(QLocale(locale)), key, subject),
             searched);
}

QTEST_GUILESS_MAIN(tst_Diary)
#include "tst_diary.moc"
