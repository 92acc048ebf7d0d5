/*
 * Checks the diary's search dialog: the user picks a day on the dialog's own calendar, optionally
 * types a subject and confirms with OK or Enter, and either the first matching entry of that day
 * opens in the entry dialog or a not-found message appears. init gives each row a fresh TestDiary,
 * and cleanup destroys it before checking that no window is left over and the busy pointer is
 * gone. expectSearch registers how ModalDialogs answers the search and the entry dialog; it must
 * be called before the Search menu is triggered, and the Opened record it fills is read once
 * VERIFY_DIALOGS has passed.
 */
#include "main_window/frmdiary.h"
#include "support/entrydialog.h"
#include "support/messagetexts.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "widgets/entrygrid.h"
#include "widgets/monthcalendar.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

namespace
{

// The fixed day of TestDiary, as its date key under United States settings.
const QString today = QStringLiteral("12-7-2026");

// How the user picks the day to search for on the search dialog's calendar.
enum class Pick { Nothing, The3rd, NextMonth, The3rdThenToday };

// Acts on the search dialog's calendar, not the main window's, which
// searchesTheDayOfItsOwnCalendar checks stays untouched.
void pickDay(QWidget *search, Pick pick)
{
    auto *calendar = search->findChild<MonthCalendar *>();
    const auto clickDay = [calendar](int day) {
        QTest::mouseClick(dayCellOf(calendar, day), Qt::LeftButton);
    };
    switch (pick) {
    // The calendar stays on the day it opened with, which the rows show is today.
    case Pick::Nothing:
        break;
    case Pick::The3rd:
        clickDay(3);
        break;
    case Pick::NextMonth:
        // Value 1 moves the search calendar one month on, from 7 December 2026 to 7 January 2027,
        // keeping the day, as the "next month" row's entry shows.
        calendar->findChild<QScrollBar *>(QStringLiteral("HSMonth"))->setValue(1);
        break;
    // The Today button brings the calendar back to 7 December after the 3rd was chosen.
    case Pick::The3rdThenToday:
        clickDay(3);
        QTest::mouseClick(calendar->findChild<QPushButton *>(QStringLiteral("cmdToday")),
                          Qt::LeftButton);
        break;
    }
}

// What the search opened in the entry dialog.
struct Opened {
    // Set only when the entry dialog appeared; stays false when nothing was found.
    bool came = false;
    ShownEntry shown;
    // Whether the search dialog was still showing beneath the entry dialog.
    bool searchStillOpen = false;
};

} // namespace

Q_DECLARE_METATYPE(Pick)

// The search dialog: finds the first entry of a day, optionally of a subject,
// and opens it in the entry dialog.
class tst_Search : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void emptyDiaryClosesSilently();
    void search_data();
    void search();
    void searchesTheDayOfItsOwnCalendar_data();
    void searchesTheDayOfItsOwnCalendar();

private:
    // Expects the search dialog, in which a day is picked, the subject typed
    // and OK pressed, or Enter in the subject box; and, when opened is given,
    // the entry dialog that the search opens, which is described in opened
    // and cancelled.
    void expectSearch(ModalDialogs &dialogs, Pick pick, const QString &subject, bool byEnter,
                      Opened *opened);

    // Rebuilt by init before each row and destroyed in cleanup.
    std::unique_ptr<TestDiary> test_;
};

void tst_Search::init()
{
    test_ = std::make_unique<TestDiary>();
}

void tst_Search::cleanup()
{
    // The diary is destroyed first, so its own main window is not counted as left over.
    test_.reset();
    QCOMPARE(leftoverWindows(), QString());
    // A search that set the busy pointer must have restored it, whether it found an entry or not.
    QVERIFY(!isBusy());
}

