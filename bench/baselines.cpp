/*
 * Reads, scans, reads whole and writes the diary file format in plain loops, as baselines for the
 * benchmarks. A file is a run of 95-byte records, each holding three space-padded fields of 12, 12
 * and 70 bytes and a carriage return. Characters go through a one-byte code page, with the high
 * table covering 0x80..0x9F. bareDecode and encodeAndWrite are inverse walks over that layout.
 */
#include "baselines.h"

#include <QFile>
#include <QSaveFile>

namespace Baselines
{

namespace
{

constexpr int widths[3] = {12, 12, 70};
// The three widths add to 94, so the one byte left is the carriage return that encodeAndWrite
// appends to each record.
constexpr int recordLength = 95;

// Windows-1252 for the bytes 0x80..0x9F; the rest is Latin-1.
constexpr char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Trims the spaces at both ends and maps each byte to one QChar; for width 6 and "  ab  ", begin
// becomes 2 and end 4, giving "ab". A field of only spaces gives an empty string.
QString decodeField(const char *field, int width)
{
    int begin = 0;
    int end = width;
    while (begin < end && field[begin] == ' ')
        ++begin;
    while (end > begin && field[end - 1] == ' ')
        --end;
    QString text(end - begin, Qt::Uninitialized);
    QChar *out = text.data();
    for (int i = begin; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(field[i]);
        *out++ = QChar(byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : char16_t(byte));
    }
    return text;
}

// Reverses decodeField's mapping, searching the 32 table entries in turn; any character the code
// page lacks becomes '?'.
char encodeCharacter(QChar character)
{
    const char16_t code = character.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return char(code);
    for (int i = 0; i < 32; ++i) {
        if (high[i] == code)
            return char(0x80 + i);
    }
    return '?';
}

} // namespace

std::vector<Record> bareDecode(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    const QByteArray bytes = file.readAll();
    std::vector<Record> records;
    // Integer division drops a trailing partial record: a file of 200 bytes yields two records, at
    // offsets 0 and 95.
    const qsizetype count = bytes.size() / recordLength;
    records.reserve(std::size_t(count));
    for (qsizetype k = 0; k < count; ++k) {
        const char *record = bytes.constData() + k * recordLength;
        // The fields start at offsets 0, 12 and 24 within the record.
        records.push_back({decodeField(record, widths[0]), decodeField(record + 12, widths[1]),
                           decodeField(record + 24, widths[2])});
    }
    return records;
}

int bareScan(const std::vector<Record> &records, const QString &key)
{
    int matches = 0;
    for (const Record &record : records) {
        // Only the first field takes part, compared exactly.
        if (record[0] == key)
            ++matches;
    }
    return matches;
}

qint64 bareRead(const QStringList &paths)
{
    qint64 total = 0;
    for (const QString &path : paths) {
        QFile file(path);
        // A file that cannot be opened adds nothing and is skipped without error.
        if (file.open(QIODevice::ReadOnly))
            total += file.readAll().size();
    }
    return total;
}

void encodeAndWrite(const std::vector<Record> &records, const QString &path)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(records.size()) * recordLength);
    for (const Record &record : records) {
        for (int field = 0; field < 3; ++field) {
            const QString &text = record[std::size_t(field)];
            // Text longer than its field is cut at the width; shorter text is padded with spaces
            // below.
            const qsizetype used = qMin(text.size(), qsizetype(widths[field]));
            for (qsizetype i = 0; i < used; ++i)
                bytes.append(encodeCharacter(text[i]));
            bytes.append(widths[field] - used, ' ');
        }
        bytes.append('\r');
    }
    QSaveFile file(path);
    // A failed open, short write or failed commit ends the program.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace Baselines
