/*
 * Presents a Diary as a two-column table: model column c shows diary column c + 1, each row's
 * header is that row's date cell, and the column titles come from header_ slots 1 and 2.
 * followDiary relays the diary's insert, remove, reset and row-change signals as the matching
 * model notifications, so the model holds no rows of its own.
 */
#include "entrytablemodel.h"

#include "core/diary.h"

#include <QApplication>
#include <QPalette>

EntryTableModel::EntryTableModel(const Diary &diary, QObject *parent)
    : QAbstractTableModel(parent), diary_(diary)
{
    followDiary();
}

void EntryTableModel::followDiary()
{
    connect(&diary_, &Diary::rowsAboutToBeInserted, this,
            [this](int first, int last) { beginInsertRows(QModelIndex(), first, last); });
    connect(&diary_, &Diary::rowsInserted, this, [this] { endInsertRows(); });
    connect(&diary_, &Diary::rowsAboutToBeRemoved, this,
            [this](int first, int last) { beginRemoveRows(QModelIndex(), first, last); });
    connect(&diary_, &Diary::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(&diary_, &Diary::aboutToReset, this, [this] { beginResetModel(); });
    connect(&diary_, &Diary::reset, this, [this] { endResetModel(); });
    // A changed row refreshes its date header and both of its shown cells.
    connect(&diary_, &Diary::rowChanged, this, [this](int row) {
        emit headerDataChanged(Qt::Vertical, row, row);
        emit dataChanged(index(row, 0), index(row, 1), {Qt::DisplayRole});
    });
}

void EntryTableModel::setHeader(int col, const QString &text)
{
    // Slot 0 backs no column, so setting it raises no header change; slots 1 and 2 are model
    // sections 0 and 1.
    header_[std::size_t(col)] = text;
    if (col > 0)
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
}

int EntryTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : diary_.rowCount();
}

int EntryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant EntryTableModel::data(const QModelIndex &index, int role) const
{
    // Invalid or foreign indexes give an empty variant rather than reading the diary.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::DisplayRole)
        return diary_.cell(index.row(), index.column() + 1);
    // The palette's base brush keeps the cells in the window colour over the grid's darker
    // surroundings.
    if (role == Qt::BackgroundRole)
        return QApplication::palette().base();
    return {};
}

QVariant EntryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Horizontal)
        return section < 2 ? header(section + 1) : QVariant();
    return section < diary_.rowCount() ? diary_.cell(section, Diary::DateColumn) : QVariant();
}
