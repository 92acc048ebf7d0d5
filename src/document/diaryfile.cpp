/*
 * Turns the diary's grid of date, time and subject cells into fixed-length records and back, and
 * reads and writes the diary file whole. encode writes every grid row from row 1 on as one record.
 * decode cuts the bytes into whole records and trims each field's padding. It also shares equal
 * date texts and always ends the rows with a blank one.
 */
#include "diaryfile.h"

#include "main_window/entrygrid.h"
#include "shared/codepage.h"
#include "shared/wholefile.h"

#include <QHash>

namespace
{

// The record's fields are padded with spaces, and only spaces are taken off
// again: any other byte at the edge of a field is part of its text.
QString decodeField(QByteArrayView field)
{
    qsizetype begin = 0;
    qsizetype end = field.size();
    while (begin < end && field[begin] == ' ')
        ++begin;
    while (end > begin && field[end - 1] == ' ')
        --end;
    // Only runs of spaces at either edge are dropped, so a field of spaces alone decodes as empty.
    return CodePage::decode(field.sliced(begin, end - begin));
}

// Many entries share a day. Decoding each date once and letting its rows
// share the text keeps a large diary small in memory and quick to scan.
class SharedDates
{
public:
    QString decode(QByteArrayView field)
    {
        // The keys are views into the bytes being decoded, so a SharedDates must not outlive those
        // bytes; decode keeps it local to one call.
        const auto known = texts_.constFind(field);
        if (known != texts_.cend())
            return *known;
        const QString text = decodeField(field);
        texts_.insert(field, text);
        return text;
    }

private:
    QHash<QByteArrayView, QString> texts_;
};

bool isBlank(const GridRow &row)
{
    // Only the first three cells are looked at.
    return row[0].isEmpty() && row[1].isEmpty() && row[2].isEmpty();
}

QString writeFailure(const QString &path, const QString &reason)
{
    return QStringLiteral("The diary could not be saved as %1.\n\n%2").arg(path, reason);
}

} // namespace

void DiaryRecord::appendTo(QByteArray &out) const
{
    CodePage::encodeField(Date, DateWidth, out);
    CodePage::encodeField(Time, TimeWidth, out);
    CodePage::encodeField(Subject, SubjectWidth, out);
    out.append(Terminator);
}

DiaryRecord DiaryRecord::fromBytes(QByteArrayView bytes)
{
    // The caller must pass exactly one record; the last byte is kept as the terminator without
    // being checked.
    Q_ASSERT(bytes.size() == Length);
    DiaryRecord record;
    record.Date = decodeField(bytes.sliced(0, DateWidth));
    record.Time = decodeField(bytes.sliced(DateWidth, TimeWidth));
    record.Subject = decodeField(bytes.sliced(DateWidth + TimeWidth, SubjectWidth));
    record.Terminator = bytes[Length - 1];
    return record;
}

namespace DiaryFile
{

QByteArray encode(const EntryGrid &grid)
{
    QByteArray out;
    // Row 0 of the grid is never written; each row after it becomes one record.
    out.reserve(qsizetype(grid.rows() - 1) * DiaryRecord::Length);
    DiaryRecord record;
    for (int row = 1; row < grid.rows(); ++row) {
        record.Date = grid.cell(row, 0);
        record.Time = grid.cell(row, 1);
        record.Subject = grid.cell(row, 2);
        record.appendTo(out);
    }
    return out;
}

std::vector<GridRow> decode(QByteArrayView bytes)
{
    // Bytes after the last whole record are ignored.
    const qsizetype count = bytes.size() / DiaryRecord::Length;
    std::vector<GridRow> rows;
    rows.reserve(std::size_t(count) + 1);
    SharedDates dates;
    for (qsizetype k = 0; k < count; ++k) {
        const QByteArrayView record = bytes.sliced(k * DiaryRecord::Length, DiaryRecord::Length);
        rows.push_back({dates.decode(record.sliced(0, DiaryRecord::DateWidth)),
                        decodeField(record.sliced(DiaryRecord::DateWidth, DiaryRecord::TimeWidth)),
                        decodeField(record.sliced(DiaryRecord::DateWidth + DiaryRecord::TimeWidth,
                                                  DiaryRecord::SubjectWidth))});
    }
    // An empty file gives one blank row, and a diary whose last record is already blank gets no
    // second one.
    if (rows.empty() || !isBlank(rows.back()))
        rows.emplace_back();
    return rows;
}

DiaryReadResult read(const QString &path)
{
    const WholeFile::Result file = WholeFile::read(path, MaxBytes);
    if (!file.ok()) {
        // opened tells a file that could not be opened apart from one that opened but could not be
        // read, and that choice picks the message.
        const QString failure = file.opened
                                    ? QStringLiteral("The diary %1 could not be read.\n\n%2")
                                    : QStringLiteral("The diary %1 could not be opened.\n\n%2");
        return {{}, failure.arg(path, file.error)};
    }
    return {decode(file.bytes), {}};
}

QString write(const QString &path, const QByteArray &bytes)
{
    const QString reason = WholeFile::write(path, bytes);
    // An empty reason means the write succeeded, and then an empty string is returned.
    return reason.isEmpty() ? QString() : writeFailure(path, reason);
}

} // namespace DiaryFile
