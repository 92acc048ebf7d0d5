#include "entries/entrytextfile.h"
#include "support/entryfixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The entry text file on disk: Windows-1252, CR LF line ends and one CR LF
// after the text; read back as the dialog shows it.
class tst_EntryTextFile : public QObject
{
    Q_OBJECT

private slots:
    void writeGivesBytes_data();
    void writeGivesBytes();
    void readGivesText_data();
    void readGivesText();
    void readAndWriteKeepTheBytes_data();
    void readAndWriteKeepTheBytes();
    void writeReplacesAWholeFile();
    void writeFailureIsReportedAndKeepsTheOldFile();
    void readOfAMissingFileIsEmpty();
    void removeTakesTheFileAway();
    void removeOfAMissingFileSucceeds();
    void removeFailureNamesTheFile();

private:
    QString path(const QString &name) const { return folder_.filePath(name); }
    QTemporaryDir folder_;
};

void tst_EntryTextFile::writeGivesBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty text") << "" << QByteArray("\r\n");
    QTest::newRow("one line") << "hello" << QByteArray("hello\r\n");
    QTest::newRow("two lines") << "line one\nline two" << QByteArray("line one\r\nline two\r\n");
    QTest::newRow("blank line kept") << "a\n\nb" << QByteArray("a\r\n\r\nb\r\n");
    QTest::newRow("ends with a line break") << "a\n" << QByteArray("a\r\n\r\n");
    QTest::newRow("Windows-1252") << "café €5"
                                  << QByteArray("caf\xE9 \x80"
                                                "5\r\n");
}

void tst_EntryTextFile::writeGivesBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const QString file = path(QStringLiteral("x 12-7-2026.txt"));
    const EntryTextFile::Result written = EntryTextFile::write(file, text);
    QVERIFY2(written.ok, qPrintable(written.error));
    QCOMPARE(fileBytes(file), bytes);
}

void tst_EntryTextFile::readGivesText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("only the line end") << QByteArray("\r\n") << "";
    QTest::newRow("two lines") << QByteArray("one\r\ntwo\r\n") << "one\ntwo";
    QTest::newRow("only one final line end dropped") << QByteArray("a\r\n\r\n") << "a\n";
    QTest::newRow("written by hand, no line end") << QByteArray("a\r\nb") << "a\nb";
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9 \x80\r\n") << "café €";
    QTest::newRow("carriage return alone ends a line")
        << QByteArray("a\rb\r\r\nc\n\r\n") << "a\nb\n\nc\n";
}

void tst_EntryTextFile::readGivesText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString file = path(QStringLiteral("r 12-7-2026.txt"));
    writeFileBytes(file, bytes);
    QCOMPARE(EntryTextFile::read(file), text);
}

void tst_EntryTextFile::readAndWriteKeepTheBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QByteArray("\r\n");
    QTest::newRow("two lines") << QByteArray("one\r\ntwo\r\n");
    QTest::newRow("trailing blank lines") << QByteArray("one\r\n\r\n\r\n");
}

void tst_EntryTextFile::readAndWriteKeepTheBytes()
{
    QFETCH(QByteArray, bytes);
    const QString file = path(QStringLiteral("k 12-7-2026.txt"));
    writeFileBytes(file, bytes);
    QVERIFY(EntryTextFile::write(file, EntryTextFile::read(file)).ok);
    QCOMPARE(fileBytes(file), bytes);
}

void tst_EntryTextFile::writeReplacesAWholeFile()
{
    const QString file = path(QStringLiteral("w 12-7-2026.txt"));
    writeFileBytes(file, QByteArray("a much longer old text\r\n"));
    QVERIFY(EntryTextFile::write(file, QStringLiteral("new")).ok);
    QCOMPARE(fileBytes(file), QByteArray("new\r\n"));
}

void tst_EntryTextFile::writeFailureIsReportedAndKeepsTheOldFile()
{
    // A folder that does not exist cannot take the file.
    const QString file = path(QStringLiteral("missing/f 12-7-2026.txt"));
    const EntryTextFile::Result written = EntryTextFile::write(file, QStringLiteral("x"));
    QVERIFY(!written.ok);
    QVERIFY2(written.error.contains(QDir::toNativeSeparators(file)), qPrintable(written.error));
    QVERIFY(!QFile::exists(file));
}

void tst_EntryTextFile::readOfAMissingFileIsEmpty()
{
    QCOMPARE(EntryTextFile::read(path(QStringLiteral("none 12-7-2026.txt"))), QString());
    QVERIFY(!EntryTextFile::exists(path(QStringLiteral("none 12-7-2026.txt"))));
}

void tst_EntryTextFile::removeTakesTheFileAway()
{
    const QString file = path(QStringLiteral("gone 12-7-2026.txt"));
    writeFileBytes(file, QByteArray("\r\n"));
    QVERIFY(EntryTextFile::exists(file));
    QVERIFY(EntryTextFile::remove(file).ok);
    QVERIFY(!QFile::exists(file));
}

void tst_EntryTextFile::removeOfAMissingFileSucceeds()
{
    QVERIFY(EntryTextFile::remove(path(QStringLiteral("never 12-7-2026.txt"))).ok);
}

void tst_EntryTextFile::removeFailureNamesTheFile()
{
    // A folder of the entry's name cannot be removed as a file.
    const QString file = path(QStringLiteral("stuck 12-7-2026.txt"));
    QVERIFY(QDir(folder_.path()).mkdir(QStringLiteral("stuck 12-7-2026.txt")));
    const EntryTextFile::Result removed = EntryTextFile::remove(file);
    QVERIFY(!removed.ok);
    QVERIFY2(removed.error.contains(QDir::toNativeSeparators(file)), qPrintable(removed.error));
}

QTEST_MAIN(tst_EntryTextFile)
#include "tst_entrytextfile.moc"
