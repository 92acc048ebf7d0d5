/*
 * Tests the platform layer without a GUI, in three parts. RegionalSettings, built from a QLocale,
 * formats dates, times and month names and lowers case. CodePage converts between QString and the
 * single-byte file encoding, including fixed-width fields. WholeFile reads and writes files in one
 * piece and reports failures as Result messages that begin with the native path. Each data slot
 * supplies cases that its test slot fetches one row at a time.
 */
#include "core/codepage.h"
#include "core/regionalsettings.h"
#include "core/wholefile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// What the program takes from the system it runs on: the user's regional
// settings, the ANSI code page of its files, and files read and written whole.
class tst_Platform : public QObject
{
    Q_OBJECT

private slots:
    void regionalSettings_data();
    void regionalSettings();
    void lowerCase_data();
    void lowerCase();
    void encode_data();
    void encode();
    void decodeEveryByteRoundTrips();
    void encodeFieldPadsAndCuts_data();
    void encodeFieldPadsAndCuts();
    void readWholeFile_data();
    void readWholeFile();
    void writeWholeFile();
};

void tst_Platform::regionalSettings_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("longDate");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("march");

    // Every row formats the same date and time, so only the locale changes between rows.
    QTest::newRow("en_US") << "en_US"
                           << "12/6/2026"
                           << "Sunday, December 6, 2026"
                           << "7:05:31 PM"
                           << "march";
    QTest::newRow("en_GB") << "en_GB"
                           << "06/12/2026"
                           << "Sunday, 6 December 2026"
                           << "19:05:31"
                           << "march";
    QTest::newRow("de_DE") << "de_DE"
                           << "06.12.2026"
                           << "Sonntag, 6. Dezember 2026"
                           << "19:05:31"
                           << "märz";
    // Arabic digits and month names, Hebrew, Japanese and Russian words, and
    // a Traditional Chinese time whose day period Qt does not know ("B").
    QTest::newRow("ar_EG") << "ar_EG"
                           << "٦\u200F/١٢\u200F/٢٠٢٦"
                           << "الأحد، ٦ ديسمبر ٢٠٢٦"
                           << "٧:٠٥:٣١ م"
                           << "مارس";
    QTest::newRow("he_IL") << "he_IL"
                           << "6.12.2026"
                           << "יום ראשון, 6 בדצמבר 2026"
                           << "19:05:31"
                           << "מרץ";
    QTest::newRow("ja_JP") << "ja_JP"
                           << "2026/12/06"
                           << "2026年12月6日日曜日"
                           << "19時05分31秒"
                           << "3月";
    QTest::newRow("ru_RU") << "ru_RU"
                           << "06.12.2026"
                           << "воскресенье, 6 декабря 2026 г."
                           << "19:05:31"
                           << "март";
    QTest::newRow("zh_TW") << "zh_TW"
                           << "2026/12/6"
                           << "2026年12月6日 星期日"
                           << "下午7:05:31"
                           << "3月";
    QTest::newRow("C") << "C"
                       << "12/6/2026"
                       << "Sunday, December 6, 2026"
                       << "7:05:31 PM"
                       << "march";
}

void tst_Platform::regionalSettings()
{
    QFETCH(QString, locale);
    QFETCH(QString, shortDate);
    QFETCH(QString, longDate);
    QFETCH(QString, time);
    QFETCH(QString, march);

    const RegionalSettings settings{QLocale(locale)};
    const QDate date(2026, 12, 6);
    QCOMPARE(settings.shortDate(date), shortDate);
    QCOMPARE(settings.longDate(date), longDate);
    QCOMPARE(settings.timeText(QTime(19, 5, 31)), time);
    // The month name is lowered with the same settings, so the expected value follows the locale's
    // own case rules.
    QCOMPARE(settings.toLower(settings.monthName(3)), march);
}

void tst_Platform::lowerCase_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lowered");

    QTest::newRow("letters beyond ASCII") << "de_DE"
                                          << "ÄRZTE IM MÄRZ"
                                          << "ärzte im märz";
    QTest::newRow("English I") << "en_US"
                               << "KIR"
                               << "kir";
    // The Turkish dotless i is not in the code page: a subject's record
    // would hold "?" where its file name holds the letter.
    QTest::newRow("Turkish I as far as the code page holds it") << "tr_TR"
                                                                << "KIR"
                                                                << "kir";
}

void tst_Platform::lowerCase()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, lowered);
    // A fresh RegionalSettings is built for each locale, so toLower uses that locale's case rules.
    QCOMPARE(RegionalSettings(QLocale(locale)).toLower(text), lowered);
}

