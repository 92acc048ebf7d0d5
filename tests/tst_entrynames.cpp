#include "entries/entrynames.h"
#include "shared/programfolder.h"
#include "support/testdiary.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

// How entries are named: the date key under the user's short date setting
// and the entry text file beside the program.
class tst_EntryNames : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void dateKey_data();
    void dateKey();
    void dateKeyOfReplacesOnlyTheFourSeparators_data();
    void dateKeyOfReplacesOnlyTheFourSeparators();
    void textFilePath_data();
    void textFilePath();
};

void tst_EntryNames::cleanup()
{
    useRegionalSettings("en_US");
    ProgramFolder::useExecutableFolder();
}

void tst_EntryNames::dateKey_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("key");

    QTest::newRow("month/day/year") << "en_US" << QDate(2026, 12, 6) << "12-6-2026";
    QTest::newRow("month/day/year, two-digit day") << "en_US" << QDate(2027, 1, 31) << "1-31-2027";
    QTest::newRow("day/month/year") << "en_GB" << QDate(2026, 12, 6) << "06-12-2026";
    QTest::newRow("dotted keeps its dots") << "de_DE" << QDate(2026, 12, 6) << "06.12.2026";
    QTest::newRow("C locale as United States") << "C" << QDate(2026, 12, 6) << "12-6-2026";
}

void tst_EntryNames::dateKey()
{
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(QString, key);
    useRegionalSettings(qPrintable(locale));
    QCOMPARE(EntryNames::dateKey(date), key);
}

void tst_EntryNames::dateKeyOfReplacesOnlyTheFourSeparators_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");

    QTest::newRow("slashes") << "12/6/2026"
                             << "12-6-2026";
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

void tst_EntryNames::textFilePath_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("fileName");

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

void tst_EntryNames::textFilePath()
{
    QFETCH(QString, subject);
    QFETCH(QString, key);
    QFETCH(QString, fileName);
    const QTemporaryDir folder;
    ProgramFolder::setPath(folder.path());
    const QFileInfo path(EntryNames::textFilePath(subject, key));
    QCOMPARE(path.fileName(), fileName);
    QCOMPARE(QDir(path.absolutePath()), QDir(folder.path()));
}

QTEST_MAIN(tst_EntryNames)
#include "tst_entrynames.moc"
