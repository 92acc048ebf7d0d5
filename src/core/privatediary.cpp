#include "privatediary.h"

#include "sealframe.h"

#include <sodium.h>

namespace PrivateDiary
{

namespace
{

constexpr QByteArrayView textMagic("\0SEALTXT", SealFrame::MagicLength);
constexpr QByteArrayView recordMagic("\0SEALREC", SealFrame::MagicLength);
constexpr quint16 version = 1;

constexpr qsizetype pieceLength = 64 * 1024;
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
    SealFrame::appendNumber(out, quint64(utf8.size()), 4);
    out.append(utf8);
}

QByteArray entryData(const DiaryKey &key, const QString &dateKey, const QString &subject)
{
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
    randombytes_buf(nonce.data(), std::size_t(nonce.size()));
    QByteArray sealed = SealFrame::write(magic, version, nonce);
    const QByteArray bound = sealed + associated;
    const qsizetype at = sealed.size();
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
    if (sealed.size() < tagLength)
        return SealError::Damaged;
    const QByteArray bound = fileBytes.first(sealedHeaderLength).toByteArray() + associated;
    QByteArray opened(sealed.size() - tagLength, Qt::Uninitialized);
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
    return QByteArrayLiteral("body") +
           header.bytes().first(SealFrame::FixedLength + DiaryKey::IdLength);
}

} // namespace

QByteArray sealDiary(const PrivateHeader &header, const DiaryKey &key, QByteArrayView records)
{
    Q_ASSERT(header.diaryId() == key.diaryId());
    const QByteArray bound = bodyData(header);
    const qsizetype pieces = records.size() / pieceLength + 1;
    QByteArray file = header.bytes();
    const qsizetype bodyAt = file.size();
    file.reserve(bodyAt + crypto_secretstream_xchacha20poly1305_HEADERBYTES + records.size() +
                 pieces * crypto_secretstream_xchacha20poly1305_ABYTES);
    file.resize(bodyAt + crypto_secretstream_xchacha20poly1305_HEADERBYTES);
    crypto_secretstream_xchacha20poly1305_state state;
    crypto_secretstream_xchacha20poly1305_init_push(&state, unsignedData(file) + bodyAt,
                                                    key.keyFor(DiaryKey::Use::Body));
    // Even an empty diary has a last piece, so that a body cut before it
    // is found.
    for (qsizetype piece = 0; piece < pieces; ++piece) {
        const QByteArrayView plain = records.sliced(
            piece * pieceLength, std::min(pieceLength, records.size() - piece * pieceLength));
        const bool last = piece == pieces - 1;
        const qsizetype at = file.size();
        file.resize(at + plain.size() + crypto_secretstream_xchacha20poly1305_ABYTES);
        crypto_secretstream_xchacha20poly1305_push(
            &state, unsignedData(file) + at, nullptr, unsignedData(plain), quint64(plain.size()),
            unsignedData(bound), quint64(bound.size()),
            last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL
                 : crypto_secretstream_xchacha20poly1305_TAG_MESSAGE);
    }
    sodium_memzero(&state, sizeof state);
    return file;
}

SealResult<QByteArray> openDiary(QByteArrayView fileBytes, const DiaryKey &key)
{
    const SealResult<PrivateHeader> header = PrivateHeader::read(fileBytes);
    if (!header.ok())
        return header.error();
    if (header->diaryId() != key.diaryId())
        return SealError::Damaged;
    const QByteArray bound = bodyData(*header);
    QByteArrayView body = fileBytes.sliced(header->bytes().size());
    if (body.size() < crypto_secretstream_xchacha20poly1305_HEADERBYTES +
                          crypto_secretstream_xchacha20poly1305_ABYTES)
        return SealError::Damaged;
    crypto_secretstream_xchacha20poly1305_state state;
    if (crypto_secretstream_xchacha20poly1305_init_pull(&state, unsignedData(body),
                                                        key.keyFor(DiaryKey::Use::Body)) != 0)
        return SealError::Damaged;
    body = body.sliced(crypto_secretstream_xchacha20poly1305_HEADERBYTES);
    QByteArray records;
    records.reserve(body.size());
    bool whole = false;
    while (!body.isEmpty() && !whole) {
        const QByteArrayView sealed = body.first(std::min(sealedPieceLength, body.size()));
        body = body.sliced(sealed.size());
        if (sealed.size() < crypto_secretstream_xchacha20poly1305_ABYTES)
            break;
        const qsizetype at = records.size();
        records.resize(at + sealed.size() - crypto_secretstream_xchacha20poly1305_ABYTES);
        unsigned char tag = 0;
        if (crypto_secretstream_xchacha20poly1305_pull(
                &state, unsignedData(records) + at, nullptr, &tag, unsignedData(sealed),
                quint64(sealed.size()), unsignedData(bound), quint64(bound.size())) != 0)
            break;
        whole = tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL;
    }
    sodium_memzero(&state, sizeof state);
    // The last piece must be the one marked last: anything missing after a
    // piece, or added after the last, is damage.
    if (!whole || !body.isEmpty())
        return SealError::Damaged;
    return records;
}

QString textFileName(const DiaryKey &key, const QString &dateKey, const QString &subject)
{
    const QByteArray entry = entryData(key, dateKey, subject);
    QByteArray name(16, Qt::Uninitialized);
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
