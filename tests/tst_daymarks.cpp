/*
 * Drives the diary's main window through a TestDiary fixture and reads the day cells of its month
 * calendars to check which day numbers are shown bold. Each test adds entries through the fixture,
 * then changes the diary through menus, dialogs answered by ModalDialogs, or the calendar's own
 * controls, and compares markedDays with the expected days. The helpers in the anonymous namespace
 * read only a cell's font, text, palette and frame. That lets a test check the mark apart from the
 * red number and the highlight a cell may also carry.
 */
#include "main_window/frmdiary.h"
#include "support/entrydialog.h"
#include "support/messagetexts.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "support/testfiles.h"
#include "widgets/entrygrid.h"
#include "widgets/monthcalendar.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace
{

// The days of the shown month whose numbers are marked as holding entries.
QList<int> markedDays(const MonthCalendar *calendar)
{
    // Cells are read in grid order and hidden cells are skipped, so each shown day appears once; a
    // month with no bold cell gives an empty list.
    QList<int> days;
    for (int i = 0; i < MonthCalendar::CellCount; ++i) {
        const QLabel *cell = dayCellAt(calendar, i);
        if (!cell->isHidden() && cell->font().bold())
            days.append(cell->text().toInt());
    }
    return days;
}

bool isRed(const QLabel *cell)
{
    // Today's number is told apart by a text colour of exactly pure red; any other shade counts as
    // not red.
    return cell->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
}

bool isHighlighted(const QLabel *cell)
{
    // A selected cell is recognised by having no frame and a background equal to its parent's
    // Light colour, so the cell must have a parent widget.
    return cell->frameShape() == QFrame::NoFrame &&
           cell->palette().color(QPalette::Window) ==
               cell->parentWidget()->palette().color(QPalette::Light);
}

} // namespace

// Both calendars mark the shown days that hold entries of the open diary, and
// the marks follow every change of the diary, the month and the settings.
class tst_DayMarks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void marksFollowSaveAndDelete_data();
    void marksFollowSaveAndDelete();
    void marksFollowTheDiary_data();
    void marksFollowTheDiary();
    void searchCalendarMarksTheSameDays();

private:
    MonthCalendar *calendar() const { return test_->window().findChild<MonthCalendar *>(); }
    void addEntry(const char *dateKey, const char *subject);

    std::unique_ptr<TestDiary> test_;
};

void tst_DayMarks::init()
{
    // A new fixture for each test function and data row, so entries added by one never reach the
    // next.
    test_ = std::make_unique<TestDiary>();
}

void tst_DayMarks::cleanup()
{
    // The fixture is destroyed first, so the check sees only windows that outlive it; any
    // non-empty description fails the test.
    test_.reset();
    QCOMPARE(leftoverWindows(), QString());
}

void tst_DayMarks::addEntry(const char *dateKey, const char *subject)
{
    // Every entry gets the same time and a one-line text, so rows differ only by date key and
    // subject.
    test_->addEntry(QString::fromLatin1(dateKey), QStringLiteral("9:00:00 AM"),
                    QString::fromLatin1(subject), QByteArray("text\r\n"));
}

void tst_DayMarks::marksFollowSaveAndDelete_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("anotherThatDay");

    QTest::newRow("alone on its day") << 15 << false;
    QTest::newRow("beside another entry") << 15 << true;
    QTest::newRow("today, red and selected") << 7 << false;
}

void tst_DayMarks::marksFollowSaveAndDelete()
{
    QFETCH(int, day);
    QFETCH(bool, anotherThatDay);
    // The expected list is sorted so it does not depend on where the row's day falls beside 20,
    // e.g. day 7 gives {7, 20}.
    const auto sorted = [](QList<int> days) {
        std::sort(days.begin(), days.end());
        return days;
    };
    // The marks before the new entry and again after its deletion: day 15 with another entry gives
    // {15, 20}, without it {20}.
    const QList<int> before = anotherThatDay ? QList<int>{day, 20} : QList<int>{20};
    addEntry("12-20-2026", "elsewhere");
    if (anotherThatDay)
        addEntry(qPrintable(QStringLiteral("12-%1-2026").arg(day)), "another");
    // Clicking the day selects it, so the new entry is expected on that day and the cell carries
    // the highlight checked below.
    QTest::mouseClick(test_->dayCell(day), Qt::LeftButton);
    QCOMPARE(markedDays(calendar()), sorted(before));

    // A new entry saved through the entry dialog marks its day.
    {
        ModalDialogs saving;
        saving.expect(QStringLiteral("frmDiaryDetails"), [](QWidget *d) {
            typeEntry(d, QStringLiteral("dentist"), QStringLiteral("teeth"));
            clickButton(d, "cmdAdd");
        });
        test_->triggerMenu(Menu::EntryNew);
        VERIFY_DIALOGS(saving);
    }
    // With another entry already on that day it was marked before, so the list still holds it
    // once.
    QCOMPARE(markedDays(calendar()), sorted({day, 20}));
    // The mark leaves today's red number and the highlight as they were.
    QLabel *cell = test_->dayCell(day);
    QCOMPARE(isRed(cell), day == 7);
    QVERIFY(isHighlighted(cell));

    // Deleting the entry takes the mark away unless the day holds another.
    test_->grid().setCurrentCell(test_->diary().entryCount() - 1, 2);
    ModalDialogs deleting;
    deleting.expectMessage(MessageText::DeleteQuestion, MessageText::DeleteCaption,
                           QMessageBox::Question, QMessageBox::Yes);
    test_->triggerMenu(Menu::EntryDelete);
    VERIFY_DIALOGS(deleting);
    QCOMPARE(markedDays(calendar()), sorted(before));
}

