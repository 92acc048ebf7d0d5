/*
 * Keeps diary rows as three byte columns, one per field, each row taking exactly widthOf(column)
 * bytes in its column. count() reads only the date column, so every edit touches all three columns
 * alike to keep them in step. Rows come in either encoded from EntryRow texts or copied from file
 * records with leading spaces stripped, and writeRecords() interleaves the columns back into
 * records.
 */
#include "diaryrecords.h"

#include "codepage.h"

#include <cstring>

namespace
{

constexpr std::array<int, DiaryRecords::ColumnCount> columns = {
    DiaryRecords::DateColumn, DiaryRecords::TimeColumn, DiaryRecords::SubjectColumn};

// Where each field starts in a record.
constexpr int offsetOf(int column)
{
    // With widths 12, 12 and 70, fields start at 0, 12 and 24, and the carriage return is byte 94
    // of 95.
    return column == DiaryRecords::DateColumn   ? 0
           : column == DiaryRecords::TimeColumn ? DiaryRecord::DateWidth
                                                : DiaryRecord::DateWidth + DiaryRecord::TimeWidth;
}

const QString &entryText(const EntryRow &entry, int column)
{
    return column == DiaryRecords::DateColumn   ? entry.date
           : column == DiaryRecords::TimeColumn ? entry.time
                                                : entry.subject;
}

// Copies one field of each record into its column, read without the spaces
// in front of its text. The width is a constant, so that each copy is a few
// moves, and the spaces are looked for in the record, not in the copy just
// written: reading that back would wait for the write.
template <int Width> void copyFields(char *field, const char *in, qsizetype count)
{
    // in steps a whole record while field steps one width, so a single field is read out of each
    // record.
    for (qsizetype k = 0; k < count; ++k, field += Width, in += DiaryRecord::Length) {
        if (in[0] != ' ') {
            std::memcpy(field, in, Width);
            continue;
        }
        // For a time field "  9:30", spaces is 2: ten bytes are copied from in + 2 and two spaces
        // fill the end. An all-space field copies nothing and stays all spaces.
        int spaces = 1;
        while (spaces < Width && in[spaces] == ' ')
            ++spaces;
        std::memcpy(field, in + spaces, std::size_t(Width - spaces));
        std::memset(field + Width - spaces, ' ', std::size_t(spaces));
    }
}

} // namespace

void DiaryRecord::appendTo(QByteArray &out) const
{
    CodePage::encodeField(Date, DateWidth, out);
    CodePage::encodeField(Time, TimeWidth, out);
    CodePage::encodeField(Subject, SubjectWidth, out);
    out.append(Terminator);
}

QString DiaryRecords::textOf(QByteArrayView field)
{
    qsizetype end = field.size();
    // Only trailing spaces are cut here.
    while (end > 0 && field[end - 1] == ' ')
        --end;
    return CodePage::decode(field.first(end));
}

EntryRow DiaryRecords::row(int row) const
{
    return {text(row, DateColumn), text(row, TimeColumn), text(row, SubjectColumn)};
}

void DiaryRecords::reserve(qsizetype rows)
{
    for (const int column : columns)
        columns_[std::size_t(column)].reserve(rows * widthOf(column));
}

QByteArray DiaryRecords::fieldOf(const QString &text, int column)
{
    QByteArray field;
    CodePage::encodeField(text, widthOf(column), field);
    return field;
}

bool DiaryRecords::fits(const QString &text, int column)
{
    // Length is counted in UTF-16 units. A leading space would be lost when appendRecords() reads
    // the field, and a trailing one by textOf(), so such a text never comes back from a row.
    return text.size() <= widthOf(column) && CodePage::holds(text) && !text.startsWith(u' ') &&
           !text.endsWith(u' ');
}

void DiaryRecords::append(const EntryRow &entry)
{
    for (const int column : columns)
        CodePage::encodeField(entryText(entry, column), widthOf(column),
                              columns_[std::size_t(column)]);
}

void DiaryRecords::appendRow(const DiaryRecords &other, int row)
{
    for (const int column : columns)
        columns_[std::size_t(column)].append(other.field(row, column));
}

void DiaryRecords::appendRecords(QByteArrayView records)
{
    // Integer division drops a trailing partial record: 200 bytes give 2 records, and the last 10
    // bytes are skipped.
    const qsizetype count = records.size() / DiaryRecord::Length;
    for (const int column : columns) {
        const qsizetype width = widthOf(column);
        QByteArray &out = columns_[std::size_t(column)];
        const qsizetype start = out.size();
        out.resize(start + count * width);
        char *field = out.data() + start;
        const char *in = records.data() + offsetOf(column);
        if (column == DateColumn)
            copyFields<DiaryRecord::DateWidth>(field, in, count);
        else if (column == TimeColumn)
            copyFields<DiaryRecord::TimeWidth>(field, in, count);
        else
            copyFields<DiaryRecord::SubjectWidth>(field, in, count);
    }
}

void DiaryRecords::replace(int row, const EntryRow &entry)
{
    for (const int column : columns) {
        const qsizetype width = widthOf(column);
        // The new field is the column's width, so the column keeps its length and every later row
        // its place.
        columns_[std::size_t(column)].replace(row * width, width,
                                              fieldOf(entryText(entry, column), column));
    }
}

void DiaryRecords::remove(int row)
{
    for (const int column : columns) {
        const qsizetype width = widthOf(column);
        columns_[std::size_t(column)].remove(row * width, width);
    }
}

void DiaryRecords::writeRecords(int first, int end, QByteArray &out) const
{
    const qsizetype start = out.size();
    // out grows once by the whole span: first 2 and end 5 add 3 * 95 = 285 bytes.
    out.resize(start + qsizetype(end - first) * DiaryRecord::Length);
    char *record = out.data() + start;
    for (int row = first; row < end; ++row) {
        for (const int column : columns) {
            const QByteArrayView bytes = field(row, column);
            std::memcpy(record + offsetOf(column), bytes.data(), std::size_t(bytes.size()));
        }
        record[DiaryRecord::Length - 1] = '\r';
        record += DiaryRecord::Length;
    }
}