void tst_Search::expectSearch(ModalDialogs &dialogs, Pick pick, const QString &subject,
                              bool byEnter, Opened *opened)
{
    // dialogs is captured by reference, so the ModalDialogs must outlive the search dialog; the
    // rest are copied, as the lambda runs later.
    dialogs.expect(QStringLiteral("frmSearch"), [&dialogs, pick, subject, byEnter](QWidget *s) {
        // A wrong caption is recorded and the search still goes on, so later checks report too.
        if (s->windowTitle() != QStringLiteral("Tallowmere Information Technology Search"))
            dialogs.fail(QStringLiteral("the search's caption is ") + s->windowTitle());
        auto *subjectBox = s->findChild<QLineEdit *>(QStringLiteral("txtSubject"));
        // The day is picked before the subject is typed; with byEnter the subject box must still
        // hold the focus after both.
        pickDay(s, pick);
        typeKeys(subjectBox, subject);
        if (!byEnter) {
            QTest::mouseClick(s->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
            return;
        }
        // The subject box has the focus, and Enter there presses OK.
        if (QApplication::focusWidget() != subjectBox) {
            dialogs.fail(QStringLiteral("the subject box does not have the focus"));
            // Rejecting closes the modal search, so the menu command returns instead of waiting
            // for a dialog nothing would answer.
            qobject_cast<QDialog *>(s)->reject();
            return;
        }
        QTest::keyClick(subjectBox, Qt::Key_Return);
    });
    // With no Opened given, an entry dialog is not expected, so one that shows fails the test.
    if (opened) {
        dialogs.expect(QStringLiteral("frmDiaryDetails"), [this, opened](QWidget *details) {
            opened->came = true;
            opened->shown = shownEntry(details);
            // The search is looked up among the main window's children while the entry dialog is
            // still open.
            auto *search = test_->window().findChild<QWidget *>(QStringLiteral("frmSearch"));
            opened->searchStillOpen = search && search->isVisible();
            clickButton(details, "cmdCancel");
        });
    }
}

void tst_Search::emptyDiaryClosesSilently()
{
    ModalDialogs dialogs;
    // Only the search dialog is expected, so a message about an empty diary would fail
    // VERIFY_DIALOGS.
    expectSearch(dialogs, Pick::Nothing, QStringLiteral("dentist"), false, nullptr);
    test_->triggerMenu(Menu::EntrySearch);
    VERIFY_DIALOGS(dialogs);
    // No row becomes current, as -1 shows.
    QCOMPARE(test_->grid().currentRow(), -1);
}

void tst_Search::search_data()
{
    // Each string is split at '|' into the date key and the subject.
    QTest::addColumn<QStringList>("entries"); // "date|subject" in grid order
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<int>("foundRow"); // a diary row; -1 for "Search Not Found."
    // Whether the search dialog was gone when the entry dialog showed: in these rows that is so
    // only when no subject was typed.
    QTest::addColumn<bool>("searchClosedFirst");

    const QByteArray us("en_US");
    const QString dentist = today + QStringLiteral("|dentist");
    const QString lunch = today + QStringLiteral("|lunch");
    QTest::newRow("one entry, no subject")
        << QStringList{dentist} << us << "" << false << 0 << true;
    // A subject of spaces alone trims to nothing and searches as no subject.
    QTest::newRow("blank subject counts as none")
        << QStringList{dentist} << us << "   " << false << 0 << true;
    QTest::newRow("Enter in the subject box")
        << QStringList{dentist} << us << "dentist" << true << 0 << false;
    QTest::newRow("subject trimmed and lower-cased")
        << QStringList{dentist} << us << " Dentist " << false << 0 << false;
    // The typed subject must equal the whole stored subject; "dent" does not find "dentist".
    QTest::newRow("no partial match")
        << QStringList{dentist} << us << "dent" << false << -1 << false;
    QTest::newRow("wrong subject") << QStringList{dentist} << us << "lunch" << false << -1 << false;
    QTest::newRow("two on one day, the upper opens")
        << QStringList{lunch, dentist} << us << "" << false << 0 << true;
    QTest::newRow("two on one day, by subject")
        << QStringList{lunch, dentist} << us << "dentist" << false << 1 << false;
    // The rows are 12-6 dentist, today dentist and today dentist; row 0 is another day, so the
    // first match of the day is row 1.
    QTest::newRow("first match from the top") << QStringList{"12-6-2026|dentist", dentist, dentist}
                                              << us << "DENTIST" << false << 1 << false;
    QTest::newRow("other days only")
        << QStringList{"12-6-2026|dentist"} << us << "" << false << -1 << false;
    // The stored subject "ROOM 12" is found by "room 12", so the comparison ignores capitals on
    // both sides.
    QTest::newRow("capitals in the diary file")
        << QStringList{today + "|Dentist", today + "|ROOM 12"} << us << "room 12" << false << 1
        << false;
    QTest::newRow("capitals, other last digit")
        << QStringList{today + "|ROOM 12"} << us << "room 13" << false << -1 << false;
    // Under United States settings today's key is "12-7-2026", so a dotted key is another day and
    // nothing is found.
    QTest::newRow("key made under another short date")
        << QStringList{"07.12.2026|dentist"} << us << "dentist" << false << -1 << false;
    // Under German settings the same dotted key is today's, and row 0 opens.
    QTest::newRow("dotted key under a dotted short date")
        << QStringList{"07.12.2026|dentist"} << QByteArray("de_DE") << "dentist" << false << 0
        << false;
}

void tst_Search::search()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, locale);
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(int, foundRow);
    QFETCH(bool, searchClosedFirst);

    // The settings are switched before any entry is added and before the search builds today's key
    // from them.
    test_->useRegionalSettings(locale.constData());
    for (const QString &entry : entries)
        test_->addEntry(entry.section(u'|', 0, 0), QStringLiteral("7:00:00 PM"),
                        entry.section(u'|', 1));
    EntryGrid &grid = test_->grid();
    // Makes the first row current in the subject column, so the current row after the search shows
    // where it moved.
    grid.setCurrentCell(0, Diary::SubjectColumn);

    ModalDialogs dialogs;
    Opened opened;
    if (foundRow < 0) {
        expectSearch(dialogs, Pick::Nothing, typed, byEnter, nullptr);
        // When nothing is found the not-found message follows the search, and no entry dialog is
        // expected.
        dialogs.expectMessage(MessageText::SearchNotFound, MessageText::Diary,
                              QMessageBox::Information);
    } else {
        expectSearch(dialogs, Pick::Nothing, typed, byEnter, &opened);
    }
    test_->triggerMenu(Menu::EntrySearch);
    VERIFY_DIALOGS(dialogs);

    if (foundRow < 0) {
        // The current row lands at index entryCount, one past the last entry.
        QCOMPARE(grid.currentRow(), test_->diary().entryCount());
        return;
    }
    QVERIFY(opened.came);
    const EntryRow found = test_->diary().row(foundRow);
    QCOMPARE(opened.shown.date, found.date);
    QCOMPARE(opened.shown.subject, found.subject);
    // With a subject the search stays open under the entry dialog; without one it closes first.
    QCOMPARE(opened.searchStillOpen, !searchClosedFirst);
    // The entry opened is the current row; Edit leaves column 0 current.
    QCOMPARE(grid.currentRow(), foundRow);
}