void tst_DayMarks::marksFollowTheDiary_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<int>>("marked");

    // Before any change the shown month is December 2026, so neither the January entry nor the
    // dotted key is marked.
    QTest::newRow("before") << "nothing" << QList<int>{3, 7, 31};
    QTest::newRow("a diary opened") << "open" << QList<int>{9, 24};
    QTest::newRow("a new diary") << "new" << QList<int>{};
    QTest::newRow("the next month") << "next month" << QList<int>{5};
    QTest::newRow("another short date") << "regional" << QList<int>{6};
}

void tst_DayMarks::marksFollowTheDiary()
{
    QFETCH(QString, change);
    addEntry("12-3-2026", "a");
    addEntry("12-7-2026", "b");
    addEntry("12-31-2026", "c");
    addEntry("1-5-2027", "d");
    addEntry("06.12.2026", "made under dotted dates");
    ModalDialogs dialogs;
    if (change == "open") {
        const QString path = test_->filePath(QStringLiteral("other.dry"));
        // The opened file holds two records and a blank record, so only days 9 and 24 are marked
        // afterwards.
        writeFileBytes(path, record("12-9-2026", "9:00:00 AM", "x") +
                                 record("12-24-2026", "9:00:00 AM", "y") + blankRecord);
        // The current diary has unsaved entries, so the save question comes first; answering No
        // discards them before the file dialog opens.
        dialogs.expectMessage(MessageText::SaveQuestion, MessageText::SaveCaption,
                              QMessageBox::Question, QMessageBox::No);
        dialogs.expectFileDialog(path);
        test_->triggerMenu(Menu::FileOpen);
    } else if (change == "new") {
        dialogs.expectMessage(MessageText::SaveQuestion, MessageText::SaveCaption,
                              QMessageBox::Question, QMessageBox::No);
        test_->triggerMenu(Menu::FileNew);
    } else if (change == "next month") {
        auto *month = calendar()->findChild<QScrollBar *>(QStringLiteral("HSMonth"));
        // The click lands 3 pixels inside the scrollbar's right end and is expected to move one
        // month on, to January 2027, whose only entry is on the 5th.
        QTest::mouseClick(month, Qt::LeftButton, {},
                          QPoint(month->width() - 3, month->height() / 2));
    } else if (change == "regional") {
        // Keys are made when the calendar is drawn, so Today marks the days
        // by the keys of the settings in force.
        test_->useRegionalSettings("de_DE");
        QTest::mouseClick(calendar()->findChild<QPushButton *>(QStringLiteral("cmdToday")),
                          Qt::LeftButton);
    }
    // The "before" row expects no dialogs and goes straight to the comparison.
    VERIFY_DIALOGS(dialogs);
    QTEST(markedDays(calendar()), "marked");
}

void tst_DayMarks::searchCalendarMarksTheSameDays()
{
    addEntry("12-3-2026", "a");
    addEntry("1-5-2027", "b");
    ModalDialogs dialogs;
    QList<int> december;
    QList<int> january;
    // The search window is modal, so its calendar is read while the expectation runs, and the days
    // are compared only after the dialog has closed.
    dialogs.expect(QStringLiteral("frmSearch"), [&](QWidget *search) {
        auto *own = search->findChild<MonthCalendar *>();
        december = markedDays(own);
        // Setting the value to 1 is expected to show January 2027.
        own->findChild<QScrollBar *>(QStringLiteral("HSMonth"))->setValue(1);
        january = markedDays(own);
        clickButton(search, "cmdCancel");
    });
    test_->triggerMenu(Menu::EntrySearch);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(december, QList<int>{3});
    QCOMPARE(january, QList<int>{5});
}

QTEST_MAIN(tst_DayMarks)
#include "tst_daymarks.moc"
