#pragma once

#include "diarykey.h"
#include "privateheader.h"
#include "sealing.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The sealing of a private diary's contents under its key: the diary file,
// each entry's text and each record of the recovery journal. Each is
// authenticated with its role, its diary and its place, so that a file cut,
// changed, reordered or swapped for another, even for one of the same diary,
// does not open: it is Damaged. Each sealed file begins with a header of its
// own (see SealFrame), so one of a newer version is told as Newer.
namespace PrivateDiary
{

// The whole private diary file: header, then records, the diary file's
// plain bytes, sealed in pieces of 64 KiB, the last one marked as the last.
QByteArray sealDiary(const PrivateHeader &header, const DiaryKey &key, QByteArrayView records);
// The records of a private diary file whose key is key.
SealResult<QByteArray> openDiary(QByteArrayView fileBytes, const DiaryKey &key);

// The name of the file of the entry with dateKey and subject: a keyed hash,
// so that it tells nothing of either, and always the same for the same entry,
// so that the entry finds its text without an index. 32 hex digits and
// ".sealed".
QString textFileName(const DiaryKey &key, const QString &dateKey, const QString &subject);
// An entry's text file, as it is written.
QByteArray sealText(const DiaryKey &key, const QString &dateKey, const QString &subject,
                    QByteArrayView text);
// An entry's text: Damaged when the file is another entry's.
SealResult<QByteArray> openText(const DiaryKey &key, const QString &dateKey, const QString &subject,
                                QByteArrayView fileBytes);

// A record of the recovery journal, sealed alone, at its place in the journal.
QByteArray sealRecord(const DiaryKey &key, quint64 place, QByteArrayView record);
// The record sealed at place: Damaged when it was sealed at another.
SealResult<QByteArray> openRecord(const DiaryKey &key, quint64 place, QByteArrayView sealed);

} // namespace PrivateDiary
