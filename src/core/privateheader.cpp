/*
 * Builds, reads and opens the header of a private diary file: a SealFrame holding the diary's id,
 * the diary key wrapped by the recovery key, the Argon2id cost and salt, and the diary key wrapped
 * by the password's key. protect makes all of these fresh. read accepts a header only after the
 * frame's checks and a check of its stored cost. unlock and unlockWithRecoveryKey rebuild, from
 * the header's own bytes, the data each wrap was bound to, and unwrap with it. withPassword keeps
 * the id, the version and the recovery wrap, and replaces only the cost, the salt and the password
 * wrap.
 */
#include "privateheader.h"

#include "recoverykey.h"
#include "sealframe.h"

#include <QStringEncoder>
#include <algorithm>
#include <sodium.h>

// The salt field is laid out at 16 bytes below; another salt size would shift every later field.
static_assert(crypto_pwhash_SALTBYTES == 16);

namespace
{

// The length is given explicitly because the magic begins with a NUL, which a plain C string would
// stop at.
constexpr QByteArrayView magic("\0SEALDRY", SealFrame::MagicLength);

// Where each field lies in the header.
constexpr qsizetype idAt = SealFrame::FixedLength;
constexpr qsizetype recoveryWrapAt = idAt + DiaryKey::IdLength;
constexpr qsizetype operationsAt = recoveryWrapAt + DiaryKey::WrappedLength;
// The operations take 4 bytes and the memory size 8; make writes and limits() reads the same
// widths, so all three must change together.
constexpr qsizetype memoryAt = operationsAt + 4;
constexpr qsizetype saltAt = memoryAt + 8;
constexpr qsizetype passwordWrapAt = saltAt + crypto_pwhash_SALTBYTES;
constexpr qsizetype fieldsEnd = passwordWrapAt + DiaryKey::WrappedLength;
// The fields must end exactly where the checksum of a Length-byte header begins, so changing any
// field width fails to compile rather than silently shifting the format.
static_assert(SealFrame::headerLength(fieldsEnd - SealFrame::FixedLength) == PrivateHeader::Length);

// This is the same prefix the frame writes, the version as two little-endian bytes, so each wrap
// is bound to the version it was made for.
QByteArray magicAndVersion(quint16 version)
{
    QByteArray bytes = magic.toByteArray();
    SealFrame::appendNumber(bytes, version, 2);
    return bytes;
}

// What a wrapped key is bound to: the key wrapped by the recovery key to the
// diary alone, since a new password leaves it as it is; the key wrapped by
// the password to the diary and to the cost and salt of the password's key.
QByteArray recoveryWrapData(quint16 version, QByteArrayView diaryId)
{
    return QByteArrayLiteral("recovery") + magicAndVersion(version) + diaryId.toByteArray();
}

// unlock rebuilds limitsAndSalt from the header bytes between operationsAt and passwordWrapAt,
// which make fills with exactly these bytes, so that order must hold on both sides.
QByteArray passwordWrapData(quint16 version, QByteArrayView diaryId, QByteArrayView limitsAndSalt)
{
    return QByteArrayLiteral("password") + magicAndVersion(version) + diaryId.toByteArray() +
           limitsAndSalt.toByteArray();
}

// Each limit is clamped on its own: an operations count below the smallest is raised to it, while
// a memory size within range is kept.
KeyLimits bounded(KeyLimits limits)
{
    const KeyLimits low = KeyLimits::smallest();
    const KeyLimits high = KeyLimits::largest();
    return {std::clamp(limits.operations, low.operations, high.operations),
            std::clamp(limits.memoryBytes, low.memoryBytes, high.memoryBytes)};
}

// The password's UTF-8 in locked memory, in Unicode's composed form.
SealResult<SecretBytes> passwordBytes(const QString &password)
{
    QString composed = password.normalized(QString::NormalizationForm_C);
    // A copy made by the normalisation is wiped; the caller's own is its own.
    const bool copied = composed.constData() != password.constData();
    // This lambda runs on every return after the empty check, so a normalised copy does not stay
    // in freed memory.
    const auto wipeCopy = [&] {
        if (copied && !composed.isEmpty())
            sodium_memzero(composed.data(), std::size_t(composed.size()) * sizeof(QChar));
    };
    if (composed.isEmpty())
        return SealError::EmptyPassword;
    QStringEncoder utf8(QStringEncoder::Utf8);
    // requiredSpace is an upper bound, so the buffer is cut to what appendToBuffer wrote; a
    // composed é, for instance, takes 2 bytes, which may be fewer than were reserved.
    SecretBytes bytes(utf8.requiredSpace(composed.size()));
    if (bytes.isNull()) {
        wipeCopy();
        return SealError::OutOfMemory;
    }
    const char *end = utf8.appendToBuffer(reinterpret_cast<char *>(bytes.data()), composed);
    bytes.truncate(end - reinterpret_cast<const char *>(bytes.data()));
    wipeCopy();
    return bytes;
}

SealResult<SecretBytes> passwordKey(const QString &password, QByteArrayView salt, KeyLimits limits)
{
    // Out-of-range limits are told as Damaged, since in unlock they come from the file. This runs
    // before any memory is taken for the hash.
    if (!limits.isAcceptable())
        return SealError::Damaged;
    SealResult<SecretBytes> secret = passwordBytes(password);
    if (!secret.ok())
        return secret.error();
    SecretBytes key(DiaryKey::Length);
    if (key.isNull())
        return SealError::OutOfMemory;
    // Any failure of the hash is reported as OutOfMemory. The salt must be 16 bytes, as every
    // caller gives it.
    if (crypto_pwhash(key.data(), quint64(key.size()),
                      reinterpret_cast<const char *>(secret->data()), quint64(secret->size()),
                      reinterpret_cast<const unsigned char *>(salt.data()), limits.operations,
                      std::size_t(limits.memoryBytes), crypto_pwhash_ALG_ARGON2ID13) != 0)
        return SealError::OutOfMemory;
    return key;
}

QByteArray randomBytes(qsizetype length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    randombytes_buf(bytes.data(), std::size_t(length));
    return bytes;
}

} // namespace

