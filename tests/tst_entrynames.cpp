/*
 * Tests how a date becomes an entry key and how a subject and key make an entry file name, without
 * any window. Keys come from RegionalSettings, either through Environment, which also joins
 * subject and key into a path under its entry folder, or through EntryNames directly. Table-driven
 * tests pin single locales and characters. The everyLocale tests loop over every locale
 * QLocale::matchingLocales yields, requiring that each key fits and survives a DiaryRecord round
 * trip, reads back through a DateKeyReader, and that lowering and time texts stay storable.
 */
#include "core/codepage.h"
#include "core/diaryfile.h"
#include "core/entrynames.h"
#include "core/environment.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <utility>

// How entries are named: the date key under the user's short date setting,
// the entry text file in the entry folder, and the subjects and keys that
// cannot name a file.
class tst_EntryNames : public QObject
{
    Q_OBJECT

private slots:
    void dateKey_data();
    void dateKey();
    void dateKeyOfReplacesOnlyTheFourSeparators_data();
    void dateKeyOfReplacesOnlyTheFourSeparators();
    void entryTextPath_data();
    void entryTextPath();
    void namesFile_data();
    void namesFile();
    void everyLocaleKeyFitsItsRecord();
    void everyLocaleKeyReadsBack();
    void everyLocaleLowerCaseIsStorable();
    void everyLocaleTimeLeavesNoTraceOfTheZone();
};

void tst_EntryNames::dateKey_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("key");

    // Under en_US the key is the short date with dashes for slashes and with month and day
    // unpadded, as the next row's 1-31-2027 shows.
    QTest::newRow("month/day/year") << "en_US" << QDate(2026, 12, 6) << "12-6-2026";
    QTest::newRow("month/day/year, two-digit day") << "en_US" << QDate(2027, 1, 31) << "1-31-2027";
    // en_GB pads day and month to two digits, giving 06-12-2026.
    QTest::newRow("day/month/year") << "en_GB" << QDate(2026, 12, 6) << "06-12-2026";
    QTest::newRow("dotted keeps its dots") << "de_DE" << QDate(2026, 12, 6) << "06.12.2026";
    QTest::newRow("C locale as United States") << "C" << QDate(2026, 12, 6) << "12-6-2026";
    QTest::newRow("twelve characters fill the record's field")
        << "ko_KR" << QDate(2026, 12, 6) << "2026. 12. 6.";
    // Where the locale's own form cannot serve, the key is ASCII digits with dashes: year first
    // for hu_HU, day first for bg_BG and ar_EG.
    QTest::newRow("longer: digits in the date's order")
        << "hu_HU" << QDate(2026, 12, 6) << "2026-12-06";
    QTest::newRow("a letter the code page lacks: digits")
        << "bg_BG" << QDate(2026, 12, 6) << "06-12-2026";
    QTest::newRow("digits the code page lacks: ASCII digits")
        << "ar_EG" << QDate(2026, 12, 6) << "06-12-2026";
}

void tst_EntryNames::dateKey()
{
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(QString, key);
    // The entry folder is left empty, since only the key is compared.
    const Environment environment{RegionalSettings(QLocale(locale)), QString()};
    QCOMPARE(environment.dateKey(date), key);
}

void tst_EntryNames::dateKeyOfReplacesOnlyTheFourSeparators_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");

    QTest::newRow("slashes") << "12/6/2026"
                             << "12-6-2026";
    // Slash, backslash, apostrophe and colon each become a dash, so 6\12'26:x turns into
    // 6-12-26-x.
    QTest::newRow("backslash, apostrophe, colon") << "6\\12'26:x"
                                                  << "6-12-26-x";
    QTest::newRow("a key stays as it is") << "12-6-2026"
                                          << "12-6-2026";
    QTest::newRow("dots, blanks and letters stay") << "6. Dez 2026"
                                                   << "6. Dez 2026";
}

void tst_EntryNames::dateKeyOfReplacesOnlyTheFourSeparators()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(EntryNames::dateKeyOf(text), key);
}

