/*
 * Seals and opens a private diary's files with libsodium's XChaCha20-Poly1305. Texts and records
 * are each one AEAD message with a random nonce after a SealFrame header. The diary body is a
 * secretstream of 64 KiB pieces. DiarySealer seals each piece as soon as it fills, and a Checker
 * thread opens every piece again to confirm the output. DiaryOpener takes the body in chunks of
 * any size and reports damage when the final tag never arrives. Associated data binds everything
 * to the diary id, and texts and records also to their date key and subject, or to their place.
 */
#include "privatediary.h"

#include "handover.h"
#include "sealframe.h"

#include <algorithm>
#include <sodium.h>
#include <thread>

namespace PrivateDiary
{

namespace
{

constexpr QByteArrayView textMagic("\0SEALTXT", SealFrame::MagicLength);
constexpr QByteArrayView recordMagic("\0SEALREC", SealFrame::MagicLength);
constexpr quint16 version = 1;

constexpr qsizetype pieceLength = 64 * 1024;
// Each sealed piece is the plain piece plus secretstream's authentication bytes.
constexpr qsizetype sealedPieceLength = pieceLength + crypto_secretstream_xchacha20poly1305_ABYTES;
constexpr qsizetype nonceLength = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr qsizetype tagLength = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr qsizetype sealedHeaderLength = SealFrame::headerLength(nonceLength);

const unsigned char *unsignedData(QByteArrayView bytes)
{
    return reinterpret_cast<const unsigned char *>(bytes.data());
}

unsigned char *unsignedData(QByteArray &bytes)
{
    return reinterpret_cast<unsigned char *>(bytes.data());
}

// A text's length, then the text: no two pairs of texts read the same.
void appendText(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // The 4-byte length keeps the pairs ("ab", "c") and ("a", "bc") apart: they become 2 ab 1 c
    // and 1 a 2 bc.
    SealFrame::appendNumber(out, quint64(utf8.size()), 4);
    out.append(utf8);
}

QByteArray entryData(const DiaryKey &key, const QString &dateKey, const QString &subject)
{
    // Starting with the diary id gives the same entry in another diary different data.
    QByteArray data = key.diaryId();
    appendText(data, dateKey);
    appendText(data, subject);
    return data;
}

// A file of magic: its header with a random nonce, then bytes sealed with
// the key of use, bound to the header and to associated.
QByteArray sealAlone(QByteArrayView magic, const DiaryKey &key, DiaryKey::Use use,
                     const QByteArray &associated, QByteArrayView bytes)
{
    QByteArray nonce(nonceLength, Qt::Uninitialized);
    // A fresh random nonce for each file, since one key seals many files.
    randombytes_buf(nonce.data(), std::size_t(nonce.size()));
    QByteArray sealed = SealFrame::write(magic, version, nonce);
    // The header is authenticated too, so a changed magic, version or nonce fails to open.
    const QByteArray bound = sealed + associated;
    const qsizetype at = sealed.size();
    // The sealed output is the plain bytes plus tagLength.
    sealed.resize(at + bytes.size() + tagLength);
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        unsignedData(sealed) + at, nullptr, unsignedData(bytes), quint64(bytes.size()),
        unsignedData(bound), quint64(bound.size()), nullptr, unsignedData(nonce), key.keyFor(use));
    return sealed;
}

SealResult<QByteArray> openAlone(QByteArrayView magic, const DiaryKey &key, DiaryKey::Use use,
                                 const QByteArray &associated, QByteArrayView fileBytes)
{
    const SealResult<QByteArrayView> nonce =
        SealFrame::read(fileBytes, magic, version, nonceLength);
    if (!nonce.ok())
        return nonce.error();
    const QByteArrayView sealed = fileBytes.sliced(sealedHeaderLength);
    // Fewer bytes than a tag cannot be a sealed message, and this check also keeps the opened
    // length from going negative.
    if (sealed.size() < tagLength)
        return SealError::Damaged;
    // The same binding as in sealAlone(): the header bytes as read, then the associated data.
    const QByteArray bound = fileBytes.first(sealedHeaderLength).toByteArray() + associated;
    QByteArray opened(sealed.size() - tagLength, Qt::Uninitialized);
    // A wrong key, wrong associated data and altered bytes all end here as Damaged.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            unsignedData(opened), nullptr, nullptr, unsignedData(sealed), quint64(sealed.size()),
            unsignedData(bound), quint64(bound.size()), unsignedData(*nonce), key.keyFor(use)) != 0)
        return SealError::Damaged;
    return opened;
}

