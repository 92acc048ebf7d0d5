#pragma once

#include "main_window/entrytablemodel.h"

#include <QByteArray>
#include <QString>
#include <vector>

class EntryGrid;

// One record of a diary file: the date key, time text and subject of one grid
// row, each in Windows-1252, filled with spaces or cut to its width, and a
// carriage return. A diary file is nothing but these records, one per grid
// data row, the blank last row included; it has no header and no count.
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
    // Any Length bytes make a record; the texts come back without the spaces
    // around them, and the terminator byte is kept as it was found.
    static DiaryRecord fromBytes(QByteArrayView bytes);
};

// What reading a diary file gave: the grid's data rows, or why it failed.
struct DiaryReadResult {
    std::vector<GridRow> rows;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

namespace DiaryFile
{

// The records of data rows 1 to rows() - 1 of the grid, read without moving
// its cursor.
QByteArray encode(const EntryGrid &grid);

// The data rows that the records of a diary file make. A short piece at the
// end is not a record. The rows always end in a blank row, which the grid
// needs as its end, also when the file held no whole record or its last
// record was not blank.
std::vector<GridRow> decode(QByteArrayView bytes);

// A million entries: far more than a diary written by hand holds. A larger
// file is refused before it is read, so that it cannot take all the memory;
// reading one takes a few times its size.
constexpr qint64 MaxBytes = 1000000 * qint64(DiaryRecord::Length);

// Reads a plain file of at most MaxBytes; anything else comes back as an
// error that names the file and says why.
DiaryReadResult read(const QString &path);

// Replaces the file at path with bytes. They go to a temporary file beside it
// first, so the old diary stays whole until the new one is complete. Returns
// an empty string, or a message that says what failed and names the file.
QString write(const QString &path, const QByteArray &bytes);

} // namespace DiaryFile
