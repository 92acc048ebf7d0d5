#include "monthcalendar.h"

#include "core/environment.h"
#include "fixedplaces.h"
#include "readablecolour.h"
#include "twips.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace
{

// The frame's design position in the main window; every control of the
// calendar is placed relative to it.
constexpr int designFrameLeft = 120;
constexpr int designFrameTop = 1200;
constexpr int shapeWidth = 8415;
constexpr int shapeHeight = 2775;

const QColor todayRed(255, 0, 0);

// A day cell draws its border in the button text colour, so that today's red
// number does not give it a red frame as well. The day that has the keyboard
// focus is ringed in the highlight colour once the keys move it: a click
// gives the focus without a ring.
class DayCell : public QLabel
{
public:
    using QLabel::QLabel;

    void showRing(bool shown)
    {
        ringed_ = shown;
        update();
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        ringed_ = event->reason() != Qt::MouseFocusReason;
        QLabel::focusInEvent(event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        if (hasFocus() && ringed_) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
        }
        if (frameShape() != QFrame::Box)
            return;
        // One pixel of the layout, which is two on a screen that scales by 2.
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    bool ringed_ = false;
};

// A scroll bar that Tab reaches: it steps the way the arrow key points (Qt's
// own steps back on the right arrow) and is ringed while it has the focus.
class StepBar : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Right to left, the bar runs the other way round: its next step is
        // on the left.
        const bool plain = event->modifiers() == Qt::NoModifier;
        const int forward = isRightToLeft() ? Qt::Key_Left : Qt::Key_Right;
        const int back = isRightToLeft() ? Qt::Key_Right : Qt::Key_Left;
        if (plain && event->key() == forward)
            triggerAction(SliderSingleStepAdd);
        else if (plain && event->key() == back)
            triggerAction(SliderSingleStepSub);
        else
            QScrollBar::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

// How far the scroll bars reach, in months either way.
constexpr int scrollBarReach = 1500;
constexpr int monthsReach = scrollBarReach * 12 + scrollBarReach;

int monthsBetween(QDate from, QDate to)
{
    return (to.year() - from.year()) * 12 + to.month() - from.month();
}

QLabel *newBorderedLabel(QWidget *parent, const QString &name, int pointSize,
                         QLabel *label = nullptr)
{
    if (!label)
        label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    if (pointSize > 0) {
        QFont font = label->font();
        font.setBold(true);
        font.setPointSizeF(scaledPoints(pointSize));
        label->setFont(font);
    }
    return label;
}

// A heading wider than its cell, as "Donnerstag" in bold at some font sizes,
// is set a little smaller until it fits, a pixel clear of the lines.
void shrinkToFit(QLabel *label)
{
    QFont font = label->font();
    const int room = label->contentsRect().width() - 2;
    while (QFontMetrics(font).horizontalAdvance(label->text()) > room && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

void setCellColours(QLabel *cell, QPalette::ColorRole fore, const QColor &back)
{
    QPalette palette = cell->palette();
    palette.setColor(QPalette::WindowText, cell->parentWidget()->palette().color(fore));
    palette.setColor(QPalette::Window, back);
    cell->setPalette(palette);
}

} // namespace

MonthCalendar::MonthCalendar(QWidget *parent, int frameTop, const Environment &environment)
    : QFrame(parent), environment_(environment)
{
    setObjectName(QStringLiteral("Shape1"));
    setAccessibleName(tr("Calendar"));
    place(this, twipRect(designFrameLeft, frameTop, shapeWidth, shapeHeight));
    createHeader();
    createWeekdayHeadings();
    createDayCells();
}

QRect MonthCalendar::placed(int left, int top, int width, int height) const
{
    // Design positions are given in the main window; the search dialog moves
    // the whole calendar up or down by the difference of the frame's tops.
    return twipRect(left - designFrameLeft, top - designFrameTop, width, height);
}

void MonthCalendar::createHeader()
{
    lblDate = newBorderedLabel(this, QStringLiteral("lblDate"), 12);
    placeLine(lblDate, placed(120, 1200, 8415, 375));

    cmdToday = new QPushButton(tr("Today"), this);
    cmdToday->setObjectName(QStringLiteral("cmdToday"));
    place(cmdToday, placed(240, 1680, 1215, 375));
    connect(cmdToday, &QPushButton::clicked, this, &MonthCalendar::today);

    lblMonth = newBorderedLabel(this, QStringLiteral("lblMonth"), 12);
    placeLine(lblMonth, placed(2400, 1680, 2895, 375));

    HSMonth = new StepBar(Qt::Horizontal, this);
    HSMonth->setObjectName(QStringLiteral("HSMonth"));
    place(HSMonth, placed(5280, 1680, 375, 375));

    lblYear = newBorderedLabel(this, QStringLiteral("lblYear"), 12);
    place(lblYear, placed(6240, 1680, 1815, 375));

    HSYear = new StepBar(Qt::Horizontal, this);
    HSYear->setObjectName(QStringLiteral("HSYear"));
    place(HSYear, placed(8040, 1680, 375, 375));

    HSMonth->setAccessibleName(tr("Month"));
    HSYear->setAccessibleName(tr("Year"));
    for (QScrollBar *bar : {HSMonth, HSYear}) {
        // Scroll bars take no focus of their own; here Tab reaches them.
        bar->setFocusPolicy(Qt::TabFocus);
        bar->setRange(-scrollBarReach, scrollBarReach);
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
    static const char *const captions[] = {QT_TR_NOOP("Sunday"),   QT_TR_NOOP("Monday"),
                                           QT_TR_NOOP("Tuesday"),  QT_TR_NOOP("Wednesday"),
                                           QT_TR_NOOP("Thursday"), QT_TR_NOOP("Friday"),
                                           QT_TR_NOOP("Saturday")};
    for (int column = 0; column < 7; ++column) {
        QLabel *heading = newBorderedLabel(this, QString::fromLatin1(names[column]), 0);
        QFont font = heading->font();
        font.setBold(true);
        heading->setFont(font);
        heading->setText(tr(captions[column]));
        place(heading, placed(120 + 1200 * column, 2160, 1215, 300));
        shrinkToFit(heading);
    }
}

void MonthCalendar::createDayCells()
{
    for (int i = 0; i < CellCount; ++i) {
        QLabel *cell =
            newBorderedLabel(this, QStringLiteral("lblDay%1").arg(i), 0, new DayCell(this));
        cell->setAutoFillBackground(true);
        place(cell, placed(120 + 1200 * (i % 7), 2520 + 240 * (i / 7), 1215, 255));
        cell->installEventFilter(this);
        lblDay[std::size_t(i)] = cell;
    }
}

void MonthCalendar::DrawCalendar()
{
    const RegionalSettings &regional = environment_.regional();
    lblDate->setText(regional.longDate(selectedDate_));
    lblMonth->setText(regional.toLower(regional.monthName(selectedDate_.month())));
    refitLine(lblDate);
    refitLine(lblMonth);
    lblYear->setText(QStringLiteral("%1").arg(selectedDate_.year(), 4, 10, QLatin1Char('0')));

    const QColor face = palette().color(QPalette::Button);
    for (QLabel *cell : lblDay) {
        cell->hide();
        setCellColours(cell, QPalette::ButtonText, face);
        cell->setFrameShape(QFrame::Box);
    }

    firstDayOffset_ = monthStart_.dayOfWeek() % 7;
    const int daysInMonth = monthStart_.daysInMonth();
    for (int day = 1; day <= daysInMonth; ++day) {
        QLabel *cell = lblDay[std::size_t(firstDayOffset_ + day - 1)];
        cell->setText(QString::number(day));
        cell->show();
    }
    describeDays();

    // Only the cells of this month take part; hidden cells keep old captions.
    auto visibleCellOfDay = [&](int day) { return lblDay[std::size_t(firstDayOffset_ + day - 1)]; };
    const QDate today = environment_.today();
    if (selectedDate_ == today) {
        QLabel *cell = visibleCellOfDay(today.day());
        QPalette palette = cell->palette();
        palette.setColor(
            QPalette::WindowText,
            readableOn(todayRed, {this->palette().color(QPalette::Button), selectedFace()}));
        cell->setPalette(palette);
    }
    showAsSelected(visibleCellOfDay(selectedDate_.day()));
    showMarks();
}

void MonthCalendar::setMarkedDays(std::function<bool(QDate)> holdsEntries)
{
    holdsEntries_ = std::move(holdsEntries);
    showMarks();
}

// A day with entries has a bold number: it stays readable in today's red and
// on the selected day's highlight, and needs no room of its own in the cell.
void MonthCalendar::showMarks()
{
    const int daysInMonth = monthStart_.isValid() ? monthStart_.daysInMonth() : 0;
    for (int i = 0; i < CellCount; ++i) {
        const int day = i - firstDayOffset_ + 1;
        const bool marked = holdsEntries_ && day >= 1 && day <= daysInMonth &&
                            holdsEntries_(monthStart_.addDays(day - 1));
        QLabel *cell = lblDay[std::size_t(i)];
        if (cell->font().bold() == marked)
            continue;
        QFont font = cell->font();
        font.setBold(marked);
        cell->setFont(font);
        cell->setAccessibleDescription(marked ? tr("Holds entries") : QString());
    }
}

void MonthCalendar::today()
{
    HSMonth->setValue(0);
    HSYear->setValue(0);
    selectedDate_ = environment_.today().addMonths(HSMonth->value());
    monthStart_ = QDate(selectedDate_.year(), selectedDate_.month(), 1);
    DrawCalendar();
}

void MonthCalendar::scrollBarChanged()
{
    const int months = HSYear->value() * 12 + HSMonth->value();
    selectedDate_ = environment_.today().addMonths(months);
    monthStart_ = QDate(selectedDate_.year(), selectedDate_.month(), 1);
    DrawCalendar();
}

void MonthCalendar::dayClicked(int index)
{
    clearCellBackgrounds();
    QLabel *cell = lblDay[std::size_t(index)];
    showAsSelected(cell);
    selectedDate_ = QDate(selectedDate_.year(), selectedDate_.month(), cell->text().toInt());
    lblDate->setText(environment_.regional().longDate(selectedDate_));
    refitLine(lblDate);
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

// The light colour, unless today's red or the day's number would not read on
// it.
QColor MonthCalendar::selectedFace() const
{
    return selectionFace(palette().color(QPalette::Light), palette().color(QPalette::Button),
                         palette().color(QPalette::ButtonText), todayRed);
}

void MonthCalendar::showAsSelected(QLabel *cell)
{
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, selectedFace());
    cell->setPalette(palette);
    cell->setFrameShape(QFrame::NoFrame);
    passTabStopTo(cell);
}

// Only the selected day takes the keyboard focus, so Tab passes over the
// calendar in one step; while the days have the focus it follows the
// selection.
void MonthCalendar::passTabStopTo(QLabel *selected)
{
    const bool daysFocused =
        hasFocus() || std::any_of(lblDay.begin(), lblDay.end(),
                                  [](const QLabel *cell) { return cell->hasFocus(); });
    if (daysFocused)
        selected->setFocus(Qt::OtherFocusReason);
    for (QLabel *cell : lblDay)
        cell->setFocusPolicy(cell == selected ? Qt::TabFocus : Qt::NoFocus);
}

// A screen reader reads each day as its full date, and says which is today.
void MonthCalendar::describeDays()
{
    const QDate today = environment_.today();
    for (int day = 1; day <= monthStart_.daysInMonth(); ++day) {
        const QDate date = monthStart_.addDays(day - 1);
        const QString name = environment_.regional().longDate(date);
        lblDay[std::size_t(firstDayOffset_ + day - 1)]->setAccessibleName(
            date == today ? tr("%1, today").arg(name) : name);
    }
}

bool MonthCalendar::dayKeyPressed(int index, const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QDate day = selectedDate_;
    // Right to left, the days of a week run leftwards.
    const int ahead = isRightToLeft() ? -1 : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        moveToDay(day.addDays(-ahead));
        return true;
    case Qt::Key_Right:
        moveToDay(day.addDays(ahead));
        return true;
    case Qt::Key_Up:
        moveToDay(day.addDays(-7));
        return true;
    case Qt::Key_Down:
        moveToDay(day.addDays(7));
        return true;
    case Qt::Key_PageUp:
        moveToDay(day.addMonths(-1));
        return true;
    case Qt::Key_PageDown:
        moveToDay(day.addMonths(1));
        return true;
    case Qt::Key_Home:
        moveToDay(QDate(day.year(), day.month(), 1));
        return true;
    case Qt::Key_End:
        moveToDay(QDate(day.year(), day.month(), day.daysInMonth()));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Where a double-click does nothing, as on the search dialog, Enter
        // goes on to the dialog's default button.
        if (!isSignalConnected(QMetaMethod::fromSignal(&MonthCalendar::dayDoubleClicked)))
            return false;
        emit dayDoubleClicked(index);
        return true;
    default:
        return false;
    }
}

// A day of the month shown is selected as a click selects it; another month
// is shown as the scroll bars would show it, with that day selected.
void MonthCalendar::moveToDay(QDate day)
{
    if (qAbs(monthsBetween(environment_.today(), day)) > monthsReach)
        return;
    if (day.year() == selectedDate_.year() && day.month() == selectedDate_.month()) {
        dayClicked(firstDayOffset_ + day.day() - 1);
        return;
    }
    showMonthOnScrollBars(day);
    selectedDate_ = day;
    monthStart_ = QDate(day.year(), day.month(), 1);
    DrawCalendar();
}

// The scroll bars keep counting months from today, so that their next step
// goes on from the month shown.
void MonthCalendar::showMonthOnScrollBars(QDate day)
{
    const int months = monthsBetween(environment_.today(), day);
    int years = HSYear->value();
    if (qAbs(months - years * 12) > scrollBarReach)
        years = qBound(-scrollBarReach, months / 12, scrollBarReach);
    const QSignalBlocker quietMonth(HSMonth);
    const QSignalBlocker quietYear(HSYear);
    HSYear->setValue(years);
    HSMonth->setValue(months - years * 12);
}

bool MonthCalendar::eventFilter(QObject *watched, QEvent *event)
{
    const auto found = std::find(lblDay.begin(), lblDay.end(), watched);
    if (found == lblDay.end())
        return QFrame::eventFilter(watched, event);
    const int index = int(found - lblDay.begin());
    if (event->type() == QEvent::KeyPress) {
        if (!dayKeyPressed(index, static_cast<QKeyEvent *>(event)))
            return false;
        if (auto *focused = qobject_cast<QLabel *>(QApplication::focusWidget());
            std::find(lblDay.begin(), lblDay.end(), focused) != lblDay.end())
            static_cast<DayCell *>(focused)->showRing(true);
        return true;
    }
    // Drawing another month hides every day for a moment; the calendar keeps
    // the keyboard focus meanwhile, instead of Qt passing it on to the grid.
    if (event->type() == QEvent::Hide && lblDay[std::size_t(index)]->hasFocus())
        setFocus(Qt::OtherFocusReason);
    if (event->type() == QEvent::MouseButtonRelease) {
        // A click is a left-button release over the cell that was pressed;
        // the day clicked takes the keys, as in any calendar.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        QLabel *cell = lblDay[std::size_t(index)];
        if (mouse->button() == Qt::LeftButton &&
            cell->rect().contains(mouse->position().toPoint())) {
            dayClicked(index);
            cell->setFocus(Qt::MouseFocusReason);
            static_cast<DayCell *>(cell)->showRing(false);
        }
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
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
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