void tst_Search::searchesTheDayOfItsOwnCalendar_data()
{
    QTest::addColumn<Pick>("pick");
    // The subject of the entry the picked day should open; each of the three entries lies on a
    // different day.
    QTest::addColumn<QString>("subject");

    QTest::newRow("today, as it opens") << Pick::Nothing << "today";
    QTest::newRow("a day clicked") << Pick::The3rd << "third";
    QTest::newRow("the next month") << Pick::NextMonth << "next month";
    QTest::newRow("Today after another day") << Pick::The3rdThenToday << "today";
}

void tst_Search::searchesTheDayOfItsOwnCalendar()
{
    QFETCH(Pick, pick);
    test_->addEntry(QStringLiteral("12-3-2026"), QStringLiteral("9:00:00 AM"),
                    QStringLiteral("third"));
    test_->addEntry(today, QStringLiteral("9:00:00 AM"), QStringLiteral("today"));
    test_->addEntry(QStringLiteral("1-7-2027"), QStringLiteral("9:00:00 AM"),
                    QStringLiteral("next month"));
    // The main window's calendar is moved to the 15th, which holds no entry; the search still
    // opens on today, as the "today, as it opens" row expects.
    QTest::mouseClick(test_->dayCell(15), Qt::LeftButton);
    auto *calendar = test_->window().findChild<MonthCalendar *>();
    QCOMPARE(test_->window().SelectedDate(), QDate(2026, 12, 15));

    ModalDialogs dialogs;
    Opened opened;
    // No subject is typed, so the first entry of the picked day opens.
    expectSearch(dialogs, pick, QString(), false, &opened);
    test_->triggerMenu(Menu::EntrySearch);
    VERIFY_DIALOGS(dialogs);
    QTEST(opened.shown.subject, "subject");
    // The main window keeps the 15th, December shown and its month bar at 0, whatever the search's
    // calendar did.
    QCOMPARE(test_->window().SelectedDate(), QDate(2026, 12, 15));
    QCOMPARE(shownMonth(calendar), QDate(2026, 12, 1));
    QCOMPARE(calendar->findChild<QScrollBar *>(QStringLiteral("HSMonth"))->value(), 0);
}

QTEST_MAIN(tst_Search)
#include "tst_search.moc"
