#include "entrygrid.h"

#include "shared/twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QScrollBar>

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

protected:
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

EntryGrid::EntryGrid(QWidget *parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("Grid"));
    setHorizontalHeader(new DarkEndHeader(Qt::Horizontal, this));
    setVerticalHeader(new DarkEndHeader(Qt::Vertical, this));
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

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { followViewCursor(current); });
    connect(this, &QTableView::clicked, this, &EntryGrid::gridClicked);
    connect(this, &QTableView::doubleClicked, this, &EntryGrid::gridDoubleClicked);
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        setRow(section + 1);
        setCol(0);
        emit gridClicked();
    });
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int section) {
        setRow(section + 1);
        setCol(0);
        emit gridDoubleClicked();
    });
    connect(&model_, &QAbstractItemModel::headerDataChanged, this,
            [this] { corner_->setText(model_.cell(0, 0)); });
}

void EntryGrid::setRows(int rows)
{
    model_.setGridRows(qMax(rows, 1));
    row_ = qMin(row_, this->rows() - 1);
    scheduleViewSync();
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
    model_.setCell(row_, col_, text);
    if (row_ == 0 && col_ == 0)
        corner_->setText(text);
}

void EntryGrid::removeItem(int row)
{
    model_.removeGridRow(row);
    row_ = qMin(row_, rows() - 1);
    scheduleViewSync();
}

void EntryGrid::replaceDataRows(std::vector<GridRow> &&rows)
{
    model_.replaceDataRows(std::move(rows));
    row_ = qMin(row_, this->rows() - 1);
    scheduleViewSync();
}

void EntryGrid::setColWidth(int col, int twips)
{
    if (col == 0)
        verticalHeader()->setFixedWidth(px(twips));
    else
        setColumnWidth(col - 1, px(twips));
}

int EntryGrid::colWidth(int col) const
{
    const int pixels = col == 0 ? verticalHeader()->width() : columnWidth(col - 1);
    return twips(pixels);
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
    if (syncing_ || !current.isValid() || model_.signalsBlocked())
        return;
    if (state() == QAbstractItemView::NoState && !hasFocus() && !underMouse())
        return;
    row_ = current.row() + 1;
    col_ = current.column() + 1;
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
