/*
 * Sets up a main window for a test over its own diary and environment, with a fixed clock, United
 * States regional settings and a temporary entry folder, and reaches into that window's grid,
 * menus and calendar. Free functions find calendar day cells by the object names "lblDay0" onward,
 * and report the override cursor and windows left open.
 */
#include "testdiary.h"

#include "main_window/frmdiary.h"
#include "testfiles.h"
#include "widgets/entrygrid.h"
#include "widgets/monthcalendar.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

const QDateTime TestDiary::Moment(QDate(2026, 12, 7), QTime(19, 5, 31));

// environment_ is built from folder_.path(): folder_ is declared first, so it already exists.
TestDiary::TestDiary(const QString &journalFolder)
    : environment_(RegionalSettings(QLocale(QStringLiteral("en_US"))), folder_.path())
{
    // The clock is fixed before the window is made, so the window sees only the fixed moment.
    environment_.fixClock(Moment);
    environment_.setJournalFolder(journalFolder);
    // Unlocking a private diary costs as little as the library allows.
    environment_.setKeyLimits(KeyLimits::smallest());
    // window_ is made last from diary_ and environment_; declared last, it is also destroyed
    // first.
    window_ = std::make_unique<frmDiary>(diary_, environment_);
    window_->show();
    // A window not exposed only warns; later checks fail.
    if (!QTest::qWaitForWindowExposed(window_.get()))
        qWarning("the main window was not exposed");
}

TestDiary::~TestDiary() = default;

EntryGrid &TestDiary::grid()
{
    return *window_->grid();
}

QString TestDiary::entryFile(const QString &subject, const QString &dateKey) const
{
    return environment_.entryTextFile(subject, dateKey).value();
}

void TestDiary::useRegionalSettings(const char *localeName)
{
    environment_.setRegional(RegionalSettings(QLocale(QString::fromLatin1(localeName))));
}

void TestDiary::addEntry(const QString &dateKey, const QString &time, const QString &subject,
                         const QByteArray &textFileBytes)
{
    diary_.addEntry({dateKey, time, subject});
    // A null array writes no file, while an empty but not null one writes an empty file.
    if (!textFileBytes.isNull())
        writeFileBytes(entryFile(subject, dateKey), textFileBytes);
}

void TestDiary::triggerMenu(const char *name)
{
    auto *action = window_->findChild<QAction *>(QString::fromLatin1(name));
    // qFatal ends the run, so a renamed menu item stops the tests at once.
    if (!action)
        qFatal("no menu item %s", name);
    action->trigger();
}

QLabel *TestDiary::dayCell(int day)
{
    return dayCellOf(window_->findChild<MonthCalendar *>(), day);
}

QLabel *dayCellAt(const MonthCalendar *calendar, int index)
{
    return calendar->findChild<QLabel *>(QStringLiteral("lblDay%1").arg(index));
}

QLabel *dayCellOf(const MonthCalendar *calendar, int day)
{
    // Cell indexes follow days in order: with day 1 in cell 2, day 7 is cell 8.
    return dayCellAt(calendar, firstDayIndex(calendar) + day - 1);
}

int firstDayIndex(const MonthCalendar *calendar)
{
    // The first visible cell that reads "1" is the month's first day; hidden cells are passed
    // over.
    for (int index = 0; index < MonthCalendar::CellCount; ++index) {
        const QLabel *cell = dayCellAt(calendar, index);
        if (!cell->isHidden() && cell->text() == QStringLiteral("1"))
            return index;
    }
    // qFatal ends the program, so no index is returned without a match.
    qFatal("the calendar shows no first day");
}

QDate shownMonth(const MonthCalendar *calendar)
{
    const QDate selected = calendar->selectedDate();
    // The selected date's year and month, with day 1.
    return QDate(selected.year(), selected.month(), 1);
}

bool isBusy()
{
    return QApplication::overrideCursor() != nullptr;
}

QString leftoverWindows()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // inherits leaves out every frmDiary window, subclasses too.
        if (widget->isVisible() && !widget->inherits("frmDiary"))
            names.append(QString::fromLatin1(widget->metaObject()->className()) + " " +
                         widget->windowTitle());
    }
    return names.join(QStringLiteral(", "));
}
