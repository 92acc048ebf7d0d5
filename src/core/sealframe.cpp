/*
 * Writes and checks the frame around a sealed header: the magic, a two-byte version, a two-byte
 * total length, the caller's fields, and a BLAKE2b checksum of everything before it. All numbers
 * are stored little-endian. read sorts bytes into not private, damaged, newer or acceptable, and
 * returns only the fields; write produces the same layout, so the two must change together.
 */
#include "sealframe.h"

#include <sodium.h>

static_assert(SealFrame::ChecksumLength == crypto_generichash_BYTES);

namespace SealFrame
{

namespace
{

QByteArray checksumOf(QByteArrayView bytes)
{
    QByteArray checksum(ChecksumLength, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char *>(checksum.data()), ChecksumLength,
                       reinterpret_cast<const unsigned char *>(bytes.data()), quint64(bytes.size()),
                       nullptr, 0);
    return checksum;
}

} // namespace

bool resembles(QByteArrayView bytes, QByteArrayView magic)
{
    if (bytes.isEmpty())
        return false;
    if (bytes.front() == '\0')
        return true;
    if (bytes.size() < magic.size())
        return false;
    // A magic with one byte off still resembles, so read reports it as Damaged rather than
    // NotPrivate.
    int differing = 0;
    for (qsizetype i = 0; i < magic.size(); ++i)
        differing += bytes[i] != magic[i] ? 1 : 0;
    return differing <= 1;
}

SealResult<QByteArrayView> read(QByteArrayView bytes, QByteArrayView magic, quint16 version,
                                qsizetype fieldsLength)
{
    // This accepts exactly one version.
    return read(bytes, magic, version, version, fieldsLength);
}

quint16 versionOf(QByteArrayView header)
{
    return quint16(numberAt(header, MagicLength, 2));
}

SealResult<QByteArrayView> read(QByteArrayView bytes, QByteArrayView magic, quint16 oldest,
                                quint16 version, qsizetype fieldsLength)
{
    if (!resembles(bytes, magic))
        return SealError::NotPrivate;
    if (!Sealing::start())
        return SealError::Unavailable;
    if (bytes.size() < FixedLength || !bytes.startsWith(magic))
        return SealError::Damaged;
    const qsizetype length = qsizetype(numberAt(bytes, MagicLength + 2, 2));
    // The stored length must cover at least an empty frame and lie within the given bytes;
    // anything after it is not checked here.
    if (length < headerLength(0) || length > bytes.size())
        return SealError::Damaged;
    const QByteArrayView checked = bytes.first(length - ChecksumLength);
    // The checksum is verified before the version is trusted, so corrupted version bytes read as
    // Damaged rather than Newer.
    if (checksumOf(checked) != bytes.sliced(length - ChecksumLength, ChecksumLength))
        return SealError::Damaged;
    const quint16 written = versionOf(bytes);
    if (written > version)
        return SealError::Newer;
    // The length is matched against the expected fields only after the Newer test, so a newer
    // version with a different header length is still told as Newer.
    if (written < oldest || length != headerLength(fieldsLength))
        return SealError::Damaged;
    return checked.sliced(FixedLength);
}

QByteArray write(QByteArrayView magic, quint16 version, QByteArrayView fields)
{
    QByteArray header;
    header.reserve(headerLength(fields.size()));
    header.append(magic);
    appendNumber(header, version, 2);
    // Only the low two bytes of the total length are stored.
    appendNumber(header, quint64(headerLength(fields.size())), 2);
    header.append(fields);
    header.append(checksumOf(header));
    return header;
}

void appendNumber(QByteArray &out, quint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

quint64 numberAt(QByteArrayView bytes, qsizetype at, int length)
{
    quint64 value = 0;
    // The bytes are read from the highest down, so 0x34 0x12 gives 0x1234; the caller must keep at
    // + length within bytes.
    for (int i = length - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

} // namespace SealFrame
