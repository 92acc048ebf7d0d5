/*
 * Tests the shared helpers on their own, without a diary window: RegionalSettings formats dates
 * and times for a given QLocale, CodePage converts between QString and the single-byte code page
 * of the files, and BusyPointer sets and clears the wait cursor. Each slot builds the objects it
 * needs, so the slots depend neither on one another nor on their order.
 */
#include "shared/busypointer.h"
#include "shared/codepage.h"
#include "shared/regionalsettings.h"
#include "support/testdiary.h"

#include <QApplication>
#include <QTest>

// The seams every command relies on: regional settings, the code page of the
// files and the busy pointer.
class tst_Shared : public QObject
{
    Q_OBJECT

private slots:
    void regionalSettings_data();
    void regionalSettings();
    void monthNameInLowerCase();
    void encode_data();
    void encode();
    void decodeEveryByteRoundTrips();
    void encodeFieldPadsAndCuts_data();
    void encodeFieldPadsAndCuts();
    void storableShowsWhatTheFileWillHold();
    void busyPointerDoesNotNest();
};

void tst_Shared::regionalSettings_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("longDate");
    QTest::addColumn<QString>("time");

    // The United States short date pads neither month nor day and puts the month first.
    QTest::newRow("en_US") << "en_US"
                           << "12/6/2026"
                           << "Sunday, December 6, 2026"
                           << "7:05:31 PM";
    // British settings pad day and month to two digits, put the day first and use 24-hour time.
    QTest::newRow("en_GB") << "en_GB"
                           << "06/12/2026"
                           << "Sunday, 6 December 2026"
                           << "19:05:31";
    QTest::newRow("de_DE") << "de_DE"
                           << "06.12.2026"
                           << "Sonntag, 6. Dezember 2026"
                           << "19:05:31";
    // The C locale gives the same texts as United States English.
    QTest::newRow("C") << "C"
                       << "12/6/2026"
                       << "Sunday, December 6, 2026"
                       << "7:05:31 PM";
}

void tst_Shared::regionalSettings()
{
    QFETCH(QString, locale);
    QFETCH(QString, shortDate);
    QFETCH(QString, longDate);
    QFETCH(QString, time);

    const RegionalSettings settings{QLocale(locale)};
    const QDate date(2026, 12, 6);
    QCOMPARE(settings.shortDate(date), shortDate);
    QCOMPARE(settings.longDate(date), longDate);
    // 19:05:31 is 7:05:31 PM in 12-hour form.
    QCOMPARE(settings.timeText(QTime(19, 5, 31)), time);
}

void tst_Shared::monthNameInLowerCase()
{
    const RegionalSettings settings{QLocale(QStringLiteral("de_DE"))};
    // Month 3 is March; the settings' own toLower also lowers the umlaut, giving "märz".
    QCOMPARE(settings.toLower(settings.monthName(3)), QStringLiteral("märz"));
}

void tst_Shared::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ascii") << "dentist" << QByteArray("dentist");
    QTest::newRow("latin-1") << "café" << QByteArray("caf\xE9");
    QTest::newRow("euro") << "€5"
                          << QByteArray("\x80"
                                        "5");
    QTest::newRow("curly quotes") << "“a”"
                                  << QByteArray("\x93"
                                                "a\x94");
    // A character the code page lacks becomes '?'.
    QTest::newRow("outside the code page") << "Ωmega" << QByteArray("?mega");
    // The character outside the basic plane is two QChars in the QString, yet gives a single '?',
    // so the bytes follow characters, not UTF-16 units.
    QTest::newRow("outside the basic plane is one character")
        << QString::fromUtf8("a\xF0\x9F\x98\x80z") << QByteArray("a?z");
}

void tst_Shared::encode()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(CodePage::encode(text), bytes);
}

void tst_Shared::decodeEveryByteRoundTrips()
{
    QByteArray all;
    // Every byte value from 0 to 255 in order, so index i of the decoded text is the character for
    // byte i.
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    const QString text = CodePage::decode(all);
    // Each byte decodes to exactly one QChar, none dropped or doubled.
    QCOMPARE(text.size(), 256);
    // Byte 0x80 decodes to the euro sign, which Unicode numbers differently, while 0xE9 keeps its
    // number.
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0xE9), QChar(0xE9));
    // Encoding the 256 decoded characters gives the same bytes back, so decode then encode loses
    // nothing.
    QCOMPARE(CodePage::encode(text), all);
}

void tst_Shared::encodeFieldPadsAndCuts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("padded") << "ab" << 5 << QByteArray("ab   ");
    QTest::newRow("exact") << "abcde" << 5 << QByteArray("abcde");
    QTest::newRow("cut") << "abcdefg" << 5 << QByteArray("abcde");
    QTest::newRow("empty") << "" << 3 << QByteArray("   ");
    // The pair gives one '?', and two more characters fill the width of 3, so "z" is cut.
    QTest::newRow("a surrogate pair counts once")
        << QString::fromUtf8("\xF0\x9F\x98\x80xyz") << 3 << QByteArray("?xy");
}

void tst_Shared::encodeFieldPadsAndCuts()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, bytes);
    // out starts with "<", so the check shows that encodeField appends to what is there rather
    // than replacing it.
    QByteArray out("<");
    CodePage::encodeField(text, width, out);
    QCOMPARE(out, "<" + bytes);
}

void tst_Shared::storableShowsWhatTheFileWillHold()
{
    // Ω has no byte in the code page and shows as '?', while é and € come through unchanged.
    QCOMPARE(CodePage::storable(QStringLiteral("Ωé€")), QStringLiteral("?é€"));
}

void tst_Shared::busyPointerDoesNotNest()
{
    // The test starts with no busy pointer.
    QVERIFY(!BusyPointer::isBusy());
    {
        BusyPointer outer;
        QVERIFY(BusyPointer::isBusy());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            BusyPointer inner;
            // The inner pointer adds nothing while the outer one is alive.
            QVERIFY(BusyPointer::isBusy());
        }
        // Restoring brings the normal arrow back at once, as commands that
        // call one another expect.
        QVERIFY(!BusyPointer::isBusy());
        // show sets the wait cursor without an object; destroying the outer pointer afterwards
        // still restores the arrow, as the check below shows.
        BusyPointer::show();
    }
    QVERIFY(!BusyPointer::isBusy());
}

QTEST_MAIN(tst_Shared)
#include "tst_shared.moc"
