/*
 * Turns a 32-byte random recovery key into a grouped base-32 code ending in a 3-byte check, parses
 * such a code back, and derives from the key the key that wraps a diary's key. textOf appends the
 * check from checkOf and spells the 35 bytes five bits at a time. parse undoes this, skipping
 * blanks and dashes, and accepts the result only when its check matches.
 */
#include "recoverykey.h"

#include <sodium.h>

// The recovery key serves directly as the key derivation's master key, so the two sizes must
// agree.
static_assert(RecoveryKey::Length == crypto_kdf_KEYBYTES);

namespace RecoveryKey
{

namespace
{

// The key and its check are 35 bytes, 280 bits: 56 characters of five bits.
constexpr int CheckLength = 3;
constexpr int CodedLength = Length + CheckLength;
constexpr int Characters = CodedLength * 8 / 5;
constexpr int GroupLength = 4;
static_assert(CodedLength * 8 % 5 == 0);

// Crockford's alphabet: no I, L, O or U, which are read as 1, 1, 0 or not at all.
constexpr char alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// The value of one character of a code, -1 for none, -2 for a character
// that is passed over.
int valueOf(QChar character)
{
    // -2 lets parse skip grouping dashes and spacing. A character outside the alphabet and its
    // look-alikes, such as U, ends up at -1.
    if (character.isSpace() || character.category() == QChar::Punctuation_Dash)
        return -2;
    const char16_t upper = character.toUpper().unicode();
    switch (upper) {
    case u'O':
        return 0;
    case u'I':
    case u'L':
        return 1;
    default:
        break;
    }
    for (int value = 0; value < 32; ++value) {
        if (upper == char16_t(alphabet[value]))
            return value;
    }
    return -1;
}

// Unkeyed BLAKE2b over a fixed context and the key, cut to its first three bytes.
void checkOf(const unsigned char *key, unsigned char *check)
{
    static constexpr char context[] = "diary recovery key check";
    unsigned char digest[crypto_generichash_BYTES_MIN];
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, sizeof digest);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char *>(context),
                              sizeof context - 1);
    crypto_generichash_update(&state, key, Length);
    crypto_generichash_final(&state, digest, sizeof digest);
    for (int i = 0; i < CheckLength; ++i)
        check[i] = digest[i];
}

} // namespace

SealResult<SecretBytes> create()
{
    SecretBytes key(Length);
    if (key.isNull())
        return Sealing::start() ? SealError::OutOfMemory : SealError::Unavailable;
    randombytes_buf(key.data(), Length);
    return key;
}

QString textOf(const SecretBytes &key)
{
    SecretBytes coded(CodedLength);
    if (coded.isNull() || key.size() != Length)
        return {};
    std::copy(key.data(), key.data() + Length, coded.data());
    checkOf(key.data(), coded.data() + Length);
    QString text;
    text.reserve(Characters + Characters / GroupLength);
    for (int index = 0; index < Characters; ++index) {
        if (index > 0 && index % GroupLength == 0)
            text.append(u'-');
        // For index 1, bit is 5: pair holds bytes 0 and 1, and a shift of 11 - 5 = 6 leaves bits 5
        // to 9 of byte 0 in the low five. For index 55, bit is 275 in byte 34, and the absent next
        // byte counts as 0.
        const int bit = index * 5;
        // The five bits from bit on, the first byte's highest bit first.
        const unsigned pair = unsigned(coded.data()[bit / 8]) << 8 |
                              (bit / 8 + 1 < CodedLength ? coded.data()[bit / 8 + 1] : 0U);
        text.append(QLatin1Char(alphabet[(pair >> (11 - bit % 8)) & 0x1F]));
    }
    return text;
}

SealResult<SecretBytes> parse(const QString &text)
{
    SecretBytes coded(CodedLength);
    if (coded.isNull())
        return Sealing::start() ? SealError::OutOfMemory : SealError::Unavailable;
    // Bits are ORed in, so the buffer must start as zeros.
    sodium_memzero(coded.data(), CodedLength);
    int index = 0;
    for (const QChar character : text) {
        const int value = valueOf(character);
        if (value == -2)
            continue;
        // A 57th character is refused at once rather than written past the buffer.
        if (value < 0 || index == Characters)
            return SealError::NotARecoveryKey;
        const int bit = index * 5;
        // This mirrors textOf: the five bits land at index * 5, split across this byte and the
        // next when bit % 8 exceeds 3.
        const unsigned shifted = unsigned(value) << (11 - bit % 8);
        coded.data()[bit / 8] |= (shifted >> 8) & 0xFF;
        if (bit / 8 + 1 < CodedLength)
            coded.data()[bit / 8 + 1] |= shifted & 0xFF;
        ++index;
    }
    if (index != Characters)
        return SealError::NotARecoveryKey;
    unsigned char check[CheckLength];
    checkOf(coded.data(), check);
    // sodium_memcmp compares in constant time.
    if (sodium_memcmp(check, coded.data() + Length, CheckLength) != 0)
        return SealError::NotARecoveryKey;
    coded.truncate(Length);
    return coded;
}

SealResult<SecretBytes> wrappingKey(const SecretBytes &key)
{
    SecretBytes wrapping(crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
    if (wrapping.isNull())
        return Sealing::start() ? SealError::OutOfMemory : SealError::Unavailable;
    static constexpr char context[crypto_kdf_CONTEXTBYTES + 1] = "DryRecov";
    // Subkey id 1 under this context; another id or context would derive a key that opens no
    // existing diary.
    crypto_kdf_derive_from_key(wrapping.data(), wrapping.size(), 1, context, key.data());
    return wrapping;
}

} // namespace RecoveryKey