bool PrivateHeader::isPrivate(QByteArrayView fileBytes)
{
    return SealFrame::resembles(fileBytes, magic);
}

SealResult<PrivateHeader> PrivateHeader::read(QByteArrayView fileBytes)
{
    // Only after the frame has checked the magic, the checksum, the version range and a length of
    // exactly Length is the header copied. first(Length) therefore stays inside fileBytes, and the
    // diary's contents after it are left out.
    const SealResult<QByteArrayView> fields = SealFrame::read(
        fileBytes, magic, OldestVersion, Version, fieldsEnd - SealFrame::FixedLength);
    if (!fields.ok())
        return fields.error();
    PrivateHeader header(fileBytes.first(Length).toByteArray());
    if (!header.limits().isAcceptable())
        return SealError::Damaged;
    return header;
}

KeyLimits PrivateHeader::limits() const
{
    // These are read back little-endian at the widths make wrote.
    return {SealFrame::numberAt(bytes_, operationsAt, 4), SealFrame::numberAt(bytes_, memoryAt, 8)};
}

int PrivateHeader::version() const
{
    return SealFrame::versionOf(bytes_);
}

QByteArray PrivateHeader::diaryId() const
{
    return bytes_.sliced(idAt, DiaryKey::IdLength);
}

PrivateHeader PrivateHeader::make(quint16 version, const QByteArray &diaryId,
                                  const QByteArray &recoveryWrap, KeyLimits limits,
                                  const QByteArray &salt, const SecretBytes &passwordKey,
                                  const DiaryKey &key)
{
    // One array serves both the header and the data the password wrap is bound to, so the two
    // cannot disagree.
    QByteArray limitsAndSalt;
    SealFrame::appendNumber(limitsAndSalt, limits.operations, 4);
    SealFrame::appendNumber(limitsAndSalt, limits.memoryBytes, 8);
    limitsAndSalt.append(salt);
    // The fields are joined in offset order; the frame then adds the magic, version, length and
    // checksum around them.
    const QByteArray fields =
        diaryId + recoveryWrap + limitsAndSalt +
        key.wrap(passwordKey, passwordWrapData(version, diaryId, limitsAndSalt));
    return PrivateHeader(SealFrame::write(magic, version, fields));
}

