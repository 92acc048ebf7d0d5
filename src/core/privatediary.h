#pragma once

#include "compactrecords.h"
#include "diarykey.h"
#include "privateheader.h"
#include "sealing.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

// The sealing of a private diary's contents under its key: the diary file,
// each entry's text and each record of the recovery journal. Each is
// authenticated with its role, its diary and its place, so that a file cut,
// changed, reordered or swapped for another, even for one of the same diary,
// does not open: it is Damaged. Each sealed file begins with a header of its
// own (see SealFrame), so one of a newer version is told as Newer.
namespace PrivateDiary
{

// The whole private diary file: header, then records, whole records of a
// diary file, sealed in pieces of 64 KiB, the last one marked as the last;
// from the header's second version on, in their compact form.
QByteArray sealDiary(const PrivateHeader &header, const DiaryKey &key, QByteArrayView records);
// The records of a private diary file whose key is key, as a diary file holds
// them.
SealResult<QByteArray> openDiary(QByteArrayView fileBytes, const DiaryKey &key);

struct StreamState;

// Seals a diary file as its records come, a piece at a time, so that a large
// diary is never held sealed whole beside its records; each piece is opened
// again and compared with what it seals, on a thread of its own while the
// next piece is sealed.
class DiarySealer
{
public:
    DiarySealer(const PrivateHeader &header, const DiaryKey &key);
    ~DiarySealer();
    DiarySealer(const DiarySealer &) = delete;
    DiarySealer &operator=(const DiarySealer &) = delete;

    // Takes the next whole records and appends to out the file's bytes that
    // are ready: the header first, then each piece of 64 KiB as it fills.
    void add(QByteArrayView records, QByteArray &out);
    // The same for the rows from first up to end of records.
    void add(const DiaryRecords &records, int first, int end, QByteArray &out);
    // Seals what is left as the last piece, and appends it to out.
    void finish(QByteArray &out);
    // Whether every piece sealed opened again to the records it seals; known
    // once finished.
    bool opensAgain() const { return opensAgain_; }

private:
    // Takes the records in the form the header's version seals them.
    void addSealed(QByteArrayView plain, QByteArray &out);
    void seal(QByteArrayView plain, bool last, QByteArray &out);

    bool compact_;
    // The records in the form they are sealed in, on their way.
    QByteArray form_;
    QByteArray bound_;
    // The file's header, until it has been given.
    QByteArray header_;
    // Records of a piece that is not full yet.
    QByteArray held_;
    std::unique_ptr<StreamState> push_;
    class Checker;
    std::unique_ptr<Checker> checker_;
    bool opensAgain_ = false;
};

// Opens the body of a private diary file, the bytes after its header, as
// they are read, a piece at a time, so that a large diary is never held
// sealed whole beside its records. What opens is in the form the header's
// version sealed: BodyRecords turns it into records.
class DiaryOpener
{
public:
    DiaryOpener(const PrivateHeader &header, const DiaryKey &key);
    ~DiaryOpener();
    DiaryOpener(const DiaryOpener &) = delete;
    DiaryOpener &operator=(const DiaryOpener &) = delete;

    // Takes the body's next bytes and appends to opened those that opened.
    // False once the body is known to be damaged.
    bool add(QByteArrayView body, QByteArray &opened);
    // After the last bytes: opens what is left, and says whether the body
    // was whole, the last piece marked last and nothing after it.
    SealResult<bool> finish(QByteArray &opened);

private:
    bool pull(QByteArrayView sealed, QByteArray &opened);

    const DiaryKey &key_;
    QByteArray bound_;
    QByteArray held_;
    std::unique_ptr<StreamState> state_;
    bool started_ = false;
    bool whole_ = false;
    bool damaged_ = false;
};

// Turns the opened body of a private diary file into records as a diary file
// holds them, whatever the pieces it comes in: from the header's second
// version on, the body holds compact records.
class BodyRecords
{
public:
    explicit BodyRecords(const PrivateHeader &header) : compact_(header.version() >= 2) {}

    // Appends to records those that opened completes; false where it cannot
    // be the body of a diary.
    bool add(QByteArrayView opened, QByteArray &records);
    // Whether the records ended whole.
    bool whole() const { return !compact_ || expander_.whole(); }
    // About the bytes of records that a body of bodyBytes holds, to make room
    // for them at once: a compact record takes about a third of its record.
    qint64 recordBytesOf(qint64 bodyBytes) const { return compact_ ? 3 * bodyBytes : bodyBytes; }

private:
    bool compact_;
    CompactRecords::Expander expander_;
};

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