// What the body is bound to: the diary and the header's version, not the
// password's part of the header, so that a new password leaves the body as it
// is sealed.
QByteArray bodyData(const PrivateHeader &header)
{
    // Takes the header only up to the fixed part and the diary id.
    return QByteArrayLiteral("body") +
           header.bytes().first(SealFrame::FixedLength + DiaryKey::IdLength);
}

} // namespace

// Wipes the stream state when it is destroyed. The sealer and the opener own it through
// unique_ptr.
struct StreamState {
    crypto_secretstream_xchacha20poly1305_state state;
    ~StreamState() { sodium_memzero(&state, sizeof state); }
};

// Opens each piece sealed again on a thread of its own, while the next piece
// is sealed, and compares it with what it seals.
class DiarySealer::Checker
{
public:
    // init_pull uses the stream header the sealer has just written, so this state follows the push
    // state piece by piece. thread_ is declared last, so the thread starts only after every other
    // member is built.
    Checker(const unsigned char *streamHeader, const DiaryKey &key, const QByteArray &bound)
        : bound_(bound),
          opensAgain_(crypto_secretstream_xchacha20poly1305_init_pull(
                          &state_.state, streamHeader, key.keyFor(DiaryKey::Use::Body)) == 0),
          thread_([this] { run(); })
    {
    }
    ~Checker() { finish(); }
    Checker(const Checker &) = delete;
    Checker &operator=(const Checker &) = delete;

    // Takes the piece: its tag, the length of what it seals, what it seals
    // and the piece. They are handed over a few at a time, since each handing
    // over may have to wake the other thread.
    void check(unsigned char tag, QByteArrayView plain, QByteArrayView sealed)
    {
        // Taking an empty buffer may wait while every buffer is with the checker, which keeps the
        // sealer no more than a few buffers ahead.
        if (!gathered_)
            gathered_ = pieces_.empty();
        // Each entry is a 1-byte tag, an 8-byte length, the plain piece and the sealed piece;
        // run() reads them back in the same order.
        gathered_->append(char(tag));
        SealFrame::appendNumber(*gathered_, quint64(plain.size()), 8);
        gathered_->append(plain);
        gathered_->append(sealed);
        // One full piece adds more than 2 * pieceLength, so a buffer is handed over after its
        // second full piece.
        if (gathered_->size() >= 4 * pieceLength)
            handOver();
    }

    // Whether every piece opened again to what it seals.
    bool finish()
    {
        // Only the first call joins the thread; a later call, such as the destructor's, just
        // returns the result.
        if (thread_.joinable()) {
            handOver();
            // Closing after the last handover lets run() take every buffer, after which next()
            // returns nullptr and the loop ends.
            pieces_.close();
            thread_.join();
        }
        return opensAgain_;
    }

private:
    void handOver()
    {
        if (gathered_)
            pieces_.filled(gathered_);
        gathered_ = nullptr;
    }

