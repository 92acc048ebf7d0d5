#include "core/entryrow.h"
#include "main_window/frmdiary.h"
#include "support/diaryrows.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "support/testfiles.h"
#include "widgets/entrygrid.h"
#include "widgets/monthcalendar.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

namespace
{

using Keys = QList<int>;

QWidget *focused()
{
    return QApplication::focusWidget();
}

QString focusedName()
{
    return focused() ? focused()->objectName() : QStringLiteral("(nothing)");
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(), Qt::Key(key), modifiers);
}

// Types text into the widget that has the focus, as a keyboard would.
void typeIntoFocus(const QString &text)
{
    for (const QChar character : text)
        QTest::keyClick(focused(), character.toLatin1());
}

// The object names that Tab visits from the focus, the focus's own first.
QStringList tabbing(int steps)
{
    QStringList names{focusedName()};
    for (int i = 0; i < steps; ++i) {
        press(Qt::Key_Tab);
        names.append(focusedName());
    }
    return names;
}

} // namespace

// The diary without a mouse: Tab through the calendar, keys that move the
// selected day and step the scroll bars, Enter on a day, the grid's arrow
// keys, and the search dialog's tab order.
class tst_Keyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabVisitsCalendarBetweenTodayAndGrid();
    void dayKeysMoveTheSelection_data();
    void dayKeysMoveTheSelection();
    void scrollBarsGoOnFromTheMonthShownByKeys();
    void arrowKeysStepTheScrollBars_data();
    void arrowKeysStepTheScrollBars();
    void focusedDayIsRingedOnlyForTheKeyboard();
    void clickedDayInSearchTakesTheKeys();
    void dayChosenAndEntryWrittenWithoutMouse();
    void searchDialogTabOrderAndEnterOnADay();
    void gridRowsKeepTimeAndSubjectInSight_data();
    void gridRowsKeepTimeAndSubjectInSight();

private:
    MonthCalendar *calendar() const { return test_->window().findChild<MonthCalendar *>(); }
    QScrollBar *bar(const char *name) const
    {
        return calendar()->findChild<QScrollBar *>(QLatin1String(name));
    }
    // Tabs from Today to the calendar's selected day.
    void focusCalendarDays();

    std::unique_ptr<TestDiary> test_;
};

void tst_Keyboard::init()
{
    test_ = std::make_unique<TestDiary>();
    test_->window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&test_->window()));
}

void tst_Keyboard::cleanup()
{
    test_.reset();
    QCOMPARE(leftoverWindows(), QString());
}

void tst_Keyboard::focusCalendarDays()
{
    calendar()->findChild<QPushButton *>(QStringLiteral("cmdToday"))->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Tab);
}

void tst_Keyboard::tabVisitsCalendarBetweenTodayAndGrid()
{
    calendar()->findChild<QPushButton *>(QStringLiteral("cmdToday"))->setFocus(Qt::TabFocusReason);
    // 7 December 2026 is a Monday; the month starts on a Tuesday, in cell 2.
    QCOMPARE(tabbing(4), (QStringList{"cmdToday", "HSMonth", "HSYear", "lblDay8", "Grid"}));
    test_->dayCell(7)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Backtab);
    QCOMPARE(focusedName(), QStringLiteral("HSYear"));
    // Tab and Shift+Tab leave the grid, whose cells the arrow keys move between.
    test_->addEntry(QStringLiteral("12-7-2026"), QStringLiteral("7:05:31 PM"),
                    QStringLiteral("dentist"));
    for (int back : {0, 1}) {
        test_->grid().setFocus(Qt::TabFocusReason);
        press(back ? Qt::Key_Backtab : Qt::Key_Tab);
        QVERIFY2(focusedName() != QStringLiteral("Grid"), qPrintable(focusedName()));
    }
}

void tst_Keyboard::dayKeysMoveTheSelection_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QDate>("selected");
    QTest::addColumn<int>("monthBar");
    QTest::addColumn<int>("yearBar");

    QTest::newRow("right: the next day") << Keys{Qt::Key_Right} << QDate(2026, 12, 8) << 0 << 0;
    QTest::newRow("left: the day before") << Keys{Qt::Key_Left} << QDate(2026, 12, 6) << 0 << 0;
    QTest::newRow("down: a week on") << Keys{Qt::Key_Down} << QDate(2026, 12, 14) << 0 << 0;
    QTest::newRow("up across the month's start")
        << Keys{Qt::Key_Up} << QDate(2026, 11, 30) << -1 << 0;
    QTest::newRow("down across the year's end")
        << Keys{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << QDate(2027, 1, 4) << 1
        << 0;
    QTest::newRow("home and end") << Keys{Qt::Key_End, Qt::Key_Home, Qt::Key_End}
                                  << QDate(2026, 12, 31) << 0 << 0;
    QTest::newRow("end, then right: the next month's first")
        << Keys{Qt::Key_End, Qt::Key_Right} << QDate(2027, 1, 1) << 1 << 0;
    QTest::newRow("home, then left: the last month's last")
        << Keys{Qt::Key_Home, Qt::Key_Left} << QDate(2026, 11, 30) << -1 << 0;
    QTest::newRow("page down and up: a month each")
        << Keys{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp} << QDate(2027, 1, 7) << 1 << 0;
    QTest::newRow("page up from the 31st keeps to the shorter month")
        << Keys{Qt::Key_End, Qt::Key_PageUp} << QDate(2026, 11, 30) << -1 << 0;
}

