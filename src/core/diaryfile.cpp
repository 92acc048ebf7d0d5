#include "diaryfile.h"

#include "codepage.h"
#include "diary.h"
#include "wholefile.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>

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
    return CodePage::decode(field.sliced(begin, end - begin));
}

// Many entries share a day. Decoding each date once and letting its rows
// share the text keeps a large diary small in memory and quick to scan.
class SharedDates
{
public:
    QString decode(QByteArrayView field)
    {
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

QString writeFailure(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("DiaryFile", "The diary could not be saved as %1.\n\n%2")
        .arg(path, reason);
}

// Appends the records of the rows from first up to end.
void appendRecords(const Diary &diary, int first, int end, QByteArray &out)
{
    DiaryRecord record;
    for (int row = first; row < end; ++row) {
        record.Date = diary.cell(row, Diary::DateColumn);
        record.Time = diary.cell(row, Diary::TimeColumn);
        record.Subject = diary.cell(row, Diary::SubjectColumn);
        record.appendTo(out);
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

namespace DiaryFile
{

QByteArray encode(const Diary &diary)
{
    QByteArray out;
    out.reserve(qsizetype(diary.rowCount()) * DiaryRecord::Length);
    appendRecords(diary, 0, diary.rowCount(), out);
    return out;
}

std::vector<EntryRow> decode(QByteArrayView bytes)
{
    const qsizetype count = bytes.size() / DiaryRecord::Length;
    std::vector<EntryRow> rows;
    rows.reserve(std::size_t(count) + 1);
    SharedDates dates;
    for (qsizetype k = 0; k < count; ++k) {
        const QByteArrayView record = bytes.sliced(k * DiaryRecord::Length, DiaryRecord::Length);
        rows.push_back({dates.decode(record.sliced(0, DiaryRecord::DateWidth)),
                        decodeField(record.sliced(DiaryRecord::DateWidth, DiaryRecord::TimeWidth)),
                        decodeField(record.sliced(DiaryRecord::DateWidth + DiaryRecord::TimeWidth,
                                                  DiaryRecord::SubjectWidth))});
    }
    if (rows.empty() || !rows.back().isBlank())
        rows.emplace_back();
    return rows;
}

DiaryReadResult read(const QString &path)
{
    const WholeFile::Result file = WholeFile::read(path, MaxBytes);
    if (!file.ok()) {
        const QString failure =
            file.opened
                ? QCoreApplication::translate("DiaryFile", "The diary %1 could not be read.\n\n%2")
                : QCoreApplication::translate("DiaryFile",
                                              "The diary %1 could not be opened.\n\n%2");
        return {{}, failure.arg(path, file.error), {}};
    }
    return {decode(file.bytes), {}, FileStamp::of(path, file.bytes)};
}

QString save(Diary &diary, const QString &path)
{
    if (qint64(diary.rowCount()) * DiaryRecord::Length > MaxBytes)
        return writeFailure(path, QCoreApplication::translate("DiaryFile",
                                                              "It holds more than a million "
                                                              "entries, more than this program "
                                                              "can open again."));
    // The records go to the file a hundred kilobytes at a time: a large
    // diary is never held twice in memory, and each piece is still in the
    // processor's cache when it is written.
    const QString reason = WholeFile::write(path, [&diary](QIODevice &file) {
        constexpr int rowsPerPiece = 1024;
        QByteArray piece;
        piece.reserve(rowsPerPiece * DiaryRecord::Length);
        for (int first = 0; first < diary.rowCount(); first += rowsPerPiece) {
            piece.resize(0);
            appendRecords(diary, first, std::min(first + rowsPerPiece, diary.rowCount()), piece);
            if (file.write(piece) != piece.size())
                return false;
        }
        return true;
    });
    if (!reason.isEmpty())
        return writeFailure(path, reason);
    diary.setFileName(path);
    diary.setFileStamp(FileStamp::of(path));
    diary.setModified(false);
    return {};
}

} // namespace DiaryFile