    void run()
    {
        QByteArray opened;
        while (QByteArray *pieces = pieces_.next()) {
            // Once a piece fails, the rest are skipped, but every buffer is still given back so
            // the sealer never waits for good.
            for (qsizetype at = 0; opensAgain_ && at < pieces->size();) {
                const auto tag = static_cast<unsigned char>(pieces->at(at));
                const qsizetype length = qsizetype(SealFrame::numberAt(*pieces, at + 1, 8));
                const QByteArrayView plain = QByteArrayView(*pieces).sliced(at + 9, length);
                const QByteArrayView sealed = QByteArrayView(*pieces).sliced(
                    at + 9 + length, length + crypto_secretstream_xchacha20poly1305_ABYTES);
                at += 9 + length + sealed.size();
                opened.resize(length);
                unsigned char openedTag = 0;
                // A piece passes only when it opens, carries the same tag and gives back exactly
                // the plain bytes.
                opensAgain_ = crypto_secretstream_xchacha20poly1305_pull(
                                  &state_.state, unsignedData(opened), nullptr, &openedTag,
                                  unsignedData(sealed), quint64(sealed.size()),
                                  unsignedData(bound_), quint64(bound_.size())) == 0 &&
                              openedTag == tag && QByteArrayView(opened) == plain;
            }
            pieces_.taken(pieces);
        }
    }

    StreamState state_;
    QByteArray bound_;
    Handover pieces_;
    QByteArray *gathered_ = nullptr;
    // Read by the sealer's thread only once this thread has ended.
    bool opensAgain_;
    std::thread thread_;
};

// Version 2 and later headers seal compact records. header_ holds the header followed by the
// stream header, and the first addSealed() writes both out.
DiarySealer::DiarySealer(const PrivateHeader &header, const DiaryKey &key)
    : compact_(header.version() >= 2), bound_(bodyData(header)),
      push_(std::make_unique<StreamState>())
{
    Q_ASSERT(header.diaryId() == key.diaryId());
    header_ = header.bytes();
    const qsizetype bodyAt = header_.size();
    header_.resize(bodyAt + crypto_secretstream_xchacha20poly1305_HEADERBYTES);
    crypto_secretstream_xchacha20poly1305_init_push(&push_->state, unsignedData(header_) + bodyAt,
                                                    key.keyFor(DiaryKey::Use::Body));
    checker_ = std::make_unique<Checker>(unsignedData(header_) + bodyAt, key, bound_);
}

DiarySealer::~DiarySealer() = default;

void DiarySealer::add(QByteArrayView records, QByteArray &out)
{
    if (!compact_)
        return addSealed(records, out);
    // form_ is reused as scratch, and resize(0) keeps its capacity for the next call.
    CompactRecords::appendRecords(records, form_);
    addSealed(form_, out);
    form_.resize(0);
}

void DiarySealer::add(const DiaryRecords &records, int first, int end, QByteArray &out)
{
    if (compact_)
        CompactRecords::append(records, first, end, form_);
    else
        records.writeRecords(first, end, form_);
    addSealed(form_, out);
    form_.resize(0);
}

void DiarySealer::addSealed(QByteArrayView records, QByteArray &out)
{
    // The header is written once, before the first piece, even when there are no records.
    if (!header_.isEmpty()) {
        out.append(header_);
        header_.clear();
    }
    // The last piece is always shorter than a full one, so a full piece is
    // sealed at once: from held_ once it fills, or straight from records.
    if (!held_.isEmpty()) {
        // For example, 60000 bytes held and 10000 given: 5536 fill the piece, which is sealed, and
        // the other 4464 go on below.
        const qsizetype taken = std::min(pieceLength - held_.size(), records.size());
        held_.append(records.first(taken));
        records = records.sliced(taken);
        if (held_.size() < pieceLength)
            return;
        seal(held_, false, out);
        held_.resize(0);
    }
    // Full pieces are sealed straight from records, without copying them into held_.
    while (records.size() >= pieceLength) {
        seal(records.first(pieceLength), false, out);
        records = records.sliced(pieceLength);
    }
    held_.append(records);
}