void tst_EntryNames::entryTextPath_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("fileName");

    // The name is subject, one blank, key and .txt, with the subject used untrimmed.
    QTest::newRow("plain") << "dentist"
                           << "12-6-2026"
                           << "dentist 12-6-2026.txt";
    QTest::newRow("trailing blank gives two blanks") << "x "
                                                     << "12-6-2026"
                                                     << "x  12-6-2026.txt";
    QTest::newRow("leading blank kept") << " lunch "
                                        << "12-7-2026"
                                        << " lunch  12-7-2026.txt";
    QTest::newRow("dotted key") << "a"
                                << "06.12.2026"
                                << "a 06.12.2026.txt";
}

void tst_EntryNames::entryTextPath()
{
    QFETCH(QString, subject);
    QFETCH(QString, key);
    QFETCH(QString, fileName);
    const QString folder = QDir::tempPath() + QStringLiteral("/entries");
    const Environment environment(RegionalSettings(QLocale(QStringLiteral("en_US"))), folder);
    const QFileInfo path(environment.entryTextFile(subject, key).value());
    QCOMPARE(path.fileName(), fileName);
    // The file must sit directly in the folder handed to Environment.
    QCOMPARE(path.absolutePath(), folder);
}

void tst_EntryNames::namesFile_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("refusedInSubject");
    QTest::addColumn<bool>("namesFile");

    const QString key = QStringLiteral("12-6-2026");
    // Each refused character is put between a and b, and its row is named after it through
    // toLatin1; such a subject is refused and names no file.
    for (const QChar character : QStringLiteral("\"()*/:<>?\\"))
        QTest::addRow("subject with %c", character.toLatin1())
            << QStringLiteral("a") + character + u'b' << key << true << false;
    QTest::newRow("subject with a control character") << "a\tb" << key << true << false;
    QTest::newRow("letters and blanks") << " dentist at 9 " << key << false << true;
    QTest::newRow("vertical bar, apostrophe, dot, dash") << "a|b's.c-d" << key << false << true;
    QTest::newRow("letters beyond ASCII") << QStringLiteral("ärzte €") << key << false << true;
    QTest::newRow("dotted key") << "a"
                                << "06.12.2026" << false << true;
    // Keys are checked apart from subjects. With the plain subject a, a key holding any of these
    // characters names no file, so an apostrophe fails in a key although a|b's.c-d passes as a
    // subject.
    const std::pair<const char *, const char *> oddKeys[] = {{"slash", "12/6/2026"},
                                                             {"backslash", "12\\6\\2026"},
                                                             {"colon", "12:6:2026"},
                                                             {"apostrophe", "12'6'2026"},
                                                             {"line feed", "12-6\n2026"}};
    for (const auto &[what, oddKey] : oddKeys)
        QTest::addRow("key with a %s", what)
            << "a" << QString::fromLatin1(oddKey) << false << false;
}

void tst_EntryNames::namesFile()
{
    QFETCH(QString, subject);
    QFETCH(QString, key);
    QFETCH(bool, refusedInSubject);
    QFETCH(bool, namesFile);
    // hasRefusedCharacter looks at the subject alone, which is why the odd-key rows expect false
    // from both calls.
    QCOMPARE(EntryNames::hasRefusedCharacter(subject), refusedInSubject);
    QCOMPARE(EntryNames::namesFile(subject, key), namesFile);
}

// Over every regional setting Qt knows: a key fits the record's field, holds
// only what the code page stores and what a file name may hold, and comes back
// from a record unchanged, so that an entry finds its text after Save and Open.
// The export puts entries in date order by reading their keys back: under
// every regional setting a key made today names its day again.
void tst_EntryNames::everyLocaleKeyReadsBack()
{
    // The days mix one- and two-digit days and months, with years in three centuries.
    const QList<QDate> days = {QDate(1999, 1, 5), QDate(1999, 11, 23), QDate(2026, 12, 7),
                               QDate(2026, 3, 14), QDate(2100, 10, 1)};
    QStringList wrong;
    for (const QLocale &locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        const RegionalSettings regional(locale);
        // One reader per locale, built from the same settings that made the keys.
        const EntryNames::DateKeyReader reader(regional);
        for (const QDate day : days) {
            const QString key = EntryNames::dateKey(regional, day);
            // Failures are collected as locale, key and the day read back, so the single
            // comparison at the end lists every failing locale instead of stopping at the first.
            if (reader.dayOf(key) != day)
                wrong.append(locale.name() + u' ' + key + u' ' +
                             reader.dayOf(key).toString(Qt::ISODate));
        }
    }
    QCOMPARE(wrong, QStringList());
}

