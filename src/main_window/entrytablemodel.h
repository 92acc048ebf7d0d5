#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <vector>

// One row of the entry table: date key, time text and subject.
using GridRow = std::array<QString, 3>;

// The cells of the entry grid, row 0 (the header texts) included. The view
// shows row 0 as its column headers and column 0 as its row headers, so that
// both stay fixed; the model's items are grid rows 1.. and columns 1..2.
class EntryTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit EntryTableModel(QObject *parent = nullptr);

    int gridRows() const { return int(columns_[0].size()); }
    const QString &cell(int row, int col) const
    {
        return columns_[std::size_t(col)][std::size_t(row)];
    }
    void setCell(int row, int col, const QString &text);
    void setGridRows(int rows);
    void removeGridRow(int row);
    void replaceDataRows(std::vector<GridRow> &&rows);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void resizeColumns(int rows);

    // Column by column: the commands scan one column down all rows, and a
    // column of a large diary is a third of the memory to read that rows are.
    std::array<std::vector<QString>, 3> columns_;
};
