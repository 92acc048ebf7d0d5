/*
 * Checks the main window's MonthCalendar through its child widgets: the day cell labels, the
 * HSMonth and HSYear scroll bars, the cmdToday button and the header labels. Each test gets a
 * fresh TestDiary whose today is 7 December 2026, unless setToday fixes the environment's clock on
 * another day and clicks Today. The bars count months and years away from today, not from their
 * last position, and cellsWhere with isRed or isHighlighted finds where today's mark and the
 * selection landed. The last test builds a second calendar at another top in a plain host widget
 * and checks that it moves on its own.
 */
#include "main_window/frmdiary.h"
#include "support/testdiary.h"
#include "widgets/monthcalendar.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

// The month calendar of the main window: which cells a month fills, where the
// highlight and today's red mark go, and how Today, the two scroll bars and a
// click on a day move the selected day.
class tst_Calendar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void monthFillsItsCells_data();
    void monthFillsItsCells();
    void marksStayOnVisibleCellsAfterSwitchingMonths_data();
    void marksStayOnVisibleCellsAfterSwitchingMonths();
    void stepsAreCountedFromToday_data();
    void stepsAreCountedFromToday();
    void arrowClickStepsOneMonth();
    void todayBringsBothBarsBack();
    void labelsFollowRegionalSettings_data();
    void labelsFollowRegionalSettings();
    void headerLabelGrowsDownToHoldATallerLine();
    void dayClickMovesHighlightAndKeepsRedMark();
    void rightClickOnDaySelectsNothing();
    void secondCalendarAtAnotherTopWorksOnItsOwn();

private:
    // The first MonthCalendar found among the window's children.
    MonthCalendar *calendar() const { return test_->window().findChild<MonthCalendar *>(); }
    QScrollBar *bar(const char *name) const;
    QLabel *label(const char *name) const;
    void setToday(QDate day);
    QList<int> visibleCells() const;
    QList<int> cellsWhere(bool (tst_Calendar::*test)(const QLabel *) const) const;
    bool isRed(const QLabel *cell) const;
    bool isHighlighted(const QLabel *cell) const;

    std::unique_ptr<TestDiary> test_;
};

void tst_Calendar::init()
{
    test_ = std::make_unique<TestDiary>();
}

void tst_Calendar::cleanup()
{
    test_.reset();
    QVERIFY2(leftoverWindows().isEmpty(), qPrintable(leftoverWindows()));
}

// qFatal instead of returning null, so a missing bar ends the run with its name rather than
// letting a test use a null pointer; label does the same.
QScrollBar *tst_Calendar::bar(const char *name) const
{
    auto *found = calendar()->findChild<QScrollBar *>(QLatin1String(name));
    if (!found)
        qFatal("the calendar has no %s", name);
    return found;
}

QLabel *tst_Calendar::label(const char *name) const
{
    auto *found = calendar()->findChild<QLabel *>(QLatin1String(name));
    if (!found)
        qFatal("the calendar has no %s", name);
    return found;
}

// Fixes the clock at 9:30 on that day, then clicks Today so the calendar, both bars and the marks
// move to it.
void tst_Calendar::setToday(QDate day)
{
    test_->environment().fixClock(QDateTime(day, QTime(9, 30)));
    QTest::mouseClick(calendar()->findChild<QPushButton *>(QStringLiteral("cmdToday")),
                      Qt::LeftButton);
}

// Indices of the day cells that are not hidden, out of CellCount; a month shows as one unbroken
// run starting at the cell of its 1st.
QList<int> tst_Calendar::visibleCells() const
{
    QList<int> cells;
    for (int i = 0; i < MonthCalendar::CellCount; ++i) {
        if (!dayCellAt(calendar(), i)->isHidden())
            cells.append(i);
    }
    return cells;
}

