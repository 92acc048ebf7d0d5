#pragma once

#include <QTableView>

class Diary;
class QLabel;

// The entry grid: the view of the open diary. The date keys stand in the row
// headers, so that they stay in sight while the grid scrolls sideways, and
// the header "Date" in the corner above them.
//
// The view's current index is the cell the commands work on: its row is the
// selected entry, and its column is the cell whose text tells Delete and Print
// whether an entry is selected. No current index is the state after start-up,
// when no row has been chosen yet. While a date is current, the row's Time
// cell shows the selection, as the dates themselves are headers.
class EntryGrid : public QTableView
{
    Q_OBJECT

public:
    EntryGrid(Diary &diary, QWidget *parent);

    // The diary row of the current cell, the blank last row included; -1
    // while none is current.
    int currentRow() const;
    // The text of the current cell; empty while none is current.
    QString currentText() const;
    // Makes a cell current and shows it, scrolling up or down only; a row of
    // -1 makes none current.
    void setCurrentCell(int row, int column);

    void setColWidth(int column, int twips);

    void scrollTo(const QModelIndex &cell, ScrollHint hint = EnsureVisible) override;

signals:
    // A double-click on a cell, a header, the corner or past the cells: it
    // opens the current row.
    void gridDoubleClicked();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void updateGeometries() override;

private:
    void createHeaders();

    Diary &diary_;
    QLabel *corner_ = nullptr;
};
