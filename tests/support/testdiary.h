#pragma once

#include "core/diary.h"
#include "core/environment.h"

#include <QByteArray>
#include <QDateTime>
#include <QTemporaryDir>
#include <memory>

class EntryGrid;
class MonthCalendar;
class QLabel;
class frmDiary;

// A fresh main window over an empty untitled diary, on a fixed day (Monday
// 7 December 2026, 7:05:31 PM), with United States regional settings and an
// entry folder of its own.
class TestDiary
{
public:
    static const QDateTime Moment;

    // With a journal folder, the window keeps a recovery journal there.
    explicit TestDiary(const QString &journalFolder = QString());
    ~TestDiary();

    frmDiary &window() { return *window_; }
    Diary &diary() { return diary_; }
    EntryGrid &grid();
    Environment &environment() { return environment_; }

    QString entryFolder() const { return folder_.path(); }
    QString filePath(const QString &name) const { return folder_.filePath(name); }
    QString entryFile(const QString &subject, const QString &dateKey) const;

    // Uses the regional settings of a locale such as "en_US", "de_DE" or "C".
    void useRegionalSettings(const char *localeName);

    // Adds an entry row as a save does, and writes its text file unless the
    // text is null.
    void addEntry(const QString &dateKey, const QString &time, const QString &subject,
                  const QByteArray &textFileBytes = QByteArray());

    // Triggers a menu item by its object name, such as "mnuFileItem3".
    void triggerMenu(const char *name);

    // The day cell of the main window's calendar that shows this day of the
    // month shown.
    QLabel *dayCell(int day);

private:
    QTemporaryDir folder_;
    Environment environment_;
    Diary diary_;
    std::unique_ptr<frmDiary> window_;
};

// The menu items by object name.
namespace Menu
{
constexpr const char *FileNew = "mnuFileItem0";
constexpr const char *FileOpen = "mnuFileItem1";
constexpr const char *FileSave = "mnuFileItem3";
constexpr const char *FileSaveAs = "mnuFileItem4";
constexpr const char *FilePrint = "mnuFileItem6";
constexpr const char *FileExit = "mnuFileItem8";
constexpr const char *EntryNew = "mnuGridItem0";
constexpr const char *EntryEdit = "mnuGridItem1";
constexpr const char *EntryDelete = "mnuGridItem2";
constexpr const char *EntrySearch = "mnuGridItem3";
constexpr const char *EntryFindTexts = "mnuGridItem4";
constexpr const char *HelpAbout = "mnuHelpItem0";
} // namespace Menu

// The day cell of a calendar at this index (0 to 36), and the one that shows
// this day of the month shown; the index of the cell of the month's first
// day, and the first day of the month shown.
QLabel *dayCellAt(const MonthCalendar *calendar, int index);
QLabel *dayCellOf(const MonthCalendar *calendar, int day);
int firstDayIndex(const MonthCalendar *calendar);
QDate shownMonth(const MonthCalendar *calendar);

// Whether the hourglass shows.
bool isBusy();

// Names the top-level windows other than main windows that are still open.
QString leftoverWindows();