// A member predicate lets isRed and isHighlighted share the loop; indices come back in ascending
// order, which the tests compare with exact lists.
QList<int> tst_Calendar::cellsWhere(bool (tst_Calendar::*test)(const QLabel *) const) const
{
    QList<int> cells;
    for (int i = 0; i < MonthCalendar::CellCount; ++i) {
        if ((this->*test)(dayCellAt(calendar(), i)))
            cells.append(i);
    }
    return cells;
}

bool tst_Calendar::isRed(const QLabel *cell) const
{
    // Only pure red counts; these tests set no palette of their own.
    return cell->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
}

bool tst_Calendar::isHighlighted(const QLabel *cell) const
{
    // The selected day is drawn without a frame on the calendar's Light colour; today, once
    // another day is selected, has a Box frame instead.
    return cell->frameShape() == QFrame::NoFrame &&
           cell->palette().color(QPalette::Window) == calendar()->palette().color(QPalette::Light);
}

// Inclusive at both ends: range(2, 4) gives 2, 3, 4, and first greater than last gives an empty
// list.
static QList<int> range(int first, int last)
{
    QList<int> cells;
    for (int i = first; i <= last; ++i)
        cells.append(i);
    return cells;
}

void tst_Calendar::monthFillsItsCells_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("firstCell");
    QTest::addColumn<int>("lastCell");

    // Cell 0 is a Sunday, firstCell is the weekday of the 1st, and lastCell is firstCell + days -
    // 1: August 2026 starts on a Saturday, so 6 + 31 - 1 = 36.
    QTest::newRow("starts on Sunday") << QDate(2026, 3, 10) << 0 << 30;
    QTest::newRow("31 days from Saturday") << QDate(2026, 8, 15) << 6 << 36;
    QTest::newRow("February from Sunday") << QDate(2026, 2, 14) << 0 << 27;
    QTest::newRow("leap February from Thursday") << QDate(2024, 2, 29) << 4 << 32;
    QTest::newRow("December from Tuesday") << QDate(2026, 12, 7) << 2 << 32;
}

void tst_Calendar::monthFillsItsCells()
{
    QFETCH(QDate, today);
    QFETCH(int, firstCell);
    QFETCH(int, lastCell);

    setToday(today);

    QCOMPARE(visibleCells(), range(firstCell, lastCell));
    for (int cell = firstCell; cell <= lastCell; ++cell)
        QCOMPARE(dayCellAt(calendar(), cell)->text(), QString::number(cell - firstCell + 1));
    QCOMPARE(shownMonth(calendar()), QDate(today.year(), today.month(), 1));
    // After setToday, today is both red and selected: 29 February 2024 is cell 4 + 29 - 1 = 32.
    const int todayCell = firstCell + today.day() - 1;
    QCOMPARE(cellsWhere(&tst_Calendar::isRed), QList<int>{todayCell});
    QCOMPARE(cellsWhere(&tst_Calendar::isHighlighted), QList<int>{todayCell});
}

void tst_Calendar::marksStayOnVisibleCellsAfterSwitchingMonths_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("todayCell");

    // March 2026 starts on a Sunday and leaves its captions 1, 2, 3 in cells
    // 0 to 2; April starts on a Wednesday and hides them.
    QTest::newRow("1 April") << QDate(2026, 4, 1) << 3;
    QTest::newRow("2 April") << QDate(2026, 4, 2) << 4;
}

// Going back to March fills cells 0 to 2; coming back to today's month has to hide them again and
// leave the red mark and the highlight only on today's cell.
void tst_Calendar::marksStayOnVisibleCellsAfterSwitchingMonths()
{
    QFETCH(QDate, today);
    QFETCH(int, todayCell);

    setToday(today);
    // -1 is one month before today, not one step from the bar's current value.
    bar("HSMonth")->setValue(-1);
    QCOMPARE(calendar()->selectedDate(), today.addMonths(-1));
    QCOMPARE(dayCellAt(calendar(), 0)->text(), QStringLiteral("1"));
    QVERIFY(cellsWhere(&tst_Calendar::isRed).isEmpty());

    bar("HSMonth")->setValue(0);

    // April 2026 starts in cell 3, so 1 April is cell 3 and 2 April cell 4.
    QCOMPARE(visibleCells().first(), 3);
    QCOMPARE(dayCellAt(calendar(), todayCell)->text(), QString::number(today.day()));
    QCOMPARE(cellsWhere(&tst_Calendar::isRed), QList<int>{todayCell});
    QCOMPARE(cellsWhere(&tst_Calendar::isHighlighted), QList<int>{todayCell});
}

