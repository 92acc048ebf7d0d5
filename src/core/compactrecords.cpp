#include "compactrecords.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace CompactRecords
{

namespace
{

constexpr int widths[] = {DiaryRecord::DateWidth, DiaryRecord::TimeWidth,
                          DiaryRecord::SubjectWidth};
// The longest compact record.
constexpr qsizetype longest =
    3 + DiaryRecord::DateWidth + DiaryRecord::TimeWidth + DiaryRecord::SubjectWidth;

// Writes a field of width at to as its length and its bytes up to the last
// that is not a blank, and gives the place after it. The whole width is
// copied, a length known to the compiler, and the next field written over
// what follows the bytes kept.
template <int width> char *putCompact(const char *field, char *to)
{
    // The blanks at the end are passed eight at a time: most of a subject's
    // field is blanks.
    static constexpr quint64 blanks = 0x2020202020202020;
    int used = width;
    for (quint64 word = 0; used >= 8; used -= 8) {
        std::memcpy(&word, field + used - 8, 8);
        if (word != blanks)
            break;
    }
    while (used > 0 && field[used - 1] == ' ')
        --used;
    *to = char(used);
    std::memcpy(to + 1, field, width);
    return to + 1 + used;
}

// Writes the record of the three fields at to, which has room for the
// longest, and gives the place after it.
char *putCompact(const char *date, const char *time, const char *subject, char *to)
{
    to = putCompact<DiaryRecord::DateWidth>(date, to);
    to = putCompact<DiaryRecord::TimeWidth>(time, to);
    return putCompact<DiaryRecord::SubjectWidth>(subject, to);
}

// The length of the compact record that bytes begin with: 0 where they hold
// only part of one, -1 where a field is longer than its width.
qsizetype recordAt(QByteArrayView bytes)
{
    qsizetype at = 0;
    for (const int width : widths) {
        if (at >= bytes.size())
            return 0;
        const int length = static_cast<unsigned char>(bytes[at]);
        if (length > width)
            return -1;
        at += 1 + length;
    }
    return at <= bytes.size() ? at : 0;
}

// The masks that keep the first k bytes of eight, for k from 0 to 8.
struct Masks {
    std::array<quint64, 9> keep;
    quint64 blanks;

    Masks()
    {
        for (int k = 0; k <= 8; ++k) {
            unsigned char bytes[8] = {};
            std::memset(bytes, 0xFF, std::size_t(k));
            std::memcpy(&keep[std::size_t(k)], bytes, 8);
        }
        std::memset(&blanks, ' ', 8);
    }
};

// Eight bytes of a field at offset: those of from before length, blanks after.
void putWord(char *to, const char *from, int length, int offset, const Masks &masks)
{
    quint64 word;
    std::memcpy(&word, from + offset, 8);
    const quint64 keep = masks.keep[std::size_t(std::clamp(length - offset, 0, 8))];
    word = (word & keep) | (masks.blanks & ~keep);
    std::memcpy(to + offset, &word, 8);
}

// Writes a field of width from its length bytes at from, eight bytes at a
// time, the last eight overlapping those before: no call to copy a few bytes.
// Reads width bytes at from, whatever the length.
void putField(char *to, const char *from, int length, int width, const Masks &masks)
{
    int offset = 0;
    for (; offset + 8 <= width; offset += 8)
        putWord(to, from, length, offset, masks);
    if (offset < width)
        putWord(to, from, length, width - 8, masks);
}

// Writes the record that compact begins with, known to be whole, and gives
// the length of its compact form. Where readAhead, compact holds the longest
// record's bytes, so each field may be read at its full width.
qsizetype expand(const char *compact, char *record, bool readAhead)
{
    static const Masks masks;
    const char *at = compact;
    for (const int width : widths) {
        const int length = static_cast<unsigned char>(*at);
        if (readAhead) {
            putField(record, at + 1, length, width, masks);
        } else {
            std::memcpy(record, at + 1, std::size_t(length));
            std::memset(record + length, ' ', std::size_t(width - length));
        }
        record += width;
        at += 1 + length;
    }
    *record = '\r';
    return at - compact;
}

// Makes room for count more records at the end of records, and gives it.
char *roomFor(qsizetype count, QByteArray &records)
{
    const qsizetype at = records.size();
    const qsizetype needed = at + count * DiaryRecord::Length;
    if (needed > records.capacity())
        records.reserve(std::max(needed, 2 * records.capacity()));
    records.resize(needed);
    return records.data() + at;
}

} // namespace

void append(const DiaryRecords &records, int first, int end, QByteArray &out)
{
    const qsizetype start = out.size();
    out.resize(start + qsizetype(end - first) * longest);
    char *at = out.data() + start;
    for (int row = first; row < end; ++row)
        at = putCompact(records.field(row, DiaryRecords::DateColumn).data(),
                        records.field(row, DiaryRecords::TimeColumn).data(),
                        records.field(row, DiaryRecords::SubjectColumn).data(), at);
    out.resize(at - out.constData());
}

void appendRecords(QByteArrayView records, QByteArray &out)
{
    const qsizetype count = records.size() / DiaryRecord::Length;
    const qsizetype start = out.size();
    out.resize(start + count * longest);
    char *at = out.data() + start;
    for (const char *record = records.data(); record < records.data() + count * DiaryRecord::Length;
         record += DiaryRecord::Length)
        at = putCompact(record, record + DiaryRecord::DateWidth,
                        record + DiaryRecord::DateWidth + DiaryRecord::TimeWidth, at);
    out.resize(at - out.constData());
}

bool Expander::add(QByteArrayView compact, QByteArray &records)
{
    // A record begun in the last piece is completed from this one first.
    while (!held_.isEmpty() && !compact.isEmpty() && !damaged_) {
        held_.append(compact.front());
        compact = compact.sliced(1);
        const qsizetype length = recordAt(held_);
        damaged_ = length < 0;
        if (length > 0) {
            expand(held_.constData(), roomFor(1, records), false);
            held_.resize(0);
        }
    }
    if (damaged_ || compact.isEmpty())
        return !damaged_;
    // The records are counted first, so that they grow at most once.
    qsizetype count = 0;
    qsizetype whole = 0;
    for (qsizetype length = 0; (length = recordAt(compact.sliced(whole))) != 0; ++count) {
        if (length < 0) {
            damaged_ = true;
            return false;
        }
        whole += length;
    }
    char *record = roomFor(count, records);
    const char *at = compact.data();
    const char *const end = at + compact.size();
    for (qsizetype i = 0; i < count; ++i, record += DiaryRecord::Length)
        at += expand(at, record, end - at >= longest);
    held_ = compact.sliced(whole).toByteArray();
    return true;
}

} // namespace CompactRecords
