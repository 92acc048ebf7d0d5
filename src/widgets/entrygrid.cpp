#include "entrygrid.h"

#include "core/diary.h"
#include "twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <functional>

namespace
{

const QColor beyondCells(128, 128, 128);

// The application's own style, with the grid's lines light grey.
class GridLineStyle : public QProxyStyle
{
public:
    explicit GridLineStyle(QObject *parent)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    {
        setParent(parent);
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_Table_GridLineColor)
            return int(qRgb(192, 192, 192));
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A header whose area past its last section is dark grey like the rest of the
// grid beyond the cells, so the fixed column does not run on in button grey.
class DarkEndHeader : public QHeaderView
{
public:
    DarkEndHeader(Qt::Orientation orientation, QWidget *parent) : QHeaderView(orientation, parent)
    {
        setSectionsClickable(true);
    }

    // The table asks for this after every change of the row count. A fixed
    // width makes the answer moot, and working it out would measure the texts
    // of two hundred row headers each time.
    QSize sizeHint() const override
    {
        if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth())
            return {minimumWidth(), defaultSectionSize()};
        // The column titles measured again at every Open would take a fifth
        // of opening a small diary; only the font or the style changes them.
        if (orientation() == Qt::Horizontal) {
            if (!titlesHint_.isValid())
                titlesHint_ = QHeaderView::sizeHint();
            return titlesHint_;
        }
        return QHeaderView::sizeHint();
    }

    // Called for a double-click past the last section, which names no row.
    std::function<void()> beyondSectionsDoubleClicked;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
            event->type() == QEvent::LanguageChange)
            titlesHint_ = QSize();
        QHeaderView::changeEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (logicalIndexAt(event->position().toPoint()) < 0 && beyondSectionsDoubleClicked) {
            event->accept();
            beyondSectionsDoubleClicked();
            return;
        }
        QHeaderView::mouseDoubleClickEvent(event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        QHeaderView::paintEvent(event);
        const int end = length() - offset();
        QPainter painter(viewport());
        if (orientation() == Qt::Vertical)
            painter.fillRect(0, end, viewport()->width(), viewport()->height() - end, beyondCells);
        else if (isRightToLeft())
            painter.fillRect(0, 0, viewport()->width() - end, viewport()->height(), beyondCells);
        else
            painter.fillRect(end, 0, viewport()->width() - end, viewport()->height(), beyondCells);
    }

private:
    mutable QSize titlesHint_;
};

} // namespace

EntryGrid::EntryGrid(Diary &diary, QWidget *parent) : QTableView(parent), diary_(diary)
{
    setObjectName(QStringLiteral("Grid"));
    setAccessibleName(tr("Diary entries"));
    createHeaders();
    setModel(&diary_);
    setColumnHidden(Diary::DateColumn, true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab goes on to the next control; the arrow keys move between cells.
    setTabKeyNavigation(false);
    setStyle(new GridLineStyle(this));

    connect(this, &QTableView::doubleClicked, this, &EntryGrid::gridDoubleClicked);
    corner_->setText(diary_.headerData(Diary::DateColumn, Qt::Horizontal).toString());
}

void EntryGrid::createHeaders()
{
    // A double-click anywhere in the grid edits the current row, also on the
    // header row, past the last row or past the last column.
    for (auto orientation : {Qt::Horizontal, Qt::Vertical}) {
        auto *header = new DarkEndHeader(orientation, this);
        header->beyondSectionsDoubleClicked = [this] { emit gridDoubleClicked(); };
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        header->setHighlightSections(false);
        if (orientation == Qt::Horizontal)
            setHorizontalHeader(header);
        else
            setVerticalHeader(header);
    }
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(px(255));
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &EntryGrid::gridDoubleClicked);

    // A row header is the row's date: pressing it makes the date current,
    // rather than selecting the whole row as a table would.
    for (auto signal : {&QHeaderView::sectionPressed, &QHeaderView::sectionEntered})
        disconnect(verticalHeader(), signal, nullptr, nullptr);
    connect(verticalHeader(), &QHeaderView::sectionPressed, this,
            [this](int row) { setCurrentCell(row, Diary::DateColumn); });
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int row) {
        setCurrentCell(row, Diary::DateColumn);
        emit gridDoubleClicked();
    });

    corner_ = new QLabel(this);
    corner_->setFrameShape(QFrame::StyledPanel);
    corner_->setAutoFillBackground(true);
    corner_->setBackgroundRole(QPalette::Button);
    corner_->setIndent(3);
    corner_->installEventFilter(this);
}