void tst_Calendar::stepsAreCountedFromToday_data()
{
    QTest::addColumn<QList<int>>("monthSteps");
    QTest::addColumn<int>("yearValue");
    QTest::addColumn<QDate>("selected");
    QTest::addColumn<bool>("todayMarked");

    // monthSteps are the HSMonth values set in turn after HSYear; the day is cut to the month's
    // length, so 31 March one month on is 30 April. todayMarked holds only when today's month is
    // shown again, as with a year on and twelve months back.
    QTest::newRow("one step") << QList<int>{1} << 0 << QDate(2026, 4, 30) << false;
    QTest::newRow("two steps") << QList<int>{1, 2} << 0 << QDate(2026, 5, 31) << false;
    QTest::newRow("back to February") << QList<int>{-1} << 0 << QDate(2026, 2, 28) << false;
    QTest::newRow("leap February") << QList<int>{-1} << -2 << QDate(2024, 2, 29) << false;
    QTest::newRow("a year on, twelve back") << QList<int>{-12} << 1 << QDate(2026, 3, 31) << true;
    QTest::newRow("there and back") << QList<int>{2, 0} << 0 << QDate(2026, 3, 31) << true;
    // A year value of -1500 gives the year 526, which lblYear shows as 0526, as the yyyy format
    // pads it.
    QTest::newRow("earliest year, four digits")
        << QList<int>{} << -1500 << QDate(526, 3, 31) << false;
}

void tst_Calendar::stepsAreCountedFromToday()
{
    QFETCH(QList<int>, monthSteps);
    QFETCH(int, yearValue);
    QFETCH(QDate, selected);
    QFETCH(bool, todayMarked);

    setToday(QDate(2026, 3, 31));
    bar("HSYear")->setValue(yearValue);
    // Each value is an offset from today, so {2, 0} comes back to March; the day is not carried
    // between steps, since {1, 2} ends on 31 May although 1 alone gave 30 April.
    for (int value : monthSteps)
        bar("HSMonth")->setValue(value);

    QCOMPARE(calendar()->selectedDate(), selected);
    QCOMPARE(shownMonth(calendar()), QDate(selected.year(), selected.month(), 1));
    QCOMPARE(label("lblYear")->text(), selected.toString(u"yyyy"));
    // firstDayIndex gives the cell of the month's 1st, and the selected day lies day - 1 cells
    // after it.
    const int selectedCell = firstDayIndex(calendar()) + selected.day() - 1;
    QCOMPARE(cellsWhere(&tst_Calendar::isHighlighted), QList<int>{selectedCell});
    const QList<int> red = todayMarked ? QList<int>{selectedCell} : QList<int>{};
    QCOMPARE(cellsWhere(&tst_Calendar::isRed), red);
}

void tst_Calendar::arrowClickStepsOneMonth()
{
    setToday(QDate(2026, 1, 31));
    QScrollBar *month = bar("HSMonth");

    // A click 3 pixels from the right end hits the right arrow and moves HSMonth from 0 to 1; 31
    // January becomes 28 February, and lblMonth is in lower case.
    QTest::mouseClick(month, Qt::LeftButton, {}, QPoint(month->width() - 3, month->height() / 2));

    QCOMPARE(month->value(), 1);
    QCOMPARE(calendar()->selectedDate(), QDate(2026, 2, 28));
    QCOMPARE(label("lblMonth")->text(), QStringLiteral("february"));
}

