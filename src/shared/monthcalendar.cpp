/*
 * Builds a month calendar inside a frame: a header with the long date, month and year, seven
 * weekday headings and a grid of day cells. Every control is placed from design positions shifted
 * by the frame's own. Two scroll bars hold month and year offsets from today; a change to either,
 * like the Today button, recomputes the selected date and month start and redraws. DrawCalendar
 * resets every cell, fills in the month's days from the weekday of its first, colours today and
 * the selected day, then applies the marks. A click moves the selection within the shown month,
 * and a double-click is passed on by cell index.
 */
#include "monthcalendar.h"

#include "core/environment.h"
#include "twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

namespace
{

// The frame's design position in the main window; every control of the
// calendar is placed relative to it.
constexpr int designFrameLeft = 120;
constexpr int designFrameTop = 1200;
// The frame's size, in the same units as every design rectangle here.
constexpr int shapeWidth = 8415;
constexpr int shapeHeight = 2775;

// Today's number turns this red only while the selected date is today.
const QColor todayRed(255, 0, 0);

// A day cell draws its border in the button text colour, so that today's red
// number does not give it a red frame as well.
class DayCell : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        // A cell shown as selected has no frame, so nothing is drawn over it.
        if (frameShape() != QFrame::Box)
            return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::ButtonText));
        // The rectangle is shrunk by one so that its right and bottom edges fall inside the
        // widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QLabel *newBorderedLabel(QWidget *parent, const QString &name, int pointSize,
                         QLabel *label = nullptr)
{
    // A label passed in, such as a DayCell, gets the same set-up as a new one; parent is then not
    // used.
    if (!label)
        label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    // A point size of 0 keeps the inherited font; the weekday headings and day cells set their
    // weight themselves.
    if (pointSize > 0) {
        QFont font = label->font();
        font.setBold(true);
        font.setPointSizeF(pointSize);
        label->setFont(font);
    }
    return label;
}

void setCellColours(QLabel *cell, QPalette::ColorRole fore, const QColor &back)
{
    QPalette palette = cell->palette();
    // The text colour comes from the parent's palette, not the cell's, so today's red left on a
    // cell is replaced.
    palette.setColor(QPalette::WindowText, cell->parentWidget()->palette().color(fore));
    palette.setColor(QPalette::Window, back);
    cell->setPalette(palette);
}

} // namespace

MonthCalendar::MonthCalendar(QWidget *parent, int frameTop, const Environment &environment)
    : QFrame(parent), environment_(environment)
{
    setObjectName(QStringLiteral("Shape1"));
    // frameTop moves only the frame; the search dialog passes 840, which puts its calendar 360
    // above the design position.
    setGeometry(twipRect(designFrameLeft, frameTop, shapeWidth, shapeHeight));
    createHeader();
    createWeekdayHeadings();
    createDayCells();
}

// For the Today button, placed(240, 1680, ...) gives twipRect(120, 480, ...), its offset inside
// the frame.
QRect MonthCalendar::placed(int left, int top, int width, int height) const
{
    // Design positions are given in the main window; the search dialog moves
    // the whole calendar up or down by the difference of the frame's tops.
    return twipRect(left - designFrameLeft, top - designFrameTop, width, height);
}

void MonthCalendar::createHeader()
{
    lblDate = newBorderedLabel(this, QStringLiteral("lblDate"), 12);
    lblDate->setGeometry(placed(120, 1200, 8415, 375));

    cmdToday = new QPushButton(tr("Today"), this);
    cmdToday->setObjectName(QStringLiteral("cmdToday"));
    cmdToday->setGeometry(placed(240, 1680, 1215, 375));
    connect(cmdToday, &QPushButton::clicked, this, &MonthCalendar::today);

    lblMonth = newBorderedLabel(this, QStringLiteral("lblMonth"), 12);
    lblMonth->setGeometry(placed(2400, 1680, 2895, 375));

    HSMonth = new QScrollBar(Qt::Horizontal, this);
    HSMonth->setObjectName(QStringLiteral("HSMonth"));
    HSMonth->setGeometry(placed(5280, 1680, 375, 375));

    lblYear = newBorderedLabel(this, QStringLiteral("lblYear"), 12);
    lblYear->setGeometry(placed(6240, 1680, 1815, 375));

    HSYear = new QScrollBar(Qt::Horizontal, this);
    HSYear->setObjectName(QStringLiteral("HSYear"));
    HSYear->setGeometry(placed(8040, 1680, 375, 375));

    // Both bars count offsets from today rather than dates: ±1500 is their reach, in months for
    // HSMonth and in years for HSYear, and any step moves by one.
    for (QScrollBar *bar : {HSMonth, HSYear}) {
        bar->setRange(-1500, 1500);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setValue(0);
        connect(bar, &QScrollBar::valueChanged, this, &MonthCalendar::scrollBarChanged);
    }
}

