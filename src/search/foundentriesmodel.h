#pragma once

#include "core/textsearch.h"

#include <QAbstractTableModel>
#include <QHash>
#include <vector>

class Diary;
class EntryTexts;

// The entries that a text search found, one row each: date, time, subject
// and the line of the text that holds the words. Where the words are in the
// subject and the line is given under WordsRole, so that they can be shown
// in bold. The lines are made only for the rows a view asks for.
class FoundEntriesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { DateColumn, TimeColumn, SubjectColumn, LineColumn, ColumnCount };
    // A QList<std::pair<int, int>> of [start, end) ranges of the text.
    static constexpr int WordsRole = Qt::UserRole + 1;

    FoundEntriesModel(const Diary &diary, const EntryTexts &texts, const TextSearch::CaseFold &fold,
                      QObject *parent = nullptr);

    // Shows the diary rows that query found.
    void show(std::vector<int> diaryRows, const TextSearch::Query &query);
    int diaryRow(int row) const { return diaryRows_[std::size_t(row)]; }
    // The row that shows a diary row, or -1.
    int rowOf(int diaryRow) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TextSearch::ShownLine &lineOf(int row) const;
    QList<std::pair<int, int>> wordsInSubject(const QString &subject) const;

    const Diary &diary_;
    const EntryTexts &texts_;
    const TextSearch::CaseFold &fold_;
    std::vector<int> diaryRows_;
    TextSearch::Query query_;
    mutable QHash<int, TextSearch::ShownLine> lines_;
};