void DiarySealer::finish(QByteArray &out)
{
    // An empty call writes the header if nothing was added yet.
    addSealed({}, out);
    // Even an empty diary has a last piece, so that a body cut before it is
    // found.
    seal(held_, true, out);
    held_.resize(0);
    // The checker is joined here, so opensAgain_ holds its answer for every piece.
    opensAgain_ = checker_->finish();
}

void DiarySealer::seal(QByteArrayView plain, bool last, QByteArray &out)
{
    const unsigned char tag = last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL
                                   : crypto_secretstream_xchacha20poly1305_TAG_MESSAGE;
    const qsizetype at = out.size();
    // out grows by the plain bytes plus the stream's authentication bytes.
    out.resize(at + plain.size() + crypto_secretstream_xchacha20poly1305_ABYTES);
    crypto_secretstream_xchacha20poly1305_push(&push_->state, unsignedData(out) + at, nullptr,
                                               unsignedData(plain), quint64(plain.size()),
                                               unsignedData(bound_), quint64(bound_.size()), tag);
    // What goes to disk must open again to what it seals.
    checker_->check(tag, plain, QByteArrayView(out).sliced(at));
}

// When the ids differ, damaged_ is set from the start, so add() does nothing and finish() reports
// Damaged.
DiaryOpener::DiaryOpener(const PrivateHeader &header, const DiaryKey &key)
    : key_(key), bound_(bodyData(header)), state_(std::make_unique<StreamState>()),
      damaged_(header.diaryId() != key.diaryId())
{
}

DiaryOpener::~DiaryOpener() = default;

bool DiaryOpener::add(QByteArrayView body, QByteArray &opened)
{
    constexpr qsizetype streamHeaderLength = crypto_secretstream_xchacha20poly1305_HEADERBYTES;
    while (!damaged_ && !body.isEmpty()) {
        // Anything after the piece marked last is damage.
        if (whole_) {
            damaged_ = true;
            break;
        }
        // A piece comes straight from body where it is there whole, or is
        // gathered in held_ across the bytes given.
        const qsizetype wanted = started_ ? sealedPieceLength : streamHeaderLength;
        const bool gathered = !held_.isEmpty() || body.size() < wanted;
        QByteArrayView piece;
        if (gathered) {
            const qsizetype taken = std::min(wanted - held_.size(), body.size());
            held_.append(body.first(taken));
            body = body.sliced(taken);
            // An incomplete piece waits in held_ for the next call.
            if (held_.size() < wanted)
                break;
            piece = held_;
        } else {
            piece = body.first(wanted);
            body = body.sliced(wanted);
        }
        if (started_) {
            // A final-tagged piece sets whole_, so any bytes after it are then taken as damage.
            damaged_ = !pull(piece, opened);
        } else {
            started_ = true;
            damaged_ =
                crypto_secretstream_xchacha20poly1305_init_pull(
                    &state_->state, unsignedData(piece), key_.keyFor(DiaryKey::Use::Body)) != 0;
        }
        if (gathered)
            held_.resize(0);
    }
    return !damaged_;
}

SealResult<bool> DiaryOpener::finish(QByteArray &opened)
{
    // A last piece shorter than a full one is still held.
    if (!damaged_ && started_ && !held_.isEmpty()) {
        // If whole_ is already set, these held bytes came after the final piece.
        damaged_ = whole_ || !pull(held_, opened);
        held_.clear();
    }
    // Without a final tag, the body was cut short.
    if (damaged_ || !whole_)
        return SealError::Damaged;
    return true;
}

bool DiaryOpener::pull(QByteArrayView sealed, QByteArray &opened)
{
    if (sealed.size() < crypto_secretstream_xchacha20poly1305_ABYTES)
        return false;
    const qsizetype at = opened.size();
    opened.resize(at + sealed.size() - crypto_secretstream_xchacha20poly1305_ABYTES);
    unsigned char tag = 0;
    if (crypto_secretstream_xchacha20poly1305_pull(
            &state_->state, unsignedData(opened) + at, nullptr, &tag, unsignedData(sealed),
            quint64(sealed.size()), unsignedData(bound_), quint64(bound_.size())) != 0) {
        // On failure opened goes back to its old size, so no partly opened bytes stay in it.
        opened.resize(at);
        return false;
    }
    whole_ = tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL;
    return true;
}

