#include "sealing.h"

#include <QCoreApplication>
#include <sodium.h>

namespace
{

struct SealingTexts {
    Q_DECLARE_TR_FUNCTIONS(PrivateDiary)
};

// The failure's reason behind the file's name, as every file failure is told;
// alone where no file is named.
QString aboutFile(const QString &path, const QString &reason)
{
    return path.isEmpty() ? reason : Failures::ofFile(path, reason).message;
}

} // namespace

QString sealErrorMessage(SealError error, const QString &path)
{
    switch (error) {
    case SealError::WrongPassword:
        return SealingTexts::tr("The password is not right.");
    case SealError::WrongRecoveryKey:
        return aboutFile(path, SealingTexts::tr("This recovery key belongs to another diary."));
    case SealError::NotARecoveryKey:
        return SealingTexts::tr(
            "This is not a recovery key. Check it for a character that is mistyped or missing.");
    case SealError::EmptyPassword:
        return SealingTexts::tr("The password cannot be empty.");
    case SealError::Damaged:
        return aboutFile(path, SealingTexts::tr("The file is damaged and cannot be opened."));
    case SealError::Newer:
        return aboutFile(path, SealingTexts::tr("The file was written by a newer version of the "
                                                "diary. Open it with that version."));
    case SealError::NotPrivate:
        return aboutFile(path, SealingTexts::tr("The file is not protected with a password."));
    case SealError::OutOfMemory:
        return SealingTexts::tr("There is not enough memory to protect or open a private diary.");
    case SealError::Unavailable:
        return SealingTexts::tr(
            "The encryption library could not start, so no private diary can be opened.");
    }
    return {};
}

namespace Sealing
{

bool start()
{
    // sodium_init() is safe to call from several threads and more than once;
    // its answer is kept so that a failure is not tried again at every call.
    static const bool started = sodium_init() >= 0;
    return started;
}

} // namespace Sealing

KeyLimits KeyLimits::forUnlock()
{
    // Three passes over 256 MiB took 0.40 to 0.48 s on a busy two-processor
    // machine; they are also the library's own "moderate" limits.
    return {crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE};
}

KeyLimits KeyLimits::smallest()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

KeyLimits KeyLimits::largest()
{
    return {20, quint64(1) << 30};
}

bool KeyLimits::isAcceptable() const
{
    const KeyLimits low = smallest();
    const KeyLimits high = largest();
    return operations >= low.operations && operations <= high.operations &&
           memoryBytes >= low.memoryBytes && memoryBytes <= high.memoryBytes;
}