SealResult<PrivateHeader::Protection> PrivateHeader::protect(const QString &password,
                                                             KeyLimits limits)
{
    // The library is started first because the salt and keys below use its random source.
    if (!Sealing::start())
        return SealError::Unavailable;
    limits = bounded(limits);
    const QByteArray salt = randomBytes(crypto_pwhash_SALTBYTES);
    // The password is hashed before any key is made, so an empty password fails with EmptyPassword
    // before any key exists.
    SealResult<SecretBytes> passwordKey = ::passwordKey(password, salt, limits);
    if (!passwordKey.ok())
        return passwordKey.error();
    SealResult<DiaryKey> key = DiaryKey::create();
    if (!key.ok())
        return key.error();
    const SealResult<SecretBytes> recoveryKey = RecoveryKey::create();
    if (!recoveryKey.ok())
        return recoveryKey.error();
    const SealResult<SecretBytes> recoveryWrapping = RecoveryKey::wrappingKey(*recoveryKey);
    if (!recoveryWrapping.ok())
        return recoveryWrapping.error();
    // This wrap is bound only to Version and the id, which lets withPassword reuse its bytes
    // unchanged.
    const QByteArray recoveryWrap =
        key->wrap(*recoveryWrapping, recoveryWrapData(Version, key->diaryId()));
    PrivateHeader header =
        make(Version, key->diaryId(), recoveryWrap, limits, salt, *passwordKey, *key);
    return Protection{std::move(header), std::move(key.value()), RecoveryKey::textOf(*recoveryKey)};
}

SealResult<DiaryKey> PrivateHeader::unlock(const QString &password) const
{
    // Both the salt and the cost come from this header, so the right password reproduces the key
    // make used.
    const SealResult<SecretBytes> passwordKey = ::passwordKey(
        password, QByteArrayView(bytes_).sliced(saltAt, crypto_pwhash_SALTBYTES), limits());
    if (!passwordKey.ok())
        return passwordKey.error();
    // The bound data is rebuilt from this header's version, its id and its own limit and salt
    // bytes.
    return DiaryKey::unwrap(QByteArrayView(bytes_).sliced(passwordWrapAt, DiaryKey::WrappedLength),
                            *passwordKey,
                            passwordWrapData(quint16(version()), diaryId(),
                                             QByteArrayView(bytes_).sliced(
                                                 operationsAt, passwordWrapAt - operationsAt)),
                            diaryId());
}

SealResult<DiaryKey> PrivateHeader::unlockWithRecoveryKey(const QString &recoveryKey) const
{
    // A mistyped code fails here with NotARecoveryKey, before any unwrap is tried.
    const SealResult<SecretBytes> key = RecoveryKey::parse(recoveryKey);
    if (!key.ok())
        return key.error();
    const SealResult<SecretBytes> wrapping = RecoveryKey::wrappingKey(*key);
    if (!wrapping.ok())
        return wrapping.error();
    SealResult<DiaryKey> unwrapped =
        DiaryKey::unwrap(QByteArrayView(bytes_).sliced(recoveryWrapAt, DiaryKey::WrappedLength),
                         *wrapping, recoveryWrapData(quint16(version()), diaryId()), diaryId());
    // Unwrapping reports a key that does not fit as WrongPassword; here that means the code of
    // another diary.
    if (!unwrapped.ok() && unwrapped.error() == SealError::WrongPassword)
        return SealError::WrongRecoveryKey;
    return unwrapped;
}

SealResult<PrivateHeader> PrivateHeader::withPassword(const QString &password, const DiaryKey &key,
                                                      KeyLimits limits) const
{
    if (key.diaryId() != diaryId())
        return SealError::Damaged;
    limits = bounded(limits);
    // The cost and salt are fresh, but the version and the recovery wrap bytes are carried over,
    // so the recovery key still opens the new header.
    const QByteArray salt = randomBytes(crypto_pwhash_SALTBYTES);
    const SealResult<SecretBytes> passwordKey = ::passwordKey(password, salt, limits);
    if (!passwordKey.ok())
        return passwordKey.error();
    return make(quint16(version()), diaryId(),
                bytes_.sliced(recoveryWrapAt, DiaryKey::WrappedLength), limits, salt, *passwordKey,
                key);
}
