/*
 * Builds, wraps and unwraps a private diary's key with libsodium. The key memory holds the random
 * contents key first, then one derived key per use, each Length bytes. Both create() and unwrap()
 * fill only the contents key and then go through withContentsKey(), which derives the rest, so
 * keyFor() can index by use. Only the contents key is ever wrapped; the per-use keys are derived
 * again after each unwrap.
 */
#include "diarykey.h"

#include <sodium.h>
#include <utility>

// These tie the header's sizes to libsodium's, so a change on either side stops the build instead
// of altering the wrapped layout.
static_assert(DiaryKey::Length == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
static_assert(DiaryKey::Length == crypto_kdf_KEYBYTES);
static_assert(DiaryKey::WrappedLength == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES +
                                             DiaryKey::Length +
                                             crypto_aead_xchacha20poly1305_ietf_ABYTES);

namespace
{

constexpr int uses = int(DiaryKey::Use::Records);
// Names the derivation; any other program deriving keys from the same
// master with another context gets other keys.
constexpr char derivationContext[crypto_kdf_CONTEXTBYTES + 1] = "DrySeal1";

} // namespace

DiaryKey::DiaryKey(SecretBytes memory, QByteArray diaryId)
    : memory_(std::move(memory)), diaryId_(std::move(diaryId))
{
}

SealResult<DiaryKey> DiaryKey::withContentsKey(SecretBytes memory, QByteArray diaryId)
{
    // Subkey id use goes to offset use * Length, so Body (1) lands at bytes 32 to 63 and Records
    // (4) at 128 to 159, as keyFor() expects. Bytes 0 to 31 stay the contents key they are derived
    // from.
    for (int use = 1; use <= uses; ++use)
        crypto_kdf_derive_from_key(memory.data() + use * Length, Length, quint64(use),
                                   derivationContext, memory.data());
    return DiaryKey(std::move(memory), std::move(diaryId));
}

SealResult<DiaryKey> DiaryKey::create()
{
    if (!Sealing::start())
        return SealError::Unavailable;
    SecretBytes memory((uses + 1) * Length);
    if (memory.isNull())
        return SealError::OutOfMemory;
    crypto_kdf_keygen(memory.data());
    QByteArray diaryId(IdLength, Qt::Uninitialized);
    randombytes_buf(diaryId.data(), std::size_t(diaryId.size()));
    return withContentsKey(std::move(memory), std::move(diaryId));
}

QByteArray DiaryKey::wrap(const SecretBytes &wrappingKey, QByteArrayView associated) const
{
    QByteArray wrapped(WrappedLength, Qt::Uninitialized);
    auto *nonce = reinterpret_cast<unsigned char *>(wrapped.data());
    // A fresh random nonce for each wrap is stored in front, so wrapping the same key twice gives
    // different bytes, and unwrap() reads the nonce back from them.
    randombytes_buf(nonce, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        nonce + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, nullptr, memory_.data(), Length,
        reinterpret_cast<const unsigned char *>(associated.data()), quint64(associated.size()),
        nullptr, nonce, wrappingKey.data());
    return wrapped;
}

SealResult<DiaryKey> DiaryKey::unwrap(QByteArrayView wrapped, const SecretBytes &wrappingKey,
                                      QByteArrayView associated, const QByteArray &diaryId)
{
    if (wrapped.size() != WrappedLength || diaryId.size() != IdLength)
        return SealError::Damaged;
    SecretBytes memory((uses + 1) * Length);
    if (memory.isNull())
        return SealError::OutOfMemory;
    const auto *nonce = reinterpret_cast<const unsigned char *>(wrapped.data());
    const unsigned char *sealed = nonce + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    // A wrong wrapping key, other associated data and altered bytes all fail the tag check alike
    // and are all told as WrongPassword. On success exactly Length bytes land at the start of
    // memory.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            memory.data(), nullptr, nullptr, sealed,
            quint64(WrappedLength - crypto_aead_xchacha20poly1305_ietf_NPUBBYTES),
            reinterpret_cast<const unsigned char *>(associated.data()), quint64(associated.size()),
            nonce, wrappingKey.data()) != 0)
        return SealError::WrongPassword;
    return withContentsKey(std::move(memory), diaryId);
}

const unsigned char *DiaryKey::keyFor(Use use) const
{
    return memory_.data() + int(use) * Length;
}
