#include "diary.h"

Diary::Diary(QObject *parent) : QObject(parent)
{
    for (std::vector<QString> &column : columns_)
        column.resize(1);
}

EntryRow Diary::row(int row) const
{
    return {cell(row, DateColumn), cell(row, TimeColumn), cell(row, SubjectColumn)};
}

int Diary::findEntry(const QString &dateKey, const QString &subject) const
{
    const std::vector<QString> &dates = columns_[DateColumn];
    const std::vector<QString> &subjects = columns_[SubjectColumn];
    for (std::size_t row = 0; row < dates.size(); ++row) {
        if (dates[row] == dateKey && subjects[row] == subject)
            return int(row);
    }
    return -1;
}

int Diary::addEntry(const EntryRow &entry)
{
    const int row = rowCount() - 1;
    emit rowsAboutToBeInserted(row, row);
    columns_[DateColumn].insert(columns_[DateColumn].begin() + row, entry.date);
    columns_[TimeColumn].insert(columns_[TimeColumn].begin() + row, entry.time);
    columns_[SubjectColumn].insert(columns_[SubjectColumn].begin() + row, entry.subject);
    emit rowsInserted();
    emit entryAdded(entry);
    setModified(true);
    return row;
}

void Diary::replaceRow(int row, const EntryRow &entry)
{
    const EntryRow before = this->row(row);
    columns_[DateColumn][std::size_t(row)] = entry.date;
    columns_[TimeColumn][std::size_t(row)] = entry.time;
    columns_[SubjectColumn][std::size_t(row)] = entry.subject;
    emit rowChanged(row);
    emit entryReplaced(before, entry);
    setModified(true);
}

void Diary::setCell(int row, int column, const QString &text)
{
    EntryRow after = this->row(row);
    (column == DateColumn ? after.date : column == TimeColumn ? after.time : after.subject) = text;
    replaceRow(row, after);
}

void Diary::removeRow(int row)
{
    // The last row is always there and blank.
    if (row == rowCount() - 1)
        return;
    const EntryRow removed = this->row(row);
    emit rowsAboutToBeRemoved(row, row);
    for (std::vector<QString> &column : columns_)
        column.erase(column.begin() + row);
    emit rowsRemoved();
    emit entryRemoved(removed);
    setModified(true);
}

void Diary::clear()
{
    load({EntryRow()}, QString());
}

void Diary::load(std::vector<EntryRow> &&rows, const QString &fileName, const FileStamp &stamp)
{
    if (rows.empty() || !rows.back().isBlank())
        rows.emplace_back();
    emit aboutToReset();
    for (std::vector<QString> &column : columns_) {
        column.clear();
        column.reserve(rows.size());
    }
    for (EntryRow &row : rows) {
        columns_[DateColumn].push_back(std::move(row.date));
        columns_[TimeColumn].push_back(std::move(row.time));
        columns_[SubjectColumn].push_back(std::move(row.subject));
    }
    emit reset();
    fileStamp_ = stamp;
    setFileName(fileName);
    setModified(false);
}

void Diary::setFileName(const QString &fileName)
{
    if (fileName == fileName_)
        return;
    fileName_ = fileName;
    emit fileNameChanged(fileName_);
}

void Diary::setModified(bool modified)
{
    if (modified == modified_)
        return;
    modified_ = modified;
    emit modifiedChanged(modified_);
}