int EntryGrid::currentRow() const
{
    return currentIndex().row();
}

QString EntryGrid::currentText() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? diary_.cell(current.row(), current.column()) : QString();
}

void EntryGrid::setCurrentCell(int row, int column)
{
    const QModelIndex cell = diary_.index(row, column);
    if (!cell.isValid()) {
        selectionModel()->clear();
        return;
    }
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
}

void EntryGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (current.column() == Diary::DateColumn)
        selectionModel()->select(current.siblingAtColumn(Diary::TimeColumn),
                                 QItemSelectionModel::ClearAndSelect);
}

// The keys move from a date as from its row's Time cell: the dates are row
// headers, which the keys do not enter.
QModelIndex EntryGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if (current.column() == Diary::DateColumn)
        selectionModel()->setCurrentIndex(current.siblingAtColumn(Diary::TimeColumn),
                                          QItemSelectionModel::NoUpdate);
    return QTableView::moveCursor(cursorAction, modifiers);
}

void EntryGrid::setColWidth(int column, int twips)
{
    if (column == Diary::DateColumn)
        verticalHeader()->setFixedWidth(px(twips));
    else
        setColumnWidth(column, px(twips));
}

// The view follows the current cell up and down only: the Subject column is
// wider than the view, and Qt would bring its end into view, hiding its start
// and the Time column. A cell whose start is out of sight is brought back
// from the start of the row. A date is in view where its row's Time cell is.
void EntryGrid::scrollTo(const QModelIndex &cell, ScrollHint hint)
{
    const QModelIndex index =
        cell.column() == Diary::DateColumn ? cell.siblingAtColumn(Diary::TimeColumn) : cell;
    // Rows just added count only once the scroll bars know of them.
    executeDelayedItemsLayout();
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (!index.isValid())
        return;
    horizontalScrollBar()->setValue(sideways);
    // Right to left, a cell starts at its right edge.
    const int left = columnViewportPosition(index.column());
    const int start = isRightToLeft() ? left + columnWidth(index.column()) - 1 : left;
    if (start < 0 || start >= viewport()->width())
        horizontalScrollBar()->setValue(0);
}

void EntryGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (indexAt(event->position().toPoint()).isValid()) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    emit gridDoubleClicked();
}

bool EntryGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == corner_ && event->type() == QEvent::MouseButtonDblClick) {
        emit gridDoubleClicked();
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

// The area beyond the last row and column is dark grey; the cells keep the
// window colour.
void EntryGrid::paintEvent(QPaintEvent *event)
{
    {
        const int lastRow = diary_.rowCount() - 1;
        const int end =
            columnViewportPosition(Diary::SubjectColumn) + columnWidth(Diary::SubjectColumn);
        const int bottom = rowViewportPosition(lastRow) + rowHeight(lastRow);
        QPainter painter(viewport());
        const QRect area = viewport()->rect();
        // Right to left, the columns run leftwards: the last one ends at its
        // left edge.
        const QRect beyondColumns =
            isRightToLeft()
                ? QRect(0, 0, columnViewportPosition(Diary::SubjectColumn), area.height())
                : QRect(end, 0, area.width() - end, area.height());
        painter.fillRect(beyondColumns, beyondCells);
        painter.fillRect(QRect(0, bottom, area.width(), area.height() - bottom), beyondCells);
    }
    QTableView::paintEvent(event);
}

void EntryGrid::updateGeometries()
{
    QTableView::updateGeometries();
    if (!corner_)
        return;
    // Above the row headers, which stand at the right of a right-to-left grid.
    corner_->setGeometry(
        QStyle::visualRect(layoutDirection(), rect(),
                           QRect(frameWidth(), frameWidth(), verticalHeader()->width(),
                                 horizontalHeader()->height())));
    corner_->raise();
}