void MonthCalendar::createWeekdayHeadings()
{
    // The Friday heading has always carried this spelling; tests find it by it.
    static const char *const names[] = {
        "lblCalendarSunday",   "lblCalendarMonday",  "lblCalendarTuesday", "lblCalendarWednesday",
        "lblCalendarThursday", "lblCalerndarFriday", "lblCalendarSaturday"};
    static const char *const captions[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    // Column 0 is Sunday, which matches the day grid, where firstDayOffset_ puts Sunday first.
    for (int column = 0; column < 7; ++column) {
        QLabel *heading = newBorderedLabel(this, QString::fromLatin1(names[column]), 0);
        QFont font = heading->font();
        font.setBold(true);
        heading->setFont(font);
        heading->setText(tr(captions[column]));
        // Headings are 1215 wide at a spacing of 1200, so neighbouring boxes overlap by 15 and
        // leave no gap.
        heading->setGeometry(placed(120 + 1200 * column, 2160, 1215, 300));
    }
}

void MonthCalendar::createDayCells()
{
    for (int i = 0; i < CellCount; ++i) {
        QLabel *cell =
            newBorderedLabel(this, QStringLiteral("lblDay%1").arg(i), 0, new DayCell(this));
        cell->setAutoFillBackground(true);
        // Seven columns, filled row by row: cell 9 is column 2 of row 1, at left 120 + 2400 and
        // top 2520 + 240.
        cell->setGeometry(placed(120 + 1200 * (i % 7), 2520 + 240 * (i / 7), 1215, 255));
        // The calendar filters each cell's mouse events; see eventFilter.
        cell->installEventFilter(this);
        lblDay[std::size_t(i)] = cell;
    }
}

void MonthCalendar::DrawCalendar()
{
    const RegionalSettings &regional = environment_.regional();
    lblDate->setText(regional.longDate(selectedDate_));
    lblMonth->setText(regional.toLower(regional.monthName(selectedDate_.month())));
    // The year is padded with zeros to four digits, so 987 shows as 0987.
    lblYear->setText(QStringLiteral("%1").arg(selectedDate_.year(), 4, 10, QLatin1Char('0')));

    const QColor face = palette().color(QPalette::Button);
    for (QLabel *cell : lblDay) {
        // Every cell is first hidden and reset to button colours with a box, which clears the
        // previous month's today red and selection.
        cell->hide();
        setCellColours(cell, QPalette::ButtonText, face);
        cell->setFrameShape(QFrame::Box);
    }

    // Qt numbers Monday 1 to Sunday 7, so % 7 makes Sunday 0. A month that starts on a Wednesday
    // gives offset 3: day 1 lands in cell 3 and day 31 in cell 33.
    firstDayOffset_ = monthStart_.dayOfWeek() % 7;
    const int daysInMonth = monthStart_.daysInMonth();
    for (int day = 1; day <= daysInMonth; ++day) {
        QLabel *cell = lblDay[std::size_t(firstDayOffset_ + day - 1)];
        cell->setText(QString::number(day));
        cell->show();
    }

    // Only the cells of this month take part; hidden cells keep old captions.
    auto visibleCellOfDay = [&](int day) { return lblDay[std::size_t(firstDayOffset_ + day - 1)]; };
    const QDate today = environment_.today();
    if (selectedDate_ == today) {
        QLabel *cell = visibleCellOfDay(today.day());
        QPalette palette = cell->palette();
        palette.setColor(QPalette::WindowText, todayRed);
        cell->setPalette(palette);
    }
    // The selected cell is highlighted after the reset above, so its background is the one that
    // stays.
    showAsSelected(visibleCellOfDay(selectedDate_.day()));
    // The cells now stand for other dates, so the marks are worked out again.
    showMarks();
}

void MonthCalendar::setMarkedDays(std::function<bool(QDate)> holdsEntries)
{
    holdsEntries_ = std::move(holdsEntries);
    // An empty function clears every mark.
    showMarks();
}

// A day with entries has a bold number: it stays readable in today's red and
// on the selected day's highlight, and needs no room of its own in the cell.
void MonthCalendar::showMarks()
{
    // Before the first draw monthStart_ is invalid, so no day counts as part of the month and
    // nothing is marked.
    const int daysInMonth = monthStart_.isValid() ? monthStart_.daysInMonth() : 0;
    for (int i = 0; i < CellCount; ++i) {
        // Turns a cell index back into a day number: with offset 3, cell 3 is day 1, and cells 0
        // to 2 give days below 1, which stay unmarked.
        const int day = i - firstDayOffset_ + 1;
        const bool marked = holdsEntries_ && day >= 1 && day <= daysInMonth &&
                            holdsEntries_(monthStart_.addDays(day - 1));
        QLabel *cell = lblDay[std::size_t(i)];
        // Cells whose weight already matches are skipped, so fonts change only where a mark
        // changed.
        if (cell->font().bold() == marked)
            continue;
        QFont font = cell->font();
        font.setBold(marked);
        cell->setFont(font);
        // The mark is also given as text in the accessible description.
        cell->setAccessibleDescription(marked ? tr("Holds entries") : QString());
    }
}

void MonthCalendar::today()
{
    // setValue(0) emits only when a bar was not already 0, so the lines below draw the calendar
    // even when neither bar moved.
    HSMonth->setValue(0);
    HSYear->setValue(0);
    // HSMonth is 0 at this point, so this is today itself.
    selectedDate_ = environment_.today().addMonths(HSMonth->value());
    monthStart_ = QDate(selectedDate_.year(), selectedDate_.month(), 1);
    DrawCalendar();
}

void MonthCalendar::scrollBarChanged()
{
    // A year step counts as 12 months: HSYear 1 with HSMonth -2 gives 10 months ahead. addMonths
    // keeps today's day number, clamped to the month's length, so one month on from 31 January is
    // the last day of February.
    const int months = HSYear->value() * 12 + HSMonth->value();
    selectedDate_ = environment_.today().addMonths(months);
    monthStart_ = QDate(selectedDate_.year(), selectedDate_.month(), 1);
    DrawCalendar();
}

void MonthCalendar::dayClicked(int index)
{
    // Backgrounds and frames of all cells are reset first, so only one cell stays highlighted;
    // text colours, today's red among them, are left as they are.
    clearCellBackgrounds();
    QLabel *cell = lblDay[std::size_t(index)];
    showAsSelected(cell);
    // Year and month stay, and the day is read from the cell's caption. Hidden cells get no mouse
    // events, so the caption is a day of the shown month.
    selectedDate_ = QDate(selectedDate_.year(), selectedDate_.month(), cell->text().toInt());
    // Only the long date is redrawn; the grid keeps today's red and the marks as they were.
    lblDate->setText(environment_.regional().longDate(selectedDate_));
}

void MonthCalendar::clearCellBackgrounds()
{
    const QColor face = palette().color(QPalette::Button);
    for (QLabel *cell : lblDay) {
        QPalette palette = cell->palette();
        palette.setColor(QPalette::Window, face);
        cell->setPalette(palette);
        cell->setFrameShape(QFrame::Box);
    }
}

void MonthCalendar::showAsSelected(QLabel *cell)
{
    QPalette palette = cell->palette();
    // The highlight takes the Light colour from the calendar's palette, and dropping the frame
    // sets the cell apart from the boxed ones.
    palette.setColor(QPalette::Window, this->palette().color(QPalette::Light));
    cell->setPalette(palette);
    cell->setFrameShape(QFrame::NoFrame);
}

bool MonthCalendar::eventFilter(QObject *watched, QEvent *event)
{
    // Events of any widget other than a day cell go to the base filter.
    const auto found = std::find(lblDay.begin(), lblDay.end(), watched);
    if (found == lblDay.end())
        return QFrame::eventFilter(watched, event);
    const int index = int(found - lblDay.begin());
    if (event->type() == QEvent::MouseButtonRelease) {
        // A click is a left-button release over the cell that was pressed.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A release outside the cell after a press on it selects nothing.
        if (mouse->button() == Qt::LeftButton &&
            lblDay[std::size_t(index)]->rect().contains(mouse->position().toPoint()))
            dayClicked(index);
        // Releases are consumed whether or not they select a day.
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        // The signal carries the cell index, 0 at the top left, not a date.
        emit dayDoubleClicked(index);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void MonthCalendar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Draws an outer border round the whole calendar in the window text colour, shrunk by one like
    // the day cells.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