void tst_Keyboard::dayKeysMoveTheSelection()
{
    QFETCH(Keys, keys);
    QFETCH(QDate, selected);
    QFETCH(int, monthBar);
    QFETCH(int, yearBar);
    focusCalendarDays();
    for (int key : keys)
        press(key);

    QCOMPARE(test_->window().SelectedDate(), selected);
    QCOMPARE(shownMonth(calendar()), QDate(selected.year(), selected.month(), 1));
    QCOMPARE(bar("HSMonth")->value(), monthBar);
    QCOMPARE(bar("HSYear")->value(), yearBar);
    // The focus stays on the selected day, in the month drawn for it.
    QLabel *cell = test_->dayCell(selected.day());
    QCOMPARE(focused(), cell);
    QCOMPARE(cell->text(), QString::number(selected.day()));
    QVERIFY(!cell->isHidden());
}

// After keys have moved to another month, the scroll bars step on from it.
void tst_Keyboard::scrollBarsGoOnFromTheMonthShownByKeys()
{
    focusCalendarDays();
    press(Qt::Key_PageDown);
    press(Qt::Key_PageDown);
    bar("HSMonth")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(test_->window().SelectedDate(), QDate(2027, 3, 7));
    bar("HSYear")->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(test_->window().SelectedDate(), QDate(2026, 3, 7));
}

void tst_Keyboard::arrowKeysStepTheScrollBars_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("selected");

    QTest::newRow("month on") << "HSMonth" << int(Qt::Key_Right) << QDate(2027, 1, 7);
    QTest::newRow("month back") << "HSMonth" << int(Qt::Key_Left) << QDate(2026, 11, 7);
    QTest::newRow("year on") << "HSYear" << int(Qt::Key_Right) << QDate(2027, 12, 7);
    QTest::newRow("year back") << "HSYear" << int(Qt::Key_Left) << QDate(2025, 12, 7);
}

void tst_Keyboard::arrowKeysStepTheScrollBars()
{
    QFETCH(QString, bar);
    QFETCH(int, key);
    calendar()->findChild<QPushButton *>(QStringLiteral("cmdToday"))->setFocus(Qt::TabFocusReason);
    while (focusedName() != bar && focusedName() != QStringLiteral("Grid"))
        press(Qt::Key_Tab);
    QCOMPARE(focusedName(), bar);
    press(key);
    QTEST(test_->window().SelectedDate(), "selected");
}

// A mouse user sees the calendar as ever: a click selects a day and gives it
// the focus without a ring. The keys, or Tab into the days, ring the focused
// day in the highlight colour, and the ring follows the arrow keys.
void tst_Keyboard::focusedDayIsRingedOnlyForTheKeyboard()
{
    const QColor ring = calendar()->palette().color(QPalette::Highlight);
    const auto ringed = [ring](QLabel *cell) {
        const QImage image = cell->grab().toImage();
        const int middle = image.height() / 2;
        return image.pixelColor(2 * int(image.devicePixelRatio()), middle) == ring;
    };
    QTest::mouseClick(test_->dayCell(9), Qt::LeftButton);
    QCOMPARE(test_->window().SelectedDate(), QDate(2026, 12, 9));
    QCOMPARE(focused(), test_->dayCell(9));
    QVERIFY(!ringed(test_->dayCell(9)));
    press(Qt::Key_Right);
    QVERIFY(ringed(test_->dayCell(10)));

    focusCalendarDays();
    QCOMPARE(focused(), test_->dayCell(10));
    QVERIFY(ringed(test_->dayCell(10)));
    press(Qt::Key_Left);
    QVERIFY(ringed(test_->dayCell(9)));
    QVERIFY(!ringed(test_->dayCell(10)));
}

// In the search dialog's calendar too, the day clicked takes the keys: Left
// to the day before, whose entry Enter finds and opens.
void tst_Keyboard::clickedDayInSearchTakesTheKeys()
{
    test_->addEntry(QStringLiteral("12-8-2026"), QStringLiteral("8:00:00 AM"),
                    QStringLiteral("dentist"), QByteArray("Found\r\n"));
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmSearch"), [](QWidget *search) {
        // The 9th, in the month that starts in cell 2.
        QTest::mouseClick(search->findChild<QLabel *>(QStringLiteral("lblDay10")), Qt::LeftButton);
        press(Qt::Key_Left);
        press(Qt::Key_Return);
    });
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [](QWidget *) { press(Qt::Key_Escape); });
    test_->triggerMenu(Menu::EntrySearch);
    VERIFY_DIALOGS(dialogs);
}

