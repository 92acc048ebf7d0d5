/*
 * Holds the grid as three column vectors, header row included, and maps them onto a two-column Qt
 * model shifted by one. Grid cell (r, c) is model item (r - 1, c - 1); row 0 feeds the horizontal
 * header and column 0 the vertical header. Every edit goes through begin/end calls or a change
 * signal, so the view stays in step.
 */
#include "entrytablemodel.h"

#include <QApplication>
#include <QPalette>

EntryTableModel::EntryTableModel(QObject *parent) : QAbstractTableModel(parent)
{
    // Two grid rows to start, the header row and one blank row, so the view shows a single row.
    for (std::vector<QString> &column : columns_)
        column.resize(2);
}

void EntryTableModel::setCell(int row, int col, const QString &text)
{
    columns_[std::size_t(col)][std::size_t(row)] = text;
    // Cell (0, 0) emits nothing: it is the corner, neither a header section nor an item.
    if (row == 0 && col > 0)
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    else if (col == 0 && row > 0)
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    else if (row > 0) {
        const QModelIndex changed = index(row - 1, col - 1);
        emit dataChanged(changed, changed, {Qt::DisplayRole});
    }
}

void EntryTableModel::setGridRows(int rows)
{
    const int current = gridRows();
    if (rows > current) {
        // Model rows sit one below grid rows, so growing from 2 to 5 grid rows inserts model rows
        // 1 to 3.
        beginInsertRows(QModelIndex(), current - 1, rows - 2);
        resizeColumns(rows);
        endInsertRows();
    } else if (rows < current) {
        beginRemoveRows(QModelIndex(), rows - 1, current - 2);
        resizeColumns(rows);
        endRemoveRows();
    }
}

void EntryTableModel::removeGridRow(int row)
{
    beginRemoveRows(QModelIndex(), row - 1, row - 1);
    for (std::vector<QString> &column : columns_)
        column.erase(column.begin() + row);
    endRemoveRows();
}

void EntryTableModel::replaceDataRows(std::vector<GridRow> &&rows)
{
    beginResetModel();
    for (std::size_t col = 0; col < columns_.size(); ++col) {
        std::vector<QString> column;
        column.reserve(rows.size() + 1);
        // Row 0, the header texts, is kept; only the data rows are replaced.
        column.push_back(std::move(columns_[col].front()));
        for (GridRow &row : rows)
            column.push_back(std::move(row[col]));
        columns_[col] = std::move(column);
    }
    endResetModel();
}

void EntryTableModel::resizeColumns(int rows)
{
    for (std::vector<QString> &column : columns_)
        column.resize(std::size_t(rows));
}

int EntryTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : gridRows() - 1;
}

int EntryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant EntryTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::DisplayRole)
        return cell(index.row() + 1, index.column() + 1);
    // Each item paints the base colour itself, so only the space beyond the cells shows the view's
    // grey.
    if (role == Qt::BackgroundRole)
        return QApplication::palette().base();
    return {};
}

QVariant EntryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Horizontal)
        return section < 2 ? cell(0, section + 1) : QVariant();
    return section + 1 < gridRows() ? cell(section + 1, 0) : QVariant();
}
