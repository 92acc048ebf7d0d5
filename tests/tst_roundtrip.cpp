/*
 * Drives the diary end to end: entries are written by double-clicking calendar days and filling
 * the entry dialog, the diary is saved through a file dialog and its window closed, and a second
 * TestDiary opens the same file with the first one's entry folder. ModalDialogs answers each modal
 * window as it appears, so its expectations are set before the command that opens the window, and
 * VERIFY_DIALOGS checks after each step that the expected dialogs came. The diary file and each
 * entry's text file are compared byte for byte with the table, then the grid rows and the reopened
 * entry dialogs.
 */
#include "core/diary.h"
#include "main_window/frmdiary.h"
#include "support/diaryrows.h"
#include "support/entrydialog.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "support/testfiles.h"

#include <QLabel>
#include <QTest>

namespace
{

// An entry as the user writes it: on a day of December 2026, from that day's
// double-click.
struct WrittenEntry {
    // The day of December 2026 whose calendar cell is double-clicked; dateKeyOf turns 9 into
    // "12-9-2026".
    int day;
    QString subject;
    // The text as typed, with "\n" between lines.
    QString text;
    // The bytes expected in the entry's text file: the rows show each line ending in "\r\n", the
    // last one included.
    QByteArray textFileBytes;
};
using WrittenEntries = QList<WrittenEntry>;

// Every saved record and every reopened dialog is compared with this one time, so each entry
// written in a test gets it.
const QString now = QStringLiteral("7:05:31 PM");

// Month and day are not padded with zeros, so day 3 gives "12-3-2026".
QString dateKeyOf(int day)
{
    return QStringLiteral("12-%1-2026").arg(day);
}

// The single click selects the day before the double-click on it opens the entry dialog.
void doubleClickDay(TestDiary &test, int day)
{
    QTest::mouseClick(test.dayCell(day), Qt::LeftButton);
    QTest::mouseDClick(test.dayCell(day), Qt::LeftButton);
}

} // namespace

// Lets QTest::addColumn and QFETCH carry a list of written entries.
Q_DECLARE_METATYPE(WrittenEntries)

// A day with the diary: entries written from the calendar, the diary saved in
// a file and its window closed, and the diary opened again in a new window,
// where each entry comes back in the grid and in the entry dialog.
class tst_RoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void entriesComeBackAfterSaveCloseAndOpen_data();
    void entriesComeBackAfterSaveCloseAndOpen();
};

void tst_RoundTrip::cleanup()
{
    // Fails the row if a window from it is still open, so a dialog left open cannot spill into the
    // next row.
    QCOMPARE(leftoverWindows(), QString());
}

void tst_RoundTrip::entriesComeBackAfterSaveCloseAndOpen_data()
{
    QTest::addColumn<WrittenEntries>("written");
    QTest::addColumn<QByteArray>("diaryBytes");
    QTest::addColumn<EntryRows>("rows");

    // Even an empty diary is saved as a blank record, and the grid shows it as one empty row.
    QTest::newRow("no entries: one blank record")
        << WrittenEntries{} << blankRecord << EntryRows{EntryRow{}};

    // The subject is stored lower-cased, "Dentist" becoming "dentist", while the text keeps its
    // capitals.
    QTest::newRow("an entry of two lines")
        << WrittenEntries{{15, "Dentist", "Teeth fine.\nNext: June",
                           "Teeth fine.\r\nNext: June\r\n"}}
        << record("12-15-2026", "7:05:31 PM", "dentist") + blankRecord
        << EntryRows{{"12-15-2026", now, "dentist"}, {}};

    // Day 20 is written before day 3, and both the file and the grid keep that order.
    QTest::newRow("entries stay in the order written, not by date")
        << WrittenEntries{{20, "Car", "Oil", "Oil\r\n"}, {3, "Bank", "Pay", "Pay\r\n"}}
        << record("12-20-2026", "7:05:31 PM", "car") + record("12-3-2026", "7:05:31 PM", "bank") +
               blankRecord
        << EntryRows{{"12-20-2026", now, "car"}, {"12-3-2026", now, "bank"}, {}};

    // Characters the code page holds are kept in the subject and the text file as one byte each,
    // and come back as the same characters.
    QTest::newRow("code page characters")
        << WrittenEntries{{9, QStringLiteral("Café at 5 €"), QStringLiteral("Crème brûlée"),
                           "Cr\xE8me br\xFBl\xE9"
                           "e\r\n"}}
        << record("12-9-2026", "7:05:31 PM", "caf\xE9 at 5 \x80") + blankRecord
        << EntryRows{{"12-9-2026", now, QStringLiteral("café at 5 €")}, {}};

    // A text that Windows-1252 cannot hold is kept whole, as UTF-8 behind a
    // byte-order mark; the subject stays in the code page.
    const QByteArray mark("\xEF\xBB\xBF");
    // The subjects here all fit the code page, "Kraków" included, so only the texts take the mark
    // and UTF-8.
    QTest::newRow("Cyrillic, Greek, Japanese and Polish texts")
        << WrittenEntries{{10, "Letter", QStringLiteral("Привет, мир!\nДо свидания"),
                           mark + "Привет, мир!\r\nДо свидания\r\n"},
                          {11, "Trip", QStringLiteral("Καλημέρα από την Αθήνα"),
                           mark + "Καλημέρα από την Αθήνα\r\n"},
                          {12, "Tokyo", QStringLiteral("日本語の日記です。\n雨"),
                           mark + "日本語の日記です。\r\n雨\r\n"},
                          {14, "Kraków", QStringLiteral("Zażółć gęślą jaźń, Łódź"),
                           mark + "Zażółć gęślą jaźń, Łódź\r\n"}}
        << record("12-10-2026", "7:05:31 PM", "letter") +
               record("12-11-2026", "7:05:31 PM", "trip") +
               record("12-12-2026", "7:05:31 PM", "tokyo") +
               record("12-14-2026", "7:05:31 PM", "krak\xF3w") + blankRecord
        << EntryRows{{"12-10-2026", now, "letter"},
                     {"12-11-2026", now, "trip"},
                     {"12-12-2026", now, "tokyo"},
                     {"12-14-2026", now, QStringLiteral("kraków")},
                     {}};

    // The subject box takes no more than the file's field holds, so the entry
    // is found again under the subject the file gives back.
    const QString seventy(70, QLatin1Char('s'));
    // The typed subject has 74 characters; the file keeps the first 70, and both the grid row and
    // the text file's name use those 70.
    QTest::newRow("subject typed longer than its field")
        << WrittenEntries{{31, seventy + "tail", "Long", "Long\r\n"}}
        << record("12-31-2026", "7:05:31 PM", seventy.toLatin1()) + blankRecord
        << EntryRows{{"12-31-2026", now, seventy}, {}};
}

