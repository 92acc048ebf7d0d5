#pragma once

#include <QDate>
#include <QFrame>
#include <array>
#include <functional>

class Environment;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScrollBar;

// The month calendar: the selected day's long date, the month and year with a
// scroll bar each, a Today button, weekday headings and 37 day cells. The main
// window and the search dialog each place one, with its own selected day.
//
// The scroll bars hold offsets from today, not from the selected day, so every
// step lands on today's day of the month in the month shown.
//
// Without a mouse: Tab reaches Today, both scroll bars and then the selected
// day, which alone of the days takes the keyboard focus; the arrow keys, Page
// Up and Down, Home and End move the selection, and Enter acts as a
// double-click on it.
class MonthCalendar : public QFrame
{
    Q_OBJECT

public:
    static constexpr int CellCount = 37;

    // Lays the calendar out so that its frame lies at frameTop (twips) in the
    // parent, with the controls at their places relative to it.
    MonthCalendar(QWidget *parent, int frameTop, const Environment &environment);

    QDate selectedDate() const { return selectedDate_; }

    void DrawCalendar();
    void today();

    // Which days hold entries, to be marked; no day is marked without it.
    void setMarkedDays(std::function<bool(QDate)> holdsEntries);
    // Marks the shown days that hold entries, and only those.
    void showMarks();

signals:
    void dayDoubleClicked(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createHeader();
    void createWeekdayHeadings();
    void createDayCells();
    QRect placed(int left, int top, int width, int height) const;
    void scrollBarChanged();
    void dayClicked(int index);
    void showAsSelected(QLabel *cell);
    QColor selectedFace() const;
    void clearCellBackgrounds();

    bool dayKeyPressed(int index, const QKeyEvent *event);
    void moveToDay(QDate day);
    void showMonthOnScrollBars(QDate day);
    void passTabStopTo(QLabel *selected);
    void describeDays();

    const Environment &environment_;
    QDate selectedDate_;
    QDate monthStart_;
    int firstDayOffset_ = 0;
    std::function<bool(QDate)> holdsEntries_;

    QLabel *lblDate = nullptr;
    QPushButton *cmdToday = nullptr;
    QLabel *lblMonth = nullptr;
    QScrollBar *HSMonth = nullptr;
    QLabel *lblYear = nullptr;
    QScrollBar *HSYear = nullptr;
    std::array<QLabel *, CellCount> lblDay{};
};
