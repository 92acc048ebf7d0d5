#pragma once

#include "entryrow.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

// One record of a diary file: the date key, time text and subject of one
// diary row, each in Windows-1252, filled with spaces or cut to its width, and a
// carriage return. A diary file is nothing but these records, one per
// row of the diary, the blank last row included; it has no header and no count.
struct DiaryRecord {
    static constexpr int DateWidth = 12;
    static constexpr int TimeWidth = 12;
    static constexpr int SubjectWidth = 70;
    static constexpr int Length = DateWidth + TimeWidth + SubjectWidth + 1;

    QString Date;
    QString Time;
    QString Subject;
    char Terminator = '\r';

    void appendTo(QByteArray &out) const;
};

// The entries of a diary as its file holds them: each one's date key, time
// text and subject as the fields of its record, in Windows-1252 and filled
// with spaces. So a diary takes about the size of its file in memory, and a
// row shows exactly what saving and opening it again would show. The fields
// are kept column by column: the commands scan one column down every entry,
// and a column of dates is an eighth of the records.
class DiaryRecords
{
public:
    // The diary's columns, in the order of a record's fields.
    enum Column { DateColumn, TimeColumn, SubjectColumn, ColumnCount };

    int count() const { return int(columns_[DateColumn].size() / DiaryRecord::DateWidth); }

    // The field's bytes, spaces included: a text whose bytes differ from
    // another's is another text.
    QByteArrayView field(int row, int column) const
    {
        const int width = widthOf(column);
        return QByteArrayView(columns_[std::size_t(column)]).sliced(qsizetype(row) * width, width);
    }
    // The field's text, without the spaces around it.
    QString text(int row, int column) const { return textOf(field(row, column)); }
    static QString textOf(QByteArrayView field);
    EntryRow row(int row) const;

    void reserve(qsizetype rows);
    void append(const EntryRow &entry);
    // Appends a row of other as its fields are, byte for byte.
    void appendRow(const DiaryRecords &other, int row);
    // Appends the entries of whole records of a diary file. Spaces in front
    // of a text are taken off, as the text is read, so that its field is the
    // one saving it writes again.
    void appendRecords(QByteArrayView records);
    void replace(int row, const EntryRow &entry);
    void remove(int row);

    // Appends the records of the rows from first up to end to out, as a diary
    // file holds them.
    void writeRecords(int first, int end, QByteArray &out) const;

    // The field a text fills: encoded, cut and filled with spaces.
    static QByteArray fieldOf(const QString &text, int column);
    // Whether a field holds exactly this text: a text that its field would
    // cut, change or trim is in no row.
    static bool fits(const QString &text, int column);
    static constexpr int widthOf(int column)
    {
        return column == DateColumn   ? DiaryRecord::DateWidth
               : column == TimeColumn ? DiaryRecord::TimeWidth
                                      : DiaryRecord::SubjectWidth;
    }

private:
    std::array<QByteArray, ColumnCount> columns_;
};