void tst_Platform::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("holds");

    QTest::newRow("ascii") << "dentist" << QByteArray("dentist") << true;
    // Characters in the code page become one byte each, and Latin-1 letters keep their own code.
    QTest::newRow("latin-1") << "café" << QByteArray("caf\xE9") << true;
    QTest::newRow("euro") << "€5"
                          << QByteArray("\x80"
                                        "5")
                          << true;
    QTest::newRow("curly quotes") << "“a”"
                                  << QByteArray("\x93"
                                                "a\x94")
                                  << true;
    QTest::newRow("a byte Windows leaves undefined")
        << QStringLiteral("\u0081") << QByteArray("\x81") << true;
    // A character the code page lacks becomes "?" and makes holds() false.
    QTest::newRow("outside the code page") << "Ωmega" << QByteArray("?mega") << false;
    // The emoji takes two UTF-16 units, yet it yields a single "?".
    QTest::newRow("outside the basic plane is one character")
        << QString::fromUtf8("a\xF0\x9F\x98\x80z") << QByteArray("a?z") << false;
}

void tst_Platform::encode()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, holds);
    QCOMPARE(CodePage::encode(text), bytes);
    QCOMPARE(CodePage::holds(text), holds);
    // What the file will hold is what shows after reading it back.
    QCOMPARE(CodePage::storable(text), CodePage::decode(bytes));
}

void tst_Platform::decodeEveryByteRoundTrips()
{
    QByteArray all;
    // All 256 byte values decode to one character each and encode back unchanged, so every byte in
    // a file survives a round trip. 0x80 decodes to the euro sign, while 0x81 passes through as
    // the same code.
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    const QString text = CodePage::decode(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0x81), QChar(0x81));
    QCOMPARE(text.at(0xE9), QChar(0xE9));
    QCOMPARE(CodePage::encode(text), all);
}

void tst_Platform::encodeFieldPadsAndCuts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("bytes");

    // Fields are padded with spaces, or cut, to exactly the width given.
    QTest::newRow("padded") << "ab" << 5 << QByteArray("ab   ");
    QTest::newRow("exact") << "abcde" << 5 << QByteArray("abcde");
    QTest::newRow("cut") << "abcdefg" << 5 << QByteArray("abcde");
    QTest::newRow("empty") << "" << 3 << QByteArray("   ");
    // The surrogate pair counts as one character, so "?" then "x" and "y" fill a width of 3.
    QTest::newRow("a surrogate pair counts once")
        << QString::fromUtf8("\xF0\x9F\x98\x80xyz") << 3 << QByteArray("?xy");
}

void tst_Platform::encodeFieldPadsAndCuts()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, bytes);
    // The "<" prefix shows that encodeField appends to out rather than replacing its contents.
    QByteArray out("<");
    CodePage::encodeField(text, width, out);
    QCOMPARE(out, "<" + bytes);
}

void tst_Platform::readWholeFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("error");

    // The same limit is passed to WholeFile::read below. Exactly 2000000 bytes are accepted, and
    // one more byte is refused.
    const qint64 max = 2000000;
    QTest::newRow("empty file") << "file" << qint64(0) << QString();
    QTest::newRow("just the largest size") << "file" << max << QString();
    QTest::newRow("one byte more is refused unread")
        << "file" << max + 1 << "It is larger than 2 MB, more than this program can hold.";
    QTest::newRow("a folder is not opened") << "folder" << qint64(0) << "It is not a file.";
    // The system's own words, which differ between systems.
    QTest::newRow("a missing file is not opened") << "missing" << qint64(0) << "*";
}

void tst_Platform::readWholeFile()
{
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QFETCH(QString, error);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("whole"));
    QByteArray bytes(size, Qt::Uninitialized);
    // The bytes cycle through k * 7, so a misordered or truncated read would not compare equal.
    for (qint64 k = 0; k < size; ++k)
        bytes[k] = char(k * 7);
    if (kind == "file")
        writeFileBytes(path, bytes);
    if (kind == "folder")
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("whole")));

    const Result<QByteArray> read = WholeFile::read(QFileInfo(path), 2000000);
    QCOMPARE(read.ok(), error.isEmpty());
    if (read.ok())
        QCOMPARE(read.value(), bytes);
    else
        QVERIFY2(read.message().startsWith(QDir::toNativeSeparators(path) + ": ") &&
                     (error == u'*' || read.message().endsWith(error)),
                 qPrintable(read.message()));
}

// The new bytes replace the old file whole, and a write that cannot be made
// says why and leaves what was there.
void tst_Platform::writeWholeFile()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("whole"));
    // The file is pre-filled with 300 bytes, so a write that did not truncate would leave a tail
    // after "new".
    writeFileBytes(path, QByteArray(300, 'o'));
    QVERIFY(WholeFile::write(path, QByteArrayLiteral("new")).ok());
    QCOMPARE(fileBytes(path), QByteArrayLiteral("new"));

    const QString taken = folder.filePath(QStringLiteral("taken"));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken")));
    // A folder already holds this name, so the write must fail and leave the folder in place.
    QVERIFY(!WholeFile::write(taken, QByteArrayLiteral("new")).ok());
    QVERIFY(QFileInfo(taken).isDir());
    // After the failed write, "whole" is still the only file in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("whole")});
}

QTEST_GUILESS_MAIN(tst_Platform)
#include "tst_platform.moc"
