/*
 * Holds the diary's entries as records and serves them as a table model with one extra blank row
 * after the entries. Each edit first announces its rows to views (inserted, removed or data
 * changed), then emits the entry signal, then marks the diary modified. Three record sets are
 * kept: records_ as shown, base_ as the file was when last read or written, and savedFrom_ as the
 * base that the last save over the same file began from. load, reload, takeMerged, rebase and
 * saved move records between these sets and update the stamp and the modified flag.
 */
#include "diary.h"

Diary::Diary(QObject *parent) : QAbstractTableModel(parent) {}

int Diary::rowCount(const QModelIndex &parent) const
{
    // The count includes the blank last row: a diary with 3 entries has 4 rows, and cell() gives
    // empty text for row 3.
    return parent.isValid() ? 0 : entryCount() + 1;
}

int Diary::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant Diary::data(const QModelIndex &index, int role) const
{
    // Only display text is served; checkIndex turns away invalid indexes, those of other models
    // and those out of range.
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return cell(index.row(), index.column());
}

QVariant Diary::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Vertical)
        return section < rowCount() ? cell(section, DateColumn) : QVariant();
    switch (section) {
    case DateColumn:
        return tr("Date");
    case TimeColumn:
        return tr("Time");
    case SubjectColumn:
        return tr("Subject");
    default:
        return {};
    }
}

QString Diary::cell(int row, int column) const
{
    // Any row or column outside the entries, the blank last row included, gives an empty string
    // and never reaches the records.
    const bool inEntry = row >= 0 && row < entryCount() && column >= 0 && column < ColumnCount;
    return inEntry ? records_.text(row, column) : QString();
}

EntryRow Diary::row(int row) const
{
    return row >= 0 && row < entryCount() ? records_.row(row) : EntryRow();
}

int Diary::findEntry(const QString &dateKey, const QString &subject) const
{
    return find(dateKey, &subject);
}

int Diary::firstEntryOf(const QString &dateKey) const
{
    return find(dateKey, nullptr);
}

// The rows are compared by their fields' bytes, which a text that its field
// would hold differently is in none of.
int Diary::find(const QString &dateKey, const QString *subject) const
{
    // A key or subject that its field cannot hold can match no row, so the search ends before it
    // is encoded.
    if (!DiaryRecords::fits(dateKey, DateColumn) ||
        (subject && !DiaryRecords::fits(*subject, SubjectColumn)))
        return -1;
    const QByteArray date = DiaryRecords::fieldOf(dateKey, DateColumn);
    // With no subject wanted, only the date is compared; this is how firstEntryOf shares the
    // search.
    const QByteArray wanted =
        subject ? DiaryRecords::fieldOf(*subject, SubjectColumn) : QByteArray();
    for (int row = 0; row < entryCount(); ++row) {
        if (records_.field(row, DateColumn) == date &&
            (!subject || records_.field(row, SubjectColumn) == wanted))
            return row;
    }
    return -1;
}

int Diary::addEntry(const EntryRow &entry)
{
    const int row = entryCount();
    // The new row takes index entryCount(), the blank row's place, and the blank row moves down by
    // one.
    beginInsertRows(QModelIndex(), row, row);
    records_.append(entry);
    endInsertRows();
    emit entryAdded(records_.row(row));
    setModified(true);
    return row;
}

void Diary::addEntries(const std::vector<EntryRow> &entries)
{
    if (entries.empty())
        return;
    const int first = entryCount();
    beginInsertRows(QModelIndex(), first, first + int(entries.size()) - 1);
    records_.reserve(qsizetype(first) + qsizetype(entries.size()));
    for (const EntryRow &entry : entries)
        records_.append(entry);
    endInsertRows();
    // The entry signals follow endInsertRows, so listeners find the rows already in the table.
    for (int row = first; row < entryCount(); ++row)
        emit entryAdded(records_.row(row));
    setModified(true);
}

void Diary::replaceEntry(int row, const EntryRow &entry)
{
    if (row < 0 || row >= entryCount())
        return;
    // Copied before the replace, so that entryReplaced can report both versions.
    const EntryRow before = records_.row(row);
    records_.replace(row, entry);
    // The date may have changed, so the row header is announced as well as the row's cells.
    emit headerDataChanged(Qt::Vertical, row, row);
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1), {Qt::DisplayRole});
    emit entryReplaced(before, records_.row(row));
    setModified(true);
}

void Diary::removeEntry(int row)
{
    if (row < 0 || row >= entryCount())
        return;
    // Copied before removal, because the row is gone once remove() returns.
    const EntryRow removed = records_.row(row);
    beginRemoveRows(QModelIndex(), row, row);
    records_.remove(row);
    endRemoveRows();
    emit entryRemoved(removed);
    setModified(true);
}

void Diary::clear()
{
    // Empty records and name, with the defaulted stamp and seal: no file, not private, unmodified.
    load({}, QString());
}

void Diary::resetRecords(DiaryRecords &&records)
{
    beginResetModel();
    records_ = std::move(records);
    endResetModel();
}

void Diary::load(DiaryRecords &&records, const QString &fileName, const FileStamp &stamp,
                 const SharedSeal &seal)
{
    // The key of the diary that was open goes with it.
    seal_ = seal;
    resetRecords(std::move(records));
    // Shared with the entries until the first change.
    base_ = records_;
    // A file just opened has no save history, so savedFrom_ is cleared together with its flag.
    savedFrom_ = {};
    hasSavedFrom_ = false;
    fileStamp_ = stamp;
    setFileName(fileName);
    setModified(false);
    // Emitted on every load, even when privacy is unchanged, unlike the name and modified signals,
    // which fire only on a change.
    emit privateChanged(isPrivate());
}

void Diary::reload(DiaryRecords &&records, const FileStamp &stamp)
{
    resetRecords(std::move(records));
    // The name, the seal and savedFrom_ are left as they were.
    base_ = records_;
    fileStamp_ = stamp;
    setModified(false);
}

void Diary::takeMerged(DiaryRecords &&merged)
{
    resetRecords(std::move(merged));
    // The merge result differs from the file on disk, so the diary stays modified until it is
    // saved; base_ is left for rebase().
    setModified(true);
}

void Diary::rebase(DiaryRecords &&base, const FileStamp &stamp)
{
    base_ = std::move(base);
    fileStamp_ = stamp;
}

void Diary::saved(const QString &path, const FileStamp &stamp)
{
    // savedFrom_ is recorded only when saving over the same file, because base_ belongs to
    // fileName_ and not to a new path.
    if (path == fileName_) {
        savedFrom_ = base_;
        hasSavedFrom_ = true;
    }
    // After the write, the current records are what the file holds, so they become the base.
    base_ = records_;
    setFileName(path);
    fileStamp_ = stamp;
    setModified(false);
}

void Diary::setSeal(const SharedSeal &seal)
{
    seal_ = seal;
    emit privateChanged(isPrivate());
}

void Diary::setFileName(const QString &fileName)
{
    // Setting the same name does nothing, so fileNameChanged fires only on a real change;
    // setModified works the same way.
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
