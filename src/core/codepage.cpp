#include "codepage.h"

#include <algorithm>
#include <array>

namespace CodePage
{
namespace
{

// The bytes 0x80..0x9F; the rest of the code page is Latin-1. The five bytes
// Windows leaves undefined map to the control characters of the same value,
// as Windows itself converts them, so that every byte survives a round trip.
constexpr std::array<char16_t, 32> highControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteFor(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return int(character);
    for (std::size_t i = 0; i < highControlRange.size(); ++i) {
        if (highControlRange[i] == character)
            return int(0x80 + i);
    }
    return -1;
}

char16_t characterFor(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return highControlRange[byte - 0x80];
    return byte;
}

template <typename Sink> void forEachByte(QStringView text, Sink sink)
{
    // A character outside the basic plane is a surrogate pair: one '?'.
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t character = text[i].unicode();
        if (QChar::isHighSurrogate(character) && i + 1 < text.size() &&
            text[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const int byte = QChar::isSurrogate(character) ? -1 : byteFor(character);
        if (!sink(byte < 0 ? '?' : char(byte)))
            return;
    }
}

} // namespace

QByteArray encode(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    forEachByte(text, [&out](char byte) {
        out.append(byte);
        return true;
    });
    return out;
}

void encodeField(QStringView text, int width, QByteArray &out)
{
    // The field is filled in place: a diary file is a hundred thousand of
    // these, and appending byte by byte would check the array's room each time.
    const qsizetype start = out.size();
    out.resize(start + width);
    char *field = out.data() + start;
    int written = 0;
    forEachByte(text, [&](char byte) {
        if (written == width)
            return false;
        field[written++] = byte;
        return true;
    });
    std::fill(field + written, field + width, ' ');
}

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(characterFor(static_cast<unsigned char>(byte)));
    return text;
}

bool holds(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar character) {
        return !character.isSurrogate() && byteFor(character.unicode()) >= 0;
    });
}

QString storable(QStringView text)
{
    return decode(encode(text));
}

} // namespace CodePage
