#include "entrygrid.h"

#include "core/diary.h"
#include "twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <functional>

namespace
{

const QColor beyondCells(128, 128, 128);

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
        return QHeaderView::sizeHint();
    }

    // Called for a double-click past the last section, which names no row.
    std::function<void()> beyondSectionsDoubleClicked;

protected:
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
        else
            painter.fillRect(end, 0, viewport()->width() - end, viewport()->height(), beyondCells);
    }
};

} // namespace

EntryGrid::EntryGrid(Diary &diary, QWidget *parent)
    : QTableView(parent), diary_(diary), model_(diary)
{
    setObjectName(QStringLiteral("Grid"));
    setAccessibleName(tr("Diary entries"));
    // A double-click anywhere in the grid edits the current row, also on the
    // header row, past the last row or past the last column.
    for (auto orientation : {Qt::Horizontal, Qt::Vertical}) {
        auto *header = new DarkEndHeader(orientation, this);
        header->beyondSectionsDoubleClicked = [this] { emit gridDoubleClicked(); };
        if (orientation == Qt::Horizontal)
            setHorizontalHeader(header);
        else
            setVerticalHeader(header);
    }
    setModel(&model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // The area beyond the last row and column is dark grey; cells paint their
    // own background in the window colour.
    setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(192, 192, 192);"
                                 " background-color: rgb(128, 128, 128); }"));

    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(px(255));
    verticalHeader()->setHighlightSections(false);

    corner_ = new QLabel(this);
    corner_->setFrameShape(QFrame::StyledPanel);
    corner_->setAutoFillBackground(true);
    corner_->setBackgroundRole(QPalette::Button);
    corner_->setIndent(3);
    corner_->installEventFilter(this);

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { followViewCursor(current); });
    connect(this, &QTableView::clicked, this, &EntryGrid::gridClicked);
    connect(this, &QTableView::doubleClicked, this, &EntryGrid::gridDoubleClicked);
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        setRow(section + 1);
        setCol(0);
        emit gridClicked();
    });
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &EntryGrid::gridDoubleClicked);
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int section) {
        setRow(section + 1);
        setCol(0);
        emit gridDoubleClicked();
    });
    for (auto changed : {&Diary::rowsInserted, &Diary::rowsRemoved, &Diary::reset})
        connect(&diary_, changed, this, &EntryGrid::keepCursorInside);
}

int EntryGrid::rows() const
{
    return diary_.rowCount() + 1;
}

QString EntryGrid::text() const
{
    return row_ == 0 ? model_.header(col_) : diary_.cell(row_ - 1, col_);
}

void EntryGrid::setRow(int row)
{
    row_ = row;
    scheduleViewSync();
}

void EntryGrid::setCol(int col)
{
    col_ = col;
    scheduleViewSync();
}

void EntryGrid::setText(const QString &text)
{
    if (row_ > 0) {
        diary_.setCell(row_ - 1, col_, text);
        return;
    }
    model_.setHeader(col_, text);
    if (col_ == 0)
        corner_->setText(text);
}

void EntryGrid::removeItem(int row)
{
    diary_.removeRow(row - 1);
}

void EntryGrid::keepCursorInside()
{
    row_ = qMin(row_, rows() - 1);
    scheduleViewSync();
}

void EntryGrid::setColWidth(int col, int twips)
{
    if (col == 0)
        verticalHeader()->setFixedWidth(px(twips));
    else
        setColumnWidth(col - 1, px(twips));
}

void EntryGrid::scheduleViewSync()
{
    if (syncPending_)
        return;
    syncPending_ = true;
    QMetaObject::invokeMethod(this, &EntryGrid::syncView, Qt::QueuedConnection);
}

void EntryGrid::syncView()
{
    syncPending_ = false;
    syncing_ = true;
    if (row_ >= 1 && row_ < rows()) {
        // Follow the cursor up and down only: the Subject column is wider than
        // the view, and scrolling sideways to it would hide the Time column.
        const int sideways = horizontalScrollBar()->value();
        const QModelIndex current = model_.index(row_ - 1, qMax(col_, 1) - 1);
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
        scrollTo(current);
        horizontalScrollBar()->setValue(sideways);
    } else {
        selectionModel()->clear();
    }
    syncing_ = false;
}

void EntryGrid::followViewCursor(const QModelIndex &current)
{
    // Only the user moves the cursor through the view; changes that the model
    // itself causes (rows removed, a new file read) leave the cursor alone.
    if (syncing_ || !current.isValid())
        return;
    if (state() == QAbstractItemView::NoState && !hasFocus() && !underMouse())
        return;
    row_ = current.row() + 1;
    col_ = current.column() + 1;
}

// Up and Down never scroll sideways: the Subject column is wider than the
// view, and Qt would bring its end into view, hiding its start and the Time
// column. A cell whose start is out of sight is brought back from the left.
void EntryGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (!index.isValid())
        return;
    horizontalScrollBar()->setValue(sideways);
    const int start = columnViewportPosition(index.column());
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

void EntryGrid::updateGeometries()
{
    QTableView::updateGeometries();
    if (!corner_)
        return;
    corner_->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(),
                         horizontalHeader()->height());
    corner_->raise();
}
