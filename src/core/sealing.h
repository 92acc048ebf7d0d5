#pragma once

#include "result.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>

// Why a private diary, or one of its sealed files, could not be opened or
// made. Each has its own answer for the user: a damaged file is never told as
// a wrong password, and a file of a newer version is neither.
enum class SealError : quint8 {
    // The header is whole, and the password does not open it.
    WrongPassword,
    // A recovery key as the diary writes them, but not this diary's.
    WrongRecoveryKey,
    // The text is no recovery key at all: a character mistyped or missing.
    NotARecoveryKey,
    EmptyPassword,
    // The file is cut, changed, swapped for another or belongs elsewhere.
    Damaged,
    // Written by a newer version of the diary, in a form this one cannot read.
    Newer,
    // Not a sealed file: a plain diary or text.
    NotPrivate,
    // Not enough memory for the password's key or for the key's locked memory.
    OutOfMemory,
    // The cryptography library could not start.
    Unavailable,
};

// The sentence the user reads for error, about the file at path.
QString sealErrorMessage(SealError error, const QString &path);

// What sealing or opening gives back: its value, or the kind of failure.
// The failure's sentence names a file, which the caller knows and the
// sealing does not.
template <typename T> class [[nodiscard]] SealResult
{
public:
    SealResult(T value) : value_(std::move(value)) {}
    SealResult(SealError error) : error_(error) {}

    bool ok() const { return value_.has_value(); }
    // Why it failed; meaningful only when it did.
    SealError error() const { return error_; }
    // The failure told about the file at path, as the program's other
    // failures are.
    Failure failure(const QString &path = QString()) const
    {
        return {sealErrorMessage(error_, path)};
    }

    const T &value() const { return *value_; }
    T &value() { return *value_; }
    const T &operator*() const { return *value_; }
    T &operator*() { return *value_; }
    const T *operator->() const { return &*value_; }
    T *operator->() { return &*value_; }

private:
    std::optional<T> value_;
    SealError error_ = SealError::Damaged;
};

namespace Sealing
{

// Starts the cryptography library, once for the process; false when it
// cannot start. Every way into the sealing calls it first.
bool start();

} // namespace Sealing

// The cost of turning a password into a key with Argon2id: passes over the
// memory, and the memory in bytes. Stored in each private diary's header, so a
// diary made on a slow machine still opens on a fast one and the other way.
struct KeyLimits {
    quint64 operations = 0;
    quint64 memoryBytes = 0;

    // About half a second on a two-processor machine of today.
    static KeyLimits forUnlock();
    // The cheapest the library allows: for tests and fuzzing only.
    static KeyLimits smallest();
    // The most a header may ask for. A header that asks for more is refused
    // before any memory is taken: a damaged or hostile file must not make the
    // program reserve gigabytes or work for minutes.
    static KeyLimits largest();

    bool isAcceptable() const;
    bool operator==(const KeyLimits &other) const
    {
        return operations == other.operations && memoryBytes == other.memoryBytes;
    }
    bool operator!=(const KeyLimits &other) const { return !(*this == other); }
};
