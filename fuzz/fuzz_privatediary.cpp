// Any bytes as a private diary file, opened with a fixed password: the answer
// is the records or one of the failures, never a crash, and a file is told
// as private exactly when its header is not refused as a plain diary's. The
// same bytes are tried with their header's checksum made whole, so that the
// fields behind it are reached, as the body of a diary made here, and as an
// entry's text, a journal record and a recovery key's code of that diary.
// Only headers with the smallest key limits are unlocked: the fuzzer must
// not spend a second on each input.
#include "core/privatediary.h"
#include "core/privateheader.h"
#include "core/recoverykey.h"
#include "core/sealframe.h"
#include "fuzzrequire.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace
{

const QString password = QStringLiteral("fuzz");

bool isOneOf(SealError error, std::initializer_list<SealError> allowed)
{
    return std::find(allowed.begin(), allowed.end(), error) != allowed.end();
}

void openAsDiary(const QByteArray &file)
{
    const SealResult<PrivateHeader> header = PrivateHeader::read(file);
    FUZZ_REQUIRE(PrivateHeader::isPrivate(file) ==
                 (header.ok() || header.error() != SealError::NotPrivate));
    if (!header.ok()) {
        FUZZ_REQUIRE(
            isOneOf(header.error(), {SealError::NotPrivate, SealError::Damaged, SealError::Newer}));
        return;
    }
    FUZZ_REQUIRE(header->limits().isAcceptable());
    if (header->limits() != KeyLimits::smallest())
        return;
    const SealResult<DiaryKey> key = header->unlock(password);
    if (!key.ok()) {
        FUZZ_REQUIRE(key.error() == SealError::WrongPassword);
        return;
    }
    const SealResult<QByteArray> records = PrivateDiary::openDiary(file, *key);
    FUZZ_REQUIRE(records.ok() || records.error() == SealError::Damaged);
}

// The bytes with the checksum of the header they claim made right.
std::optional<QByteArray> withWholeChecksum(const QByteArray &file)
{
    if (file.size() < SealFrame::FixedLength)
        return std::nullopt;
    const qsizetype length = qsizetype(SealFrame::numberAt(file, SealFrame::MagicLength + 2, 2));
    if (length < SealFrame::headerLength(0) || length > file.size())
        return std::nullopt;
    const QByteArray header = SealFrame::write(
        QByteArrayView(file).first(SealFrame::MagicLength),
        quint16(SealFrame::numberAt(file, SealFrame::MagicLength, 2)),
        QByteArrayView(file).sliced(SealFrame::FixedLength, length - SealFrame::headerLength(0)));
    return header + file.sliced(length);
}

struct Made {
    PrivateHeader::Protection diary;
};

const Made &made()
{
    static const Made once{[] {
        SealResult<PrivateHeader::Protection> made =
            PrivateHeader::protect(password, KeyLimits::smallest());
        FUZZ_REQUIRE(made.ok());
        return std::move(made.value());
    }()};
    return once;
}

// Nothing opens under a key that did not seal it.
void openWithMadeKey(const QByteArray &bytes)
{
    const PrivateHeader::Protection &diary = made().diary;
    const SealResult<QByteArray> body =
        PrivateDiary::openDiary(diary.header.bytes() + bytes, diary.key);
    FUZZ_REQUIRE(!body.ok() && body.error() == SealError::Damaged);
    const std::initializer_list<SealError> failures = {SealError::NotPrivate, SealError::Damaged,
                                                       SealError::Newer};
    const SealResult<QByteArray> text =
        PrivateDiary::openText(diary.key, QStringLiteral("12-6-2026"), QStringLiteral("x"), bytes);
    FUZZ_REQUIRE(!text.ok() && isOneOf(text.error(), failures));
    const SealResult<QByteArray> record = PrivateDiary::openRecord(diary.key, 0, bytes);
    FUZZ_REQUIRE(!record.ok() && isOneOf(record.error(), failures));
}

void readAsRecoveryKey(const QByteArray &bytes)
{
    const QString code = QString::fromUtf8(bytes);
    const SealResult<SecretBytes> key = RecoveryKey::parse(code);
    if (!key.ok()) {
        FUZZ_REQUIRE(key.error() == SealError::NotARecoveryKey);
        return;
    }
    const SealResult<SecretBytes> again = RecoveryKey::parse(RecoveryKey::textOf(*key));
    FUZZ_REQUIRE(again.ok() && again->size() == key->size() &&
                 std::equal(key->data(), key->data() + key->size(), again->data()));
    const SealResult<DiaryKey> unlocked = made().diary.header.unlockWithRecoveryKey(code);
    FUZZ_REQUIRE(!unlocked.ok() && unlocked.error() == SealError::WrongRecoveryKey);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    openAsDiary(bytes);
    if (const std::optional<QByteArray> whole = withWholeChecksum(bytes))
        openAsDiary(*whole);
    openWithMadeKey(bytes);
    readAsRecoveryKey(bytes);
    return 0;
}
