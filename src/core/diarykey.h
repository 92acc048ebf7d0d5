#pragma once

#include "sealing.h"
#include "secretbytes.h"

#include <QByteArray>
#include <QByteArrayView>

// The random key of one private diary's contents, and the diary's random id.
// The password does not seal the contents itself: it only wraps this key, so
// a new password rewrites the header alone, and a recovery key wraps it once
// more. The key lives in locked memory, is wiped when the object goes and is
// never copied; it can be moved.
class DiaryKey
{
public:
    static constexpr int Length = 32;
    static constexpr int IdLength = 16;
    // A wrapped key: its random nonce, then the key sealed with its tag.
    static constexpr int WrappedLength = 24 + Length + 16;

    // What the key seals. Each use has a key of its own derived from the
    // diary's, so that nothing sealed for one use opens as another.
    enum class Use { Body = 1, Names, Texts, Records };

    // A new random key, for a new diary with a new random id.
    static SealResult<DiaryKey> create();

    // The key sealed under wrappingKey, with associated data that must be
    // given again to unwrap it.
    QByteArray wrap(const SecretBytes &wrappingKey, QByteArrayView associated) const;
    // The key of the diary with diaryId from wrapped; WrongPassword when
    // wrappingKey or the associated data are not the ones it was wrapped with.
    static SealResult<DiaryKey> unwrap(QByteArrayView wrapped, const SecretBytes &wrappingKey,
                                       QByteArrayView associated, const QByteArray &diaryId);

    const QByteArray &diaryId() const { return diaryId_; }
    // The 32 bytes of the key for use.
    const unsigned char *keyFor(Use use) const;

private:
    DiaryKey(SecretBytes memory, QByteArray diaryId);
    static SealResult<DiaryKey> withContentsKey(SecretBytes memory, QByteArray diaryId);

    // The contents key, then the key of each use.
    SecretBytes memory_;
    QByteArray diaryId_;
};
