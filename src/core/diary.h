#pragma once

#include "entryrow.h"
#include "filestamp.h"

#include <QObject>
#include <QString>
#include <array>
#include <vector>

// The open diary: its rows, the name of its file (empty while it is untitled)
// and whether it holds changes not yet saved. Rows 0 to rowCount() - 2 hold
// one entry each, in the order read or added, never sorted; the last row is
// always blank, and a diary file holds it as its last record.
//
// Every change is announced before and after it, so that a view can follow.
// Adding, replacing and removing entries marks the diary as changed; loading
// a file, starting afresh and saving mark it as unchanged.
class Diary : public QObject
{
    Q_OBJECT

public:
    enum Column { DateColumn, TimeColumn, SubjectColumn };

    explicit Diary(QObject *parent = nullptr);

    int rowCount() const { return int(columns_[0].size()); }
    int entryCount() const { return rowCount() - 1; }
    const QString &cell(int row, int column) const
    {
        return columns_[std::size_t(column)][std::size_t(row)];
    }
    EntryRow row(int row) const;

    // The first row of this date key and subject, compared exactly; -1 when
    // there is none.
    int findEntry(const QString &dateKey, const QString &subject) const;

    // Adds the entry in front of the blank last row and returns its row.
    int addEntry(const EntryRow &entry);
    void replaceRow(int row, const EntryRow &entry);
    void setCell(int row, int column, const QString &text);
    void removeRow(int row);

    // An untitled diary without entries.
    void clear();
    // The rows of the file just read, which end in a blank row, its name and
    // what the file was.
    void load(std::vector<EntryRow> &&rows, const QString &fileName, const FileStamp &stamp = {});

    QString fileName() const { return fileName_; }
    void setFileName(const QString &fileName);
    // What the diary's file was when it was last read or written.
    FileStamp fileStamp() const { return fileStamp_; }
    void setFileStamp(const FileStamp &stamp) { fileStamp_ = stamp; }
    bool isModified() const { return modified_; }
    void setModified(bool modified);

signals:
    void rowsAboutToBeInserted(int first, int last);
    void rowsInserted();
    void rowsAboutToBeRemoved(int first, int last);
    void rowsRemoved();
    void rowChanged(int row);
    void aboutToReset();
    void reset();
    void fileNameChanged(const QString &fileName);
    void modifiedChanged(bool modified);

    // What an entry change was, for those who keep a record of it.
    void entryAdded(const EntryRow &entry);
    void entryReplaced(const EntryRow &before, const EntryRow &after);
    void entryRemoved(const EntryRow &entry);

private:
    // Column by column: the commands scan one column down all rows, and a
    // column of a large diary is a third of the memory to read that rows are.
    std::array<std::vector<QString>, 3> columns_;
    QString fileName_;
    FileStamp fileStamp_;
    bool modified_ = false;
};
