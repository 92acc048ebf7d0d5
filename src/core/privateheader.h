#pragma once

#include "diarykey.h"
#include "sealing.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The header of a private diary file: which version wrote it, the cost and
// salt of turning the password into a key (Argon2id), the diary's id, and the
// diary's key wrapped twice, by the password's key and by the recovery key.
// Reading a header checks all but the password, so a damaged file or one of a
// newer version is told before anyone is asked for a password, and a header
// that asks for absurd limits is refused before any memory is taken.
//
// Passwords are taken in Unicode's composed form (NFC) and UTF-8, so the same
// password typed on another desktop, which may send letters and their accents
// apart, opens the diary.
class PrivateHeader
{
public:
    // A new diary's version. The first sealed its records as a diary file
    // holds them; the second leaves out the blanks that fill their fields.
    // A diary keeps the version it was protected with: its recovery key is
    // bound to it.
    static constexpr int Version = 2;
    static constexpr int OldestVersion = 1;
    static constexpr qsizetype Length = 232;

    // Whether a file with these first bytes is a private diary, or was one
    // before it was damaged; its header then says which. A plain diary is
    // never taken for one: it never begins with NUL.
    static bool isPrivate(QByteArrayView fileBytes);
    // The header that fileBytes begin with: NotPrivate, Damaged or Newer when
    // there is none this version can unlock.
    static SealResult<PrivateHeader> read(QByteArrayView fileBytes);

    // A new private diary: its key, its header and its recovery key's code.
    struct Protection;
    // Protects a new diary with password, with the cost of limits (kept
    // within KeyLimits::smallest() and largest()). EmptyPassword for none.
    static SealResult<Protection> protect(const QString &password, KeyLimits limits);

    // The diary's key. WrongPassword when password does not open it.
    SealResult<DiaryKey> unlock(const QString &password) const;
    // The diary's key by its recovery key's code. NotARecoveryKey for a code
    // that is mistyped; WrongRecoveryKey for that of another diary.
    SealResult<DiaryKey> unlockWithRecoveryKey(const QString &recoveryKey) const;
    // The header with a new password for the same key: the contents stay as
    // they are sealed, and the recovery key stays valid. Damaged when key is
    // another diary's.
    SealResult<PrivateHeader> withPassword(const QString &password, const DiaryKey &key,
                                           KeyLimits limits) const;

    // The header's bytes, as the file begins with them.
    const QByteArray &bytes() const { return bytes_; }
    int version() const;
    KeyLimits limits() const;
    QByteArray diaryId() const;

private:
    explicit PrivateHeader(QByteArray bytes) : bytes_(std::move(bytes)) {}
    static PrivateHeader make(quint16 version, const QByteArray &diaryId,
                              const QByteArray &recoveryWrap, KeyLimits limits,
                              const QByteArray &salt, const SecretBytes &passwordKey,
                              const DiaryKey &key);

    QByteArray bytes_;
};

struct PrivateHeader::Protection {
    PrivateHeader header;
    DiaryKey key;
    // Shown to the user once; the diary keeps only what it wraps.
    QString recoveryKey;
};
