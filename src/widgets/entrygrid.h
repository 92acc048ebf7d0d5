#pragma once

#include "entrytablemodel.h"

#include <QTableView>

class Diary;
class QLabel;

// The entry grid: the view of the open diary. Row 0 holds the headers, and
// rows 1 to rows() - 1 are the diary's rows, so the last row is always blank.
//
// Commands reach a cell by moving the cursor (setRow, setCol) and then reading
// or writing text(). The cursor is plain numbers, so a scan over a hundred
// thousand rows costs nothing on screen; the view catches up with it once,
// when the event loop next runs.
class EntryGrid : public QTableView
{
    Q_OBJECT

public:
    EntryGrid(Diary &diary, QWidget *parent);

    int rows() const;
    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    // The current cell; row 0 holds the headers, the rest are the diary's.
    QString text() const;
    void setText(const QString &text);
    void removeItem(int row);
    void setColWidth(int col, int twips);

    // Brings the view's selection to the cursor now instead of at the next
    // turn of the event loop.
    void syncView();

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

signals:
    void gridClicked();
    void gridDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void updateGeometries() override;

private:
    void keepCursorInside();
    void scheduleViewSync();
    void followViewCursor(const QModelIndex &current);

    Diary &diary_;
    EntryTableModel model_;
    QLabel *corner_ = nullptr;
    int row_ = 0;
    int col_ = 0;
    bool syncPending_ = false;
    bool syncing_ = false;
};