void tst_EntryNames::everyLocaleKeyFitsItsRecord()
{
    const QList<QDate> days = {QDate(1999, 1, 5), QDate(1999, 11, 23), QDate(2026, 12, 7),
                               QDate(2026, 3, 14), QDate(2100, 10, 1)};
    int checked = 0;
    for (const QLocale &locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        const RegionalSettings regional(locale);
        for (const QDate day : days) {
            const QString key = EntryNames::dateKey(regional, day);
            const QString where = locale.name() + u' ' + key;
            // Each key must be non-empty, no longer than DiaryRecord::DateWidth, held by the code
            // page, and able to name a file with a plain subject.
            QVERIFY2(!key.isEmpty() && key.size() <= DiaryRecord::DateWidth, qPrintable(where));
            QVERIFY2(CodePage::holds(key), qPrintable(where));
            QVERIFY2(EntryNames::namesFile(QStringLiteral("subject"), key), qPrintable(where));
            QByteArray record;
            // The key is written into a record with the middle field left default and decoded from
            // the bytes, so loss to the field width or the encoding would show.
            DiaryRecord{key, {}, QStringLiteral("subject")}.appendTo(record);
            QCOMPARE(DiaryFile::decode(record).row(0).date, key);
            ++checked;
        }
        // Keys of other days are other keys.
        QVERIFY2(EntryNames::dateKey(regional, days[0]) != EntryNames::dateKey(regional, days[1]),
                 qPrintable(locale.name()));
    }
    // With five days per locale, more than 1000 checks needs at least 201 locales, so a run that
    // sees only a handful of locales fails here.
    QVERIFY(checked > 1000);
}

// A subject's lower case, in any regional setting, is held by the code page,
// so that its record and its file name agree.
void tst_EntryNames::everyLocaleLowerCaseIsStorable()
{
    QString letters;
    // Collects every letter the code page decodes from a single byte between 0x20 and 0xFF.
    for (int byte = 0x20; byte < 0x100; ++byte) {
        const QString character = CodePage::decode(QByteArray(1, char(byte)));
        if (character.front().isLetter())
            letters += character;
    }
    for (const QLocale &locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        const QString lowered = RegionalSettings(locale).toLower(letters);
        QVERIFY2(CodePage::holds(lowered), qPrintable(locale.name() + u' ' + lowered));
        // The lowered string keeps the input's length in every locale.
        QCOMPARE(lowered.size(), letters.size());
    }
}

// A time is written without its time zone or what went with it (brackets,
// a comma, blanks), in every regional setting.
void tst_EntryNames::everyLocaleTimeLeavesNoTraceOfTheZone()
{
    // Matches brackets with only blanks inside, a blank or comma at either end, or two blanks in a
    // row.
    static const QRegularExpression trace(
        QStringLiteral("\\p{Ps}\\s*\\p{Pe}|^[\\s,]|[\\s,]$|\\s\\s"));
    // The current zone's abbreviation must not appear in any locale's time text either.
    const QString zone = QDateTime::currentDateTime().timeZoneAbbreviation();
    for (const QLocale &locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        // 22:59:58 is in the evening, so a 12-hour locale shows its afternoon marker.
        const QString text = RegionalSettings(locale).timeText(QTime(22, 59, 58));
        QVERIFY2(!text.isEmpty() && !text.contains(trace) && !text.contains(zone),
                 qPrintable(locale.name() + u' ' + text));
    }
}

QTEST_GUILESS_MAIN(tst_EntryNames)
#include "tst_entrynames.moc"
