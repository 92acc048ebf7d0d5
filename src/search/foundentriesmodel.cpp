/*
 * Presents the diary rows found by a text search as a table of date, time, subject and text line.
 * show replaces the row list and the query in one model reset. Date, time and subject are read
 * from the diary on every request. Text lines come from the entry texts and are kept per row until
 * the next show. WordsRole gives the found ranges in the subject and in the line.
 */
#include "foundentriesmodel.h"

#include "core/codepage.h"
#include "core/diary.h"
#include "core/entrytexts.h"

#include <algorithm>

FoundEntriesModel::FoundEntriesModel(const Diary &diary, const EntryTexts &texts,
                                     const TextSearch::CaseFold &fold, QObject *parent)
    : QAbstractTableModel(parent), diary_(diary), texts_(texts), fold_(fold)
{
}

void FoundEntriesModel::show(std::vector<int> diaryRows, const TextSearch::Query &query)
{
    beginResetModel();
    diaryRows_ = std::move(diaryRows);
    query_ = query;
    // Cached lines were made for the old rows and query, so they are dropped with them.
    lines_.clear();
    endResetModel();
}

int FoundEntriesModel::rowOf(int diaryRow) const
{
    // Binary search, so diaryRows_ must be in ascending order. With rows 3, 8 and 15, rowOf(8) is
    // 1, and rowOf(9) lands on 15, which gives -1.
    const auto found = std::lower_bound(diaryRows_.begin(), diaryRows_.end(), diaryRow);
    return found != diaryRows_.end() && *found == diaryRow ? int(found - diaryRows_.begin()) : -1;
}

int FoundEntriesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(diaryRows_.size());
}

int FoundEntriesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const TextSearch::ShownLine &FoundEntriesModel::lineOf(int row) const
{
    auto found = lines_.find(row);
    if (found == lines_.end())
        found = lines_.insert(row, texts_.shownLine(diaryRow(row), query_));
    return *found;
}

QList<std::pair<int, int>> FoundEntriesModel::wordsInSubject(const QString &subject) const
{
    // Character and byte places agree only where every character has a byte.
    if (!CodePage::holds(subject))
        return {};
    return query_.occurrences(fold_.lowered(subject));
}

QVariant FoundEntriesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    if (role != Qt::DisplayRole && role != WordsRole)
        return {};
    const int row = diaryRow(index.row());
    switch (index.column()) {
    case DateColumn:
        return role == Qt::DisplayRole ? QVariant(diary_.cell(row, Diary::DateColumn)) : QVariant();
    case TimeColumn:
        return role == Qt::DisplayRole ? QVariant(diary_.cell(row, Diary::TimeColumn)) : QVariant();
    case SubjectColumn: {
        const QString &subject = diary_.cell(row, Diary::SubjectColumn);
        return role == Qt::DisplayRole ? QVariant(subject)
                                       : QVariant::fromValue(wordsInSubject(subject));
    }
    default: {
        const TextSearch::ShownLine &line = lineOf(index.row());
        return role == Qt::DisplayRole ? QVariant(line.text) : QVariant::fromValue(line.words);
    }
    }
}

QVariant FoundEntriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Date, time and subject are headed as in the grid.
    if (section == LineColumn)
        return tr("Text");
    // The section number goes to the diary unchanged, so each of the first three columns takes the
    // diary's heading of the same number.
    return diary_.headerData(section, orientation, role);
}
