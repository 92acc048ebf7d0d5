#pragma once

#include "diaryrecords.h"
#include "entryrow.h"
#include "filestamp.h"
#include "privateseal.h"

#include <QAbstractTableModel>
#include <QString>
#include <vector>

// The open diary, and the table that the entry grid shows: its entries in the
// order read or added, never sorted, and after them one blank row, which a
// diary file holds as its last record. A new entry takes the blank row's place
// and a fresh blank row follows it. The row headers are the date keys, so that
// a view can keep the dates in sight while it scrolls sideways.
//
// The diary also knows the name of its file (empty while it is untitled),
// what that file was when it was last read or written, and whether it holds
// changes not yet saved. Adding, replacing and removing entries marks it as
// changed and is announced twice: as rows of the table, for views, and as
// entries, for those who keep a record of them. Loading a file, starting
// afresh and saving mark it as unchanged.
class Diary : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The table's columns are the records' fields.
    using Column = DiaryRecords::Column;
    static constexpr Column DateColumn = DiaryRecords::DateColumn;
    static constexpr Column TimeColumn = DiaryRecords::TimeColumn;
    static constexpr Column SubjectColumn = DiaryRecords::SubjectColumn;
    static constexpr Column ColumnCount = DiaryRecords::ColumnCount;

    explicit Diary(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    int entryCount() const { return records_.count(); }
    // The text of a cell, or the entry of a row; the blank last row's, and
    // those of no row, are empty.
    QString cell(int row, int column) const;
    EntryRow row(int row) const;
    // The entries' fields as the diary file holds them.
    const DiaryRecords &records() const { return records_; }

    // The first row of this date key and subject, compared exactly; -1 when
    // there is none.
    int findEntry(const QString &dateKey, const QString &subject) const;
    // The first row of this date key, compared exactly; -1 when there is none.
    int firstEntryOf(const QString &dateKey) const;

    // Adds the entry in front of the blank last row and returns its row.
    int addEntry(const EntryRow &entry);
    // Adds the entries in front of the blank last row, in their order, as one
    // insertion of rows; each is announced as an entry added.
    void addEntries(const std::vector<EntryRow> &entries);
    void replaceEntry(int row, const EntryRow &entry);
    // Removes an entry's row; the blank last row stays.
    void removeEntry(int row);

    // An untitled diary without entries.
    void clear();
    // The entries of the file just read, its name and what the file was; for
    // a private diary, what it is sealed with.
    void load(DiaryRecords &&records, const QString &fileName, const FileStamp &stamp = {},
              const SharedSeal &seal = {});

    // The entries as the diary's file held them when it was last read or
    // written here: what the file on disk and the entries shown both began
    // from, when another computer or copy of the program has changed it since.
    const DiaryRecords &base() const { return base_; }
    // The base that the last save here began from, when the diary has been
    // saved since it was opened: the version that a copy made by a sync tool,
    // of the file saved here or of one saved elsewhere meanwhile, most
    // likely began from as well. Empty before the first save.
    const DiaryRecords &savedFrom() const { return savedFrom_; }
    bool hasSavedFrom() const { return hasSavedFrom_; }

    // The diary's file, changed on disk while no change here was unsaved,
    // read again: the entries, the base and the stamp are the file's; the
    // name, the seal and what the last save began from stay.
    void reload(DiaryRecords &&records, const FileStamp &stamp);
    // The entries merged with another version of the diary: still unsaved.
    void takeMerged(DiaryRecords &&merged);
    // The diary's file as it is on disk now, once merged into the entries.
    void rebase(DiaryRecords &&base, const FileStamp &stamp);
    // The diary was written whole to path: it is the base now, unchanged.
    void saved(const QString &path, const FileStamp &stamp);

    // What a private diary is sealed with; none for a plain diary.
    const SharedSeal &seal() const { return seal_; }
    bool isPrivate() const { return seal_ != nullptr; }
    void setSeal(const SharedSeal &seal);

    QString fileName() const { return fileName_; }
    void setFileName(const QString &fileName);
    // What the diary's file was when it was last read or written.
    FileStamp fileStamp() const { return fileStamp_; }
    void setFileStamp(const FileStamp &stamp) { fileStamp_ = stamp; }
    bool isModified() const { return modified_; }
    void setModified(bool modified);

signals:
    void fileNameChanged(const QString &fileName);
    void modifiedChanged(bool modified);
    void privateChanged(bool isPrivate);

    void entryAdded(const EntryRow &entry);
    void entryReplaced(const EntryRow &before, const EntryRow &after);
    void entryRemoved(const EntryRow &entry);

private:
    int find(const QString &dateKey, const QString *subject) const;

    void resetRecords(DiaryRecords &&records);

    DiaryRecords records_;
    DiaryRecords base_;
    DiaryRecords savedFrom_;
    bool hasSavedFrom_ = false;
    QString fileName_;
    FileStamp fileStamp_;
    bool modified_ = false;
    SharedSeal seal_;
};
