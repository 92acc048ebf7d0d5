#include "core/diary.h"
#include "core/diarysearch.h"
#include "core/entrydays.h"
#include "core/regionalsettings.h"

#include <QSignalSpy>
#include <QTest>

namespace
{

const RegionalSettings unitedStates(QLocale(QStringLiteral("en_US")));

} // namespace

// What the diary finds without a window: the days that hold entries.
class tst_Finding : public QObject
{
    Q_OBJECT

private slots:
    void entryDaysFollowTheDiary_data();
    void entryDaysFollowTheDiary();
    void dayMatchesAsTheSearchDoes_data();
    void dayMatchesAsTheSearchDoes();
};

void tst_Finding::entryDaysFollowTheDiary_data()
{
    QTest::addColumn<QStringList>(
        "steps"); // "add key", "remove row", "date row key", "load", "clear"
    QTest::addColumn<QStringList>("holding");
    QTest::addColumn<int>("changes");

    QTest::newRow("added") << QStringList{"add 12-7-2026"} << QStringList{"12-7-2026"} << 1;
    QTest::newRow("a second entry of the day changes nothing")
        << QStringList{"add 12-7-2026", "add 12-7-2026"} << QStringList{"12-7-2026"} << 1;
    QTest::newRow("one of two removed") << QStringList{"add 12-7-2026", "add 12-7-2026", "remove 0"}
                                        << QStringList{"12-7-2026"} << 1;
    QTest::newRow("the day's last removed")
        << QStringList{"add 12-7-2026", "add 12-8-2026", "remove 0"} << QStringList{"12-8-2026"}
        << 3;
    QTest::newRow("date changed") << QStringList{"add 12-7-2026", "date 0 12-9-2026"}
                                  << QStringList{"12-9-2026"} << 3;
    QTest::newRow("a file read") << QStringList{"add 12-7-2026", "load"}
                                 << QStringList{"1-2-2027", "1-3-2027"} << 2;
    QTest::newRow("a new diary") << QStringList{"add 12-7-2026", "clear"} << QStringList{} << 2;
}

void tst_Finding::entryDaysFollowTheDiary()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, holding);

    Diary diary;
    EntryDays days(diary);
    QSignalSpy changed(&days, &EntryDays::changed);
    for (const QString &step : steps) {
        const QStringList words = step.split(u' ');
        if (words[0] == "add")
            diary.addEntry({words[1], QStringLiteral("9:00:00 AM"), QStringLiteral("a")});
        else if (words[0] == "remove")
            diary.removeRow(words[1].toInt());
        else if (words[0] == "date")
            diary.setCell(words[1].toInt(), Diary::DateColumn, words[2]);
        else if (words[0] == "load")
            diary.load({{"1-2-2027", "", "x"}, {"1-3-2027", "", "y"}, {"1-2-2027", "", "z"}},
                       QStringLiteral("other.dry"));
        else
            diary.clear();
    }
    for (const QString key : {"12-7-2026", "12-8-2026", "12-9-2026", "1-2-2027", "1-3-2027"})
        QCOMPARE(days.holdsEntries(key, unitedStates), holding.contains(key));
    QCOMPARE(days.isEmpty(), holding.isEmpty());
    QTEST(int(changed.count()), "changes");
}

void tst_Finding::dayMatchesAsTheSearchDoes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<bool>("holds");

    QTest::newRow("same") << "12-7-2026"
                          << "12-7-2026" << QByteArray("en_US") << true;
    QTest::newRow("asked with blanks") << "12-7-2026"
                                       << " 12-7-2026 " << QByteArray("en_US") << true;
    QTest::newRow("blank in the row") << "12-7-2026 "
                                      << "12-7-2026" << QByteArray("en_US") << false;
    QTest::newRow("other day") << "12-17-2026"
                               << "12-7-2026" << QByteArray("en_US") << false;
    QTest::newRow("capitals in the row") << "7-DEC-2026"
                                         << "7-dec-2026" << QByteArray("en_US") << true;
    QTest::newRow("accented capitals") << "7-DÉC-2026"
                                       << "7-déc-2026" << QByteArray("fr_FR") << true;
    QTest::newRow("Turkish I") << "7-ARALIK"
                               << "7-aralik" << QByteArray("tr_TR") << true;
    QTest::newRow("dots") << "07.12.2026"
                          << "07.12.2026" << QByteArray("de_DE") << true;
}

void tst_Finding::dayMatchesAsTheSearchDoes()
{
    QFETCH(QString, stored);
    QFETCH(QString, asked);
    QFETCH(QByteArray, locale);

    const RegionalSettings regional{QLocale(QString::fromLatin1(locale))};
    Diary diary;
    EntryDays days(diary);
    diary.addEntry({QStringLiteral("1-1-2020"), {}, QStringLiteral("other")});
    diary.addEntry({stored, {}, QStringLiteral("a")});
    QTEST(days.holdsEntries(asked, regional), "holds");
    // The calendar marks exactly the days on which the search finds an entry.
    QCOMPARE(days.holdsEntries(asked, regional),
             DiarySearch::findEntry(diary, regional, asked, QString()) >= 0);
}

QTEST_GUILESS_MAIN(tst_Finding)
#include "tst_finding.moc"
