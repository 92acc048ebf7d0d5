#pragma once

#include "entrytablemodel.h"

#include <QTableView>

class QLabel;

// The entry grid: the one store of the open diary. Row 0 holds the headers,
// rows 1 to rows() - 2 one entry each, and the last row is always blank.
//
// Commands reach a cell by moving the cursor (setRow, setCol) and then reading
// or writing text(). The cursor is plain numbers, so a scan over a hundred
// thousand rows costs nothing on screen; the view catches up with it once,
// when the event loop next runs.
class EntryGrid : public QTableView
{
    Q_OBJECT

public:
    explicit EntryGrid(QWidget *parent = nullptr);

    int rows() const { return model_.gridRows(); }
    void setRows(int rows);
    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    QString text() const { return model_.cell(row_, col_); }
    void setText(const QString &text);
    void removeItem(int row);
    void setColWidth(int col, int twips);
    int colWidth(int col) const;

    // Reads a cell without moving the cursor.
    const QString &cell(int row, int col) const { return model_.cell(row, col); }
    // Replaces every data row at once, as opening a diary file does.
    void replaceDataRows(std::vector<GridRow> &&rows);

    // Brings the view's selection to the cursor now instead of at the next
    // turn of the event loop.
    void syncView();

signals:
    void gridClicked();
    void gridDoubleClicked();

protected:
    void updateGeometries() override;

private:
    void scheduleViewSync();
    void followViewCursor(const QModelIndex &current);

    EntryTableModel model_;
    QLabel *corner_ = nullptr;
    int row_ = 0;
    int col_ = 0;
    bool syncPending_ = false;
    bool syncing_ = false;
};