void tst_Calendar::todayBringsBothBarsBack()
{
    // From 7 December 2026, five months on is May 2027 and three years back gives 7 May 2024.
    bar("HSMonth")->setValue(5);
    bar("HSYear")->setValue(-3);
    QCOMPARE(calendar()->selectedDate(), QDate(2024, 5, 7));

    QTest::mouseClick(calendar()->findChild<QPushButton *>(QStringLiteral("cmdToday")),
                      Qt::LeftButton);

    QCOMPARE(bar("HSMonth")->value(), 0);
    QCOMPARE(bar("HSYear")->value(), 0);
    QCOMPARE(calendar()->selectedDate(), QDate(2026, 12, 7));
    QCOMPARE(shownMonth(calendar()), QDate(2026, 12, 1));
    QCOMPARE(label("lblDate")->text(), QStringLiteral("Monday, December 7, 2026"));
    // December 2026 starts on a Tuesday, cell 2, so the 7th is cell 2 + 7 - 1 = 8.
    QCOMPARE(cellsWhere(&tst_Calendar::isRed), QList<int>{8});
    QCOMPARE(cellsWhere(&tst_Calendar::isHighlighted), QList<int>{8});
}

void tst_Calendar::labelsFollowRegionalSettings_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("month");

    QTest::newRow("en_US") << "en_US"
                           << "Monday, December 7, 2026"
                           << "december";
    QTest::newRow("en_GB") << "en_GB"
                           << "Monday, 7 December 2026"
                           << "december";
    QTest::newRow("de_DE") << "de_DE"
                           << "Montag, 7. Dezember 2026"
                           << "dezember";
}

void tst_Calendar::labelsFollowRegionalSettings()
{
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QFETCH(QString, month);

    // The locale is set before setToday clicks Today; the month label is lower case in every row,
    // and the year label stays 2026.
    test_->useRegionalSettings(locale.toLatin1().constData());
    setToday(QDate(2026, 12, 7));

    QCOMPARE(label("lblDate")->text(), date);
    QCOMPARE(label("lblMonth")->text(), month);
    QCOMPARE(label("lblYear")->text(), QStringLiteral("2026"));
}

// A line taller than the drawn label (Chinese, Japanese and Korean take
// theirs from a fallback font; here the label's font is made larger) gets
// its room below the label's top, and the label is back at its drawn place
// once its line is no taller than that.
void tst_Calendar::headerLabelGrowsDownToHoldATallerLine()
{
    QLabel *date = label("lblDate");
    const QRect drawn = date->geometry();
    const QFont usual = date->font();
    QFont larger = usual;
    larger.setPointSizeF(usual.pointSizeF() * 2);
    date->setFont(larger);
    // The month is moved so the header is shown again with the doubled font before it is measured;
    // the label may grow only downward, keeping its top left and its width.
    bar("HSMonth")->setValue(1);

    QVERIFY(date->height() > drawn.height());
    QVERIFY(date->contentsRect().height() >=
            date->fontMetrics().size(Qt::TextShowMnemonic, date->text()).height());
    QCOMPARE(date->pos(), drawn.topLeft());
    QCOMPARE(date->width(), drawn.width());

    // With the usual font back and another move, the label's geometry has to match the drawn one
    // exactly.
    date->setFont(usual);
    bar("HSMonth")->setValue(2);
    QCOMPARE(date->geometry(), drawn);
}

