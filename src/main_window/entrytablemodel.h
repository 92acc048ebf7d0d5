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

    int gridRows() const { return int(cells_.size()); }
    const QString &cell(int row, int col) const
    {
        return cells_[std::size_t(row)][std::size_t(col)];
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
    std::vector<GridRow> cells_;
};