// Tab to the days, the arrow keys to the day, Enter to write its entry, and
// the entry typed and added from the keyboard alone, with Tab from box to box
// and Ctrl+Tab for a tab in the text.
void tst_Keyboard::dayChosenAndEntryWrittenWithoutMouse()
{
    ModalDialogs dialogs;
    QString dialogDate;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *details) {
        dialogDate = details->findChild<QLabel *>(QStringLiteral("lblDate"))->text();
        if (focusedName() != QStringLiteral("txtSubject"))
            dialogs.fail(QStringLiteral("the entry opens with the focus on ") + focusedName());
        typeIntoFocus(QStringLiteral("Dentist"));
        press(Qt::Key_Tab);
        typeIntoFocus(QStringLiteral("Teeth fine"));
        // Ctrl+Tab types a tab; Tab leaves the text, and Shift+Tab comes back.
        press(Qt::Key_Tab, Qt::ControlModifier);
        typeIntoFocus(QStringLiteral("ok"));
        press(Qt::Key_Tab);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        typeIntoFocus(QStringLiteral("!"));
        // Alt+A presses Add as a click would, a moment later.
        QTest::keyClick(details, Qt::Key_A, Qt::AltModifier);
        if (!QTest::qWaitFor([details] { return !details->isVisible(); }))
            dialogs.fail(QStringLiteral("Alt+A did not add the entry"));
    });
    focusCalendarDays();
    press(Qt::Key_Down);
    press(Qt::Key_Left);
    press(Qt::Key_Return);
    VERIFY_DIALOGS(dialogs);

    QCOMPARE(dialogDate, QStringLiteral("12-13-2026"));
    QCOMPARE(diaryRows(test_->diary()),
             (EntryRows{{"12-13-2026", "7:05:31 PM", "dentist"}, EntryRow{}}));
    QCOMPARE(fileBytes(test_->entryFile(QStringLiteral("dentist"), QStringLiteral("12-13-2026"))),
             QByteArray("Teeth fine\tok!\r\n"));
}

// The search dialog's order is the subject, OK, Cancel, Today and both scroll
// bars, then the selected day; Enter on a day runs the search.
void tst_Keyboard::searchDialogTabOrderAndEnterOnADay()
{
    test_->addEntry(QStringLiteral("12-10-2026"), QStringLiteral("8:00:00 AM"),
                    QStringLiteral("dentist"), QByteArray("Found\r\n"));
    ModalDialogs dialogs;
    QStringList order;
    dialogs.expect(QStringLiteral("frmSearch"), [&](QWidget *) {
        order = tabbing(7);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        press(Qt::Key_Return);
    });
    QString openedText;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *details) {
        openedText = details->findChild<QPlainTextEdit *>(QStringLiteral("text"))->toPlainText();
        press(Qt::Key_Escape);
    });
    test_->triggerMenu(Menu::EntrySearch);
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(order, (QStringList{"txtSubject", "cmdOK", "cmdCancel", "cmdToday", "HSMonth",
                                 "HSYear", "lblDay8", "txtSubject"}));
    QCOMPARE(openedText, QStringLiteral("Found"));
}

void tst_Keyboard::gridRowsKeepTimeAndSubjectInSight_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::newRow("down") << Keys{Qt::Key_Down};
    QTest::newRow("down and up") << Keys{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up};
    QTest::newRow("page down") << Keys{Qt::Key_PageDown};
    QTest::newRow("left to the time and back")
        << Keys{Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down};
}

void tst_Keyboard::gridRowsKeepTimeAndSubjectInSight()
{
    QFETCH(Keys, keys);
    for (int day = 1; day <= 30; ++day)
        test_->addEntry(QStringLiteral("12-%1-2026").arg(day), QStringLiteral("8:00:00 AM"),
                        QStringLiteral("subject of day %1").arg(day));
    EntryGrid &grid = test_->grid();
    const QModelIndex subject = grid.model()->index(0, Diary::SubjectColumn);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(subject).center());
    QCOMPARE(grid.currentIndex().column(), 2);
    for (int key : keys)
        press(key);

    QVERIFY(grid.currentRow() > 0);
    QCOMPARE(grid.currentIndex().column(), 2);
    QCOMPARE(grid.columnViewportPosition(Diary::TimeColumn), 0);
    const int subjectStart = grid.columnViewportPosition(Diary::SubjectColumn);
    QVERIFY2(subjectStart > 0 && subjectStart < grid.viewport()->width(),
             qPrintable(QString::number(subjectStart)));
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