void tst_RoundTrip::entriesComeBackAfterSaveCloseAndOpen()
{
    QFETCH(WrittenEntries, written);
    QFETCH(QByteArray, diaryBytes);
    QFETCH(EntryRows, rows);
    TestDiary test;
    // The diary file lies in the test's own folder, so each row starts without one.
    const QString diaryFile = test.filePath(QStringLiteral("week.dry"));

    ModalDialogs dialogs;
    // Each expectation is registered before the double-click that opens its dialog, so
    // ModalDialogs has it ready when the dialog shows.
    for (const WrittenEntry &entry : written) {
        // The entry is captured by value, since the lambda runs only once the dialog appears.
        dialogs.expect(QStringLiteral("frmDiaryDetails"), [entry](QWidget *details) {
            typeEntry(details, entry.subject, entry.text);
            clickButton(details, "cmdAdd");
        });
        doubleClickDay(test, entry.day);
        VERIFY_DIALOGS(dialogs);
    }
    // Answers the save dialog with diaryFile.
    dialogs.expectFileDialog(diaryFile);
    test.triggerMenu(Menu::FileSave);
    VERIFY_DIALOGS(dialogs);
    // close returns true only when closing is not refused; the check after it lets no unexpected
    // dialog pass while the window closes.
    QVERIFY(test.window().close());
    VERIFY_DIALOGS(dialogs);

    // The bytes are checked before the diary is read again, apart from what reading makes of them.
    QCOMPARE(fileBytes(diaryFile), diaryBytes);
    // Written entries and rows are matched by index, which holds because rows keep the written
    // order; the file is looked up under the stored subject, so a cut subject finds its file.
    for (int i = 0; i < written.size(); ++i)
        QCOMPARE(fileBytes(test.entryFile(rows[std::size_t(i)].subject, dateKeyOf(written[i].day))),
                 written[i].textFileBytes);

    TestDiary reopened;
    // The second diary reads the text files from the folder the first one wrote them to.
    reopened.environment().setEntryFolder(test.entryFolder());
    dialogs.expectFileDialog(diaryFile);
    reopened.triggerMenu(Menu::FileOpen);
    VERIFY_DIALOGS(dialogs);
    // The title is the caption prefix followed by the full path of the opened file.
    QCOMPARE(reopened.window().windowTitle(), frmDiary::CaptionPrefix + diaryFile);
    QCOMPARE(diaryRows(reopened.diary()), rows);

    for (int i = 0; i < written.size(); ++i) {
        ShownEntry shown;
        // The dialog is described and then cancelled, so opening it changes nothing in the diary.
        dialogs.expect(QStringLiteral("frmDiaryDetails"), [&shown](QWidget *details) {
            shown = shownEntry(details);
            clickButton(details, "cmdCancel");
        });
        doubleClickDay(reopened, written[i].day);
        VERIFY_DIALOGS(dialogs);
        QCOMPARE(shown.date, dateKeyOf(written[i].day));
        QCOMPARE(shown.time, now);
        QCOMPARE(shown.subject, rows[std::size_t(i)].subject);
        // The text comes back with "\n" between lines, as typed, although the file holds "\r\n".
        QCOMPARE(shown.text, written[i].text);
    }
}

QTEST_MAIN(tst_RoundTrip)
#include "tst_roundtrip.moc"