bool BodyRecords::add(QByteArrayView opened, QByteArray &records)
{
    // The compact form is expanded across calls, so its state carries from one chunk to the next.
    if (compact_)
        return expander_.add(opened, records);
    records.append(opened);
    return true;
}

QByteArray sealDiary(const PrivateHeader &header, const DiaryKey &key, QByteArrayView records)
{
    DiarySealer sealer(header, key);
    QByteArray file;
    // Reserves one set of authentication bytes per piece. 100000 bytes give 100000 / 65536 + 1 = 2
    // pieces: one full and the last.
    file.reserve(header.bytes().size() + crypto_secretstream_xchacha20poly1305_HEADERBYTES +
                 records.size() +
                 (records.size() / pieceLength + 1) * crypto_secretstream_xchacha20poly1305_ABYTES);
    sealer.add(records, file);
    sealer.finish(file);
    return file;
}

SealResult<QByteArray> openDiary(QByteArrayView fileBytes, const DiaryKey &key)
{
    const SealResult<PrivateHeader> header = PrivateHeader::read(fileBytes);
    if (!header.ok())
        return header.error();
    DiaryOpener opener(*header, key);
    BodyRecords body(*header);
    QByteArray opened;
    // The whole body is given at once; finish() reports whatever add() found.
    opener.add(fileBytes.sliced(header->bytes().size()), opened);
    const SealResult<bool> whole = opener.finish(opened);
    if (!whole.ok())
        return whole.error();
    QByteArray records;
    records.reserve(fileBytes.size());
    // A body that opened still fails unless its records form a whole.
    if (!body.add(opened, records) || !body.whole())
        return SealError::Damaged;
    return records;
}

QString textFileName(const DiaryKey &key, const QString &dateKey, const QString &subject)
{
    const QByteArray entry = entryData(key, dateKey, subject);
    QByteArray name(16, Qt::Uninitialized);
    // A 16-byte keyed BLAKE2b hash, written as 32 hex digits, so the name depends on the key, the
    // diary id, the date key and the subject.
    crypto_generichash(unsignedData(name), std::size_t(name.size()), unsignedData(entry),
                       quint64(entry.size()), key.keyFor(DiaryKey::Use::Names), DiaryKey::Length);
    return QString::fromLatin1(name.toHex()) + QStringLiteral(".sealed");
}

QByteArray sealText(const DiaryKey &key, const QString &dateKey, const QString &subject,
                    QByteArrayView text)
{
    return sealAlone(textMagic, key, DiaryKey::Use::Texts, entryData(key, dateKey, subject), text);
}

SealResult<QByteArray> openText(const DiaryKey &key, const QString &dateKey, const QString &subject,
                                QByteArrayView fileBytes)
{
    return openAlone(textMagic, key, DiaryKey::Use::Texts, entryData(key, dateKey, subject),
                     fileBytes);
}

QByteArray sealRecord(const DiaryKey &key, quint64 place, QByteArrayView record)
{
    // Binds the record to the diary and its 8-byte place, so a record moved to another place fails
    // to open.
    QByteArray placed = key.diaryId();
    SealFrame::appendNumber(placed, place, 8);
    return sealAlone(recordMagic, key, DiaryKey::Use::Records, placed, record);
}

SealResult<QByteArray> openRecord(const DiaryKey &key, quint64 place, QByteArrayView sealed)
{
    QByteArray placed = key.diaryId();
    SealFrame::appendNumber(placed, place, 8);
    return openAlone(recordMagic, key, DiaryKey::Use::Records, placed, sealed);
}

} // namespace PrivateDiary
