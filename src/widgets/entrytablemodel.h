#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>

class Diary;

// Shows a Diary in the entry grid. Grid row 0 holds the header texts, and
// grid rows 1.. are the diary's rows; the view shows row 0 as its column
// headers and column 0 (the date key) as its row headers, so that both stay
// fixed. The model's items are the diary's time and subject columns.
class EntryTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit EntryTableModel(const Diary &diary, QObject *parent = nullptr);

    const QString &header(int col) const { return header_[std::size_t(col)]; }
    void setHeader(int col, const QString &text);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void followDiary();

    const Diary &diary_;
    std::array<QString, 3> header_;
};
