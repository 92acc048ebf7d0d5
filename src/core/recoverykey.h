#pragma once

#include "sealing.h"
#include "secretbytes.h"

#include <QString>

// The recovery key of a private diary: 256 random bits that wrap the diary's
// key a second time, for the day its password is forgotten. It is shown once,
// as a code to print or copy: 56 characters of Crockford's base 32 in groups of
// four ("7K3M-..."), the last five of them a check. Reading it back forgives
// what a person does with such a code: letter case, blanks, dashes, and O for
// 0, I or L for 1; a mistyped character fails the check, so it is told as not a
// recovery key rather than as a wrong one.
namespace RecoveryKey
{

constexpr int Length = 32;

// A new random key.
SealResult<SecretBytes> create();
// The code of key, as the user is shown it.
QString textOf(const SecretBytes &key);
// The key a code stands for; NotARecoveryKey when it is none.
SealResult<SecretBytes> parse(const QString &text);
// The key that wraps the diary's key: derived from the recovery key by the
// library's key derivation (it is random already, so needs no slow hash).
SealResult<SecretBytes> wrappingKey(const SecretBytes &key);

} // namespace RecoveryKey