void tst_Calendar::dayClickMovesHighlightAndKeepsRedMark()
{
    // December 2026 starts in cell 2, so the 20th is cell 2 + 19 = 21.
    QLabel *day20 = dayCellAt(calendar(), 2 + 19);

    QTest::mouseClick(day20, Qt::LeftButton);

    QCOMPARE(calendar()->selectedDate(), QDate(2026, 12, 20));
    QCOMPARE(test_->window().SelectedDate(), QDate(2026, 12, 20));
    QCOMPARE(label("lblDate")->text(), QStringLiteral("Sunday, December 20, 2026"));
    QCOMPARE(cellsWhere(&tst_Calendar::isHighlighted), QList<int>{21});
    // Today, no longer selected, keeps a Box frame and its red number; the frame's left edge at
    // mid height has the ButtonText colour, so the red is on the number only.
    QCOMPARE(dayCellAt(calendar(), 8)->frameShape(), QFrame::Box);
    QCOMPARE(cellsWhere(&tst_Calendar::isRed), QList<int>{8});
    // Today's number is red, its border is not.
    const QImage today = dayCellAt(calendar(), 8)->grab().toImage();
    QCOMPARE(today.pixelColor(0, today.height() / 2),
             calendar()->palette().color(QPalette::ButtonText));
    // A day click selects within the shown month and leaves HSMonth at 0.
    QCOMPARE(shownMonth(calendar()), QDate(2026, 12, 1));
    QCOMPARE(bar("HSMonth")->value(), 0);
    QCOMPARE(label("lblMonth")->text(), QStringLiteral("december"));
}

void tst_Calendar::rightClickOnDaySelectsNothing()
{
    // Cell 20 is the 19th; a right click leaves the selection on today, cell 8.
    QTest::mouseClick(dayCellAt(calendar(), 20), Qt::RightButton);

    QCOMPARE(calendar()->selectedDate(), QDate(2026, 12, 7));
    QCOMPARE(cellsWhere(&tst_Calendar::isHighlighted), QList<int>{8});
}

void tst_Calendar::secondCalendarAtAnotherTopWorksOnItsOwn()
{
    // The host is sized in twips through px, the calendar gets 600 twips as its top, and each
    // child's place is checked in host coordinates against twipRect.
    QWidget host;
    host.resize(px(8775), px(5000));
    auto *second = new MonthCalendar(&host, 600, test_->environment());
    // The second calendar shares the window's environment, so today() brings it to the same fixed
    // today, 7 December 2026.
    second->today();
    host.show();

    QCOMPARE(second->geometry(), twipRect(120, 600, 8415, 2775));
    auto placedInHost = [&](const char *name) {
        auto *widget = second->findChild<QWidget *>(QLatin1String(name));
        return QRect(widget->mapTo(&host, QPoint(0, 0)), widget->size());
    };
    QCOMPARE(placedInHost("lblDate"), twipRect(120, 600, 8415, 375));
    QCOMPARE(placedInHost("HSYear"), twipRect(8040, 1080, 375, 375));
    QCOMPARE(placedInHost("lblCalendarSunday"), twipRect(120, 1560, 1215, 300));
    QCOMPARE(placedInHost("lblDay36"), twipRect(1320, 3120, 1215, 255));

    // HSMonth at 2 moves only the second calendar, to February 2027; the window's calendar stays
    // on December 2026.
    second->findChild<QScrollBar *>(QStringLiteral("HSMonth"))->setValue(2);
    QCOMPARE(second->selectedDate(), QDate(2027, 2, 7));
    QCOMPARE(calendar()->selectedDate(), QDate(2026, 12, 7));

    // The window's HSYear at 1 moves it to December 2027, and then clicking the second calendar's
    // 15th changes only the second's selection; dayCellOf takes a day number here, whereas
    // dayCellAt takes a cell index.
    bar("HSYear")->setValue(1);
    QTest::mouseClick(dayCellOf(second, 15), Qt::LeftButton);
    QCOMPARE(second->selectedDate(), QDate(2027, 2, 15));
    QCOMPARE(calendar()->selectedDate(), QDate(2027, 12, 7));
    QCOMPARE(label("lblYear")->text(), QStringLiteral("2027"));
}

QTEST_MAIN(tst_Calendar)
#include "tst_calendar.moc"
