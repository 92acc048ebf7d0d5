#pragma once

#include "sealing.h"

#include <QByteArray>
#include <QByteArrayView>

// The header every sealed file begins with, the same in every version so that
// any later version is still told apart from a damaged file:
//
//   magic     8 bytes, the first one NUL (no plain diary or text begins so)
//   version   2 bytes, little-endian
//   length    2 bytes, little-endian: the header's length, this checksum included
//   fields    as the version has them
//   checksum  32 bytes: BLAKE2b of everything before it, unkeyed
//
// The checksum lets a changed byte of the header be told as damage: without
// it, a changed byte of a wrapped key would read as a wrong password, and a
// changed version as a newer file.
namespace SealFrame
{

constexpr int MagicLength = 8;
constexpr int ChecksumLength = 32;
constexpr int FixedLength = MagicLength + 2 + 2;

constexpr qsizetype headerLength(qsizetype fieldsLength)
{
    return FixedLength + fieldsLength + ChecksumLength;
}

// Whether bytes begin as a file of magic, or as one whose magic lost a byte:
// they begin with NUL, or differ from the magic in one byte at most.
bool resembles(QByteArrayView bytes, QByteArrayView magic);

// The fields of the header that bytes begin with, for the version this
// program writes with fieldsLength bytes of fields, or an earlier one from
// oldest on with as many. NotPrivate when bytes do not resemble a file of
// magic; Newer for a later version whose checksum holds; Damaged for anything
// else that is not whole.
SealResult<QByteArrayView> read(QByteArrayView bytes, QByteArrayView magic, quint16 version,
                                qsizetype fieldsLength);
SealResult<QByteArrayView> read(QByteArrayView bytes, QByteArrayView magic, quint16 oldest,
                                quint16 version, qsizetype fieldsLength);
// The version of the header that bytes, read whole, begin with.
quint16 versionOf(QByteArrayView header);

// The whole header of a file of magic and version with fields.
QByteArray write(QByteArrayView magic, quint16 version, QByteArrayView fields);

// Little-endian numbers of the fields.
void appendNumber(QByteArray &out, quint64 value, int bytes);
quint64 numberAt(QByteArrayView bytes, qsizetype at, int length);

} // namespace SealFrame
