#include "entrytablemodel.h"

#include <QApplication>
#include <QPalette>

EntryTableModel::EntryTableModel(QObject *parent) : QAbstractTableModel(parent), cells_(2) {}

void EntryTableModel::setCell(int row, int col, const QString &text)
{
    cells_[std::size_t(row)][std::size_t(col)] = text;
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
        beginInsertRows(QModelIndex(), current - 1, rows - 2);
        cells_.resize(std::size_t(rows));
        endInsertRows();
    } else if (rows < current) {
        beginRemoveRows(QModelIndex(), rows - 1, current - 2);
        cells_.resize(std::size_t(rows));
        endRemoveRows();
    }
}

void EntryTableModel::removeGridRow(int row)
{
    beginRemoveRows(QModelIndex(), row - 1, row - 1);
    cells_.erase(cells_.begin() + row);
    endRemoveRows();
}

void EntryTableModel::replaceDataRows(std::vector<GridRow> &&rows)
{
    beginResetModel();
    GridRow header = std::move(cells_.front());
    cells_ = std::move(rows);
    cells_.insert(cells_.begin(), std::move(header));
    endResetModel();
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
