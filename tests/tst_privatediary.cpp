/*
 * Tests how a private diary is sealed and opened, and that each way of failing comes back as its
 * own SealError kind. initTestCase builds one protected diary and one small sealed file,
 * `smallFile`, which most tests share and then cut, change or re-frame. openingFails follows the
 * program's order of header, then key by password, then body, and nameOf turns its result into
 * text so a failed comparison shows which kind came. Other tests drive the streaming sealer and
 * opener, per-entry texts and records, recovery-key parsing, the older first-version form and the
 * file readers. keysKeepTheProcessFromDumpingCore empties `diary`, and QTest runs private slots in
 * the order they are declared, so that slot has to stay last.
 */
#include "core/diaryfile.h"
#include "core/filestamp.h"
#include "core/privatediary.h"
#include "core/privatediaryfile.h"
#include "core/privateheader.h"
#include "core/recoverykey.h"
#include "core/sealframe.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

// Lets SealError be a column type, so the data functions can add it and QFETCH can read it back.
Q_DECLARE_METATYPE(SealError)

// The sealing of a private diary: what opens, and how each way of not opening
// is told apart. Every key is derived at the library's smallest limits.
class tst_PrivateDiary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void diaryBodyRoundTrips_data();
    void diaryBodyRoundTrips();
    void diaryGivenInAnyPiecesOpens_data();
    void diaryGivenInAnyPiecesOpens();
    void eachFailureHasItsOwnKind_data();
    void eachFailureHasItsOwnKind();
    void everyCutIsDamaged();
    void bodyCutBetweenPiecesIsDamaged_data();
    void bodyCutBetweenPiecesIsDamaged();
    void everyChangedByteIsDamaged_data();
    void everyChangedByteIsDamaged();
    void absurdLimitsAreRefusedUnread_data();
    void absurdLimitsAreRefusedUnread();
    void bodiesDoNotMoveBetweenDiaries();
    void plainReaderRefusesPrivateDiary();
    void fileOpensWholeOrIsDamaged_data();
    void fileOpensWholeOrIsDamaged();
    void textOpensOnlyForItsEntry_data();
    void textOpensOnlyForItsEntry();
    void textNameTellsNothing();
    void recordOpensOnlyAtItsPlace();
    void passwordsOfAnyScript_data();
    void passwordsOfAnyScript();
    void emptyPasswordIsRefused();
    void newPasswordKeepsKeyAndRecoveryKey();
    void firstVersionOpensAndKeepsItsForm();
    void recoveryKeyForgivesHowItIsTyped_data();
    void recoveryKeyForgivesHowItIsTyped();
    void mistypedRecoveryKeyIsNoRecoveryKey_data();
    void mistypedRecoveryKeyIsNoRecoveryKey();
    void keysKeepTheProcessFromDumpingCore();

private:
    // The eight magic bytes that start a private diary's frame; the tests that write frames by
    // hand use them so that the result looks like a diary.
    static constexpr QByteArrayView diaryMagic{"\0SEALDRY", 8};
    // The password that the shared diary is protected with; tests that expect a wrong password
    // change only the case of its first letter.
    const QString password = QStringLiteral("correct horse");
    // Optional so that initTestCase can emplace it once and the core-dump test can reset it, which
    // destroys its key.
    std::optional<PrivateHeader::Protection> diary;
    // One plain record sealed under the shared header and key; other tests cut it, flip its bytes
    // or put a new header in front of it.
    QByteArray smallFile;
};

namespace
{

// Opens a private diary file the way the program does: its header, the key
// by password, then the records. The failure's kind, or none.
std::optional<SealError> openingFails(const QByteArray &file, const QString &password)
{
    // Each step returns at its first failure, so a header that fails to read is never unlocked,
    // and a wrong password never reaches the body.
    const SealResult<PrivateHeader> header = PrivateHeader::read(file);
    if (!header.ok())
        return header.error();
    const SealResult<DiaryKey> key = header->unlock(password);
    if (!key.ok())
        return key.error();
    // openDiary is given the whole file, header included, not just the bytes after the header.
    const SealResult<QByteArray> records = PrivateDiary::openDiary(file, *key);
    if (!records.ok())
        return records.error();
    return std::nullopt;
}

// Names are compared instead of enum values so that a failed QCOMPARE prints both kinds as words;
// no error at all reads as "opened".
const char *nameOf(std::optional<SealError> error)
{
    if (!error)
        return "opened";
    switch (*error) {
    case SealError::WrongPassword:
        return "WrongPassword";
    case SealError::WrongRecoveryKey:
        return "WrongRecoveryKey";
    case SealError::NotARecoveryKey:
        return "NotARecoveryKey";
    case SealError::EmptyPassword:
        return "EmptyPassword";
    case SealError::Damaged:
        return "Damaged";
    case SealError::Newer:
        return "Newer";
    case SealError::NotPrivate:
        return "NotPrivate";
    case SealError::OutOfMemory:
        return "OutOfMemory";
    case SealError::Unavailable:
        return "Unavailable";
    }
    // Reached only for a value that none of the cases name.
    return "?";
}

// 94 filler bytes with the first nine replaced by fixed text, then a carriage return, so 95 bytes
// in all: the record length that the tests count in.
QByteArray plainRecord(char filler)
{
    QByteArray record(94, filler);
    record.replace(0, 9, "12-6-2026");
    return record + '\r';
}

// A diary of one entry protected by the first version, which sealed whole
// records, with the password "first version" and this recovery key.
const char *const firstVersionDiary =
    "AFNFQUxEUlkBAOgAcU+XAcRTblikDiPG0yfxNpTCKfYZx+Gp7s8TudPIJ0QhDtOm0ctS/bRQy9wVjSWvZh8qzu9wR/"
    "esyd+dt0KEK3Oz+ytUEL0KXkkB2aC7phUsCSsLiDfMKgEAAAAAIAAAAAAAAEf3bl4rvhL2G5UoX2GLcVII+FzuN3sL"
    "M3MycwBed82w4JH+ysdy1Kn5hLfAQiiZA3fH8uI7rYJ+v6B3z67ZOhdE0u8HGjOX/5M18p4+1CCTbbiLjbxRZR3U3v"
    "DT+MgWkpsDJV6d/GyiiA3WQOu6KJBsruN6LcjjNmr3wfUPIMT7lSz2gp4q/utRCkhqd4xoEgd3V549o1VviYgD3eij"
    "6nCd/qBksWsshkN99oFQXW57qMSSGgI6SjGL137pauSf1x4///zRmQ9k+DpuXXtDQDfVJa0ge+FDfhI0HlwCKaNm/G"
    "566biBfAEQuc6R97S0Y/XKw5yM6ljN07cTzdfygk50lfn6OemEWmo6ISy4oZZGLxjKMOt4MivoQTFSQbngWfF1XoMi"
    "kyCFfkN8unXJ7x2wQWhIws7lWism/nWZuhFfzdtce73293HioX7aStt7wt4LPrsJG2tv5c10JYSCVg==";
// Typed text that is passed as Latin-1 to unlockWithRecoveryKey on a first-version header that has
// a new password.
const char *const firstVersionRecoveryKey =
    "SGAS-2EE3-P5S7-GT5E-6Z45-JXSA-9Y0J-J8X0-F0Q4-PME5-8D5M-HPR6-HAEK-53KN";

// Whole records with fields of every length, blanks inside and at their ends,
// and bytes of every value, so that their compact form falls anywhere.
QByteArray variedRecords(int count)
{
    // Record i gives each field (widths 12, 12 and 70, at offsets 0, 12 and 24) i % (width + 1)
    // leading bytes and leaves the rest blank. For i = 13 the first two fields are empty, because
    // 13 % 13 is 0, and the third field holds 13 bytes. The byte values are (i * 7 + j * 13) %
    // 256, so i = 1 starts at 7.
    QByteArray records;
    for (int i = 0; i < count; ++i) {
        QByteArray record(94, ' ');
        int at = 0;
        for (const int width : {12, 12, 70}) {
            for (int j = 0; j < i % (width + 1); ++j)
                record[at + j] = char((i * 7 + j * 13) % 256);
            at += width;
        }
        records += record + '\r';
    }
    return records;
}

// Records whose compact form takes 64 bytes, 1024 of them to a piece.
QByteArray piecesOfRecords(int pieces)
{
    // The third field starts at 24 and keeps 37 characters, then 33 blanks up to byte 94. The
    // carriage return makes the record 95 bytes, and 1024 copies make one piece.
    QByteArray record(94, 'c');
    record.replace(24 + 37, 33, QByteArray(33, ' '));
    return record.append('\r').repeated(pieces * 1024);
}

// The header's fields with the Argon2 limits replaced, made whole again: a
// file that a program other than this one wrote.
QByteArray withLimits(const QByteArray &header, quint64 operations, quint64 memory)
{
    // Takes only the fields, without the fixed frame bytes or the frame's trailing overhead, which
    // headerLength(0) measures for a frame with no fields.
    QByteArray fields =
        header.sliced(SealFrame::FixedLength, header.size() - SealFrame::headerLength(0));
    // The limits sit after the diary id and the wrapped key: four bytes of operations, then eight
    // bytes of memory. The four-byte field is why 0xFFFFFFFF is the most operations a row can
    // give.
    const qsizetype at = DiaryKey::IdLength + DiaryKey::WrappedLength;
    QByteArray limits;
    SealFrame::appendNumber(limits, operations, 4);
    SealFrame::appendNumber(limits, memory, 8);
    fields.replace(at, limits.size(), limits);
    // Writes a new frame with the same magic and the current version. The header is therefore
    // whole as a frame, and any refusal has to come from the limits it carries.
    return SealFrame::write(header.first(SealFrame::MagicLength), PrivateHeader::Version, fields);
}

} // namespace

// Runs once before every test. A failing QVERIFY here stops the whole run, because every later
// slot dereferences `diary`.
void tst_PrivateDiary::initTestCase()
{
    SealResult<PrivateHeader::Protection> made =
        PrivateHeader::protect(password, KeyLimits::smallest());
    QVERIFY(made.ok());
    diary.emplace(std::move(made.value()));
    // Sealed once and kept, so the tests that cut or change bytes all work on the same file.
    smallFile = PrivateDiary::sealDiary(diary->header, diary->key, plainRecord('a'));
}

// Covers the piece borders: no records, part of a piece, exactly one full piece of 1024 compact
// records, one record spilling into a second piece, and thousands of varied records across several
// pieces.
void tst_PrivateDiary::diaryBodyRoundTrips_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::newRow("no records") << QByteArray();
    QTest::newRow("one record") << plainRecord('x');
    QTest::newRow("fields of every length") << variedRecords(300);
    QTest::newRow("one piece, exactly") << piecesOfRecords(1);
    QTest::newRow("a record over a piece") << piecesOfRecords(1) + plainRecord('q');
    QTest::newRow("several pieces") << variedRecords(6000);
}

// Each stage is checked on its own, unlike openingFails, so that a failure names the step where it
// happened.
void tst_PrivateDiary::diaryBodyRoundTrips()
{
    QFETCH(QByteArray, records);
    const QByteArray file = PrivateDiary::sealDiary(diary->header, diary->key, records);
    QVERIFY(PrivateHeader::isPrivate(file));
    // The first 16 plain bytes must not appear anywhere in the sealed file.
    QVERIFY(!file.contains(records.isEmpty() ? QByteArray("never") : records.first(16)));
    const SealResult<PrivateHeader> header = PrivateHeader::read(file);
    QVERIFY(header.ok());
    const SealResult<DiaryKey> key = header->unlock(password);
    QVERIFY(key.ok());
    const SealResult<QByteArray> opened = PrivateDiary::openDiary(file, *key);
    QVERIFY(opened.ok());
    QCOMPARE(*opened, records);
}

// Save seals the records a thousand at a time and Open opens what it reads a
// quarter megabyte at a time; neither falls on a piece's border, nor on a
// record's.
void tst_PrivateDiary::diaryGivenInAnyPiecesOpens_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<int>("givenRecords");
    QTest::addColumn<int>("givenBytes");
    // 64 KiB of compact records, which is 1024 of the records from piecesOfRecords.
    const int piece = 64 * 1024;
    QTest::newRow("a byte at a time") << variedRecords(3000) << 1 << 1;
    QTest::newRow("a record at a time") << variedRecords(3000) << 1 << 95;
    QTest::newRow("one piece exactly, in halves") << piecesOfRecords(1) << 512 << piece / 2;
    QTest::newRow("one piece exactly, in one") << piecesOfRecords(1) << 1024 << piece;
    // 1000 records per add is 95,000 plain bytes; 65,553 bytes per read is one sealed piece, but
    // the reads start 24 bytes before the first piece, so they still fall off the pieces' borders.
    QTest::newRow("two pieces, a sealed piece at a time")
        << piecesOfRecords(2) << 1000 << piece + 17;
    QTest::newRow("many pieces, in large reads") << variedRecords(9000) << 1000 << 256 * 1024;
}

void tst_PrivateDiary::diaryGivenInAnyPiecesOpens()
{
    QFETCH(QByteArray, records);
    QFETCH(int, givenRecords);
    QFETCH(int, givenBytes);
    // Calls take with consecutive slices of `given` bytes, the last one shorter: 10 bytes given 4
    // at a time arrive as 4, 4 and 2. An empty input makes no call.
    const auto inPieces = [](QByteArrayView bytes, qsizetype given, const auto &take) {
        for (qsizetype at = 0; at < bytes.size(); at += given)
            take(bytes.sliced(at, std::min(given, bytes.size() - at)));
    };

    PrivateDiary::DiarySealer sealer(diary->header, diary->key);
    QByteArray file;
    // The sealer gets givenRecords * 95 plain bytes per add, which is whole records, and appends
    // whatever it seals to `file`.
    inPieces(records, givenRecords * 95, [&](QByteArrayView given) { sealer.add(given, file); });
    sealer.finish(file);
    // The sealer's own after-the-fact check has to pass as well as the reopening below.
    QVERIFY(sealer.opensAgain());
    // Sealing in chunks has to give the same length as sealing all at once, so the split leaves
    // the layout unchanged.
    QCOMPARE(file.size(), PrivateDiary::sealDiary(diary->header, diary->key, records).size());
    const SealResult<QByteArray> whole = PrivateDiary::openDiary(file, diary->key);
    QVERIFY(whole.ok());
    QCOMPARE(*whole, records);

    // The opener and BodyRecords are built from the header itself, so they are fed only the bytes
    // after it.
    const QByteArrayView body = QByteArrayView(file).sliced(PrivateHeader::Length);
    // The second pass drops the last byte. Every add must still succeed, and only finish may
    // report the loss.
    for (const bool cut : {false, true}) {
        PrivateDiary::DiaryOpener opener(diary->header, diary->key);
        PrivateDiary::BodyRecords bodyRecords(diary->header);
        QByteArray opened;
        QByteArray turned;
        inPieces(cut ? body.chopped(1) : body, givenBytes, [&](QByteArrayView given) {
            // Cleared before each add so that BodyRecords sees only the newly opened bytes;
            // `turned` keeps growing across all the calls.
            opened.resize(0);
            opener.add(given, opened);
            QVERIFY(bodyRecords.add(opened, turned));
        });
        opened.resize(0);
        // finish hands over the bytes still held back and is ok only when the end of the body was
        // seen.
        const SealResult<bool> finished = opener.finish(opened);
        QCOMPARE(finished.ok(), !cut);
        if (!cut) {
            // whole() confirms that the records ended on a record's border once the last bytes
            // were added.
            QVERIFY(bodyRecords.add(opened, turned) && bodyRecords.whole());
            QCOMPARE(turned, records);
        }
    }
}

// looksPrivate is what isPrivate answers before any opening is tried. A lone NUL byte already
// counts as private and is therefore Damaged, while an empty file and plain records are
// NotPrivate.
void tst_PrivateDiary::eachFailureHasItsOwnKind_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("looksPrivate");
    QTest::addColumn<SealError>("error");

    const QByteArray header = diary->header.bytes();
    // The typed password differs only in the case of its first letter.
    QTest::newRow("wrong password")
        << smallFile << "Correct horse" << true << SealError::WrongPassword;
    QTest::newRow("plain diary") << plainRecord(' ') + plainRecord('b') << password << false
                                 << SealError::NotPrivate;
    QTest::newRow("blank plain diary")
        << QByteArray(94, ' ') + '\r' << password << false << SealError::NotPrivate;
    QTest::newRow("empty file") << QByteArray() << password << false << SealError::NotPrivate;
    QTest::newRow("a NUL alone") << QByteArray(1, '\0') << password << true << SealError::Damaged;
    // A newer version is reported both for a full-length header and for an empty one followed by
    // other bytes.
    QTest::newRow("newer version")
        << SealFrame::write(diaryMagic, PrivateHeader::Version + 1, QByteArray(300, 'n'))
        << password << true << SealError::Newer;
    QTest::newRow("newer version, shorter header")
        << SealFrame::write(diaryMagic, PrivateHeader::Version + 1, QByteArray()) + "body"
        << password << true << SealError::Newer;
    // Version nought is reported as Damaged, not as Newer, even when it carries fields taken from
    // a real header.
    QTest::newRow("version nought")
        << SealFrame::write(diaryMagic, 0, header.sliced(SealFrame::FixedLength, 188)) << password
        << true << SealError::Damaged;
    // A sealed entry text has its own frame, so it is not taken for a diary.
    QTest::newRow("an entry's text, not a diary")
        << PrivateDiary::sealText(diary->key, "12-6-2026", "dentist", "text") << password << true
        << SealError::Damaged;
    QTest::newRow("header alone") << header << password << true << SealError::Damaged;
    QTest::newRow("a byte added") << smallFile + 'z' << password << true << SealError::Damaged;
}

// Compares names so that a mismatch prints both the expected kind and the kind that came.
void tst_PrivateDiary::eachFailureHasItsOwnKind()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, typed);
    QFETCH(bool, looksPrivate);
    QFETCH(SealError, error);
    QCOMPARE(PrivateHeader::isPrivate(file), looksPrivate);
    QCOMPARE(nameOf(openingFails(file, typed)), nameOf(error));
}

void tst_PrivateDiary::everyCutIsDamaged()
{
    // Every prefix from one byte up to one byte short of the whole file. Each still looks private
    // and each must be Damaged, never WrongPassword or NotPrivate.
    for (qsizetype length = 1; length < smallFile.size(); ++length) {
        const QByteArray cut = smallFile.first(length);
        QVERIFY2(PrivateHeader::isPrivate(cut), qPrintable(QString::number(length)));
        QVERIFY2(qstrcmp(nameOf(openingFails(cut, password)), "Damaged") == 0,
                 qPrintable(QStringLiteral("cut to %1 bytes: %2")
                                .arg(length)
                                .arg(QLatin1String(nameOf(openingFails(cut, password))))));
    }
}

void tst_PrivateDiary::bodyCutBetweenPiecesIsDamaged_data()
{
    QTest::addColumn<int>("pieces");
    QTest::newRow("after the first piece") << 1;
    QTest::newRow("after the second piece") << 2;
    QTest::newRow("after the last piece") << 3;
}

void tst_PrivateDiary::bodyCutBetweenPiecesIsDamaged()
{
    QFETCH(int, pieces);
    // Three whole pieces and the last, empty one that marks the end.
    const QByteArray file = PrivateDiary::sealDiary(diary->header, diary->key, piecesOfRecords(3));
    // A sealed piece is 64 KiB of compact records plus 17 bytes; the stream's own 24 bytes come
    // after the header.
    const qsizetype sealedPiece = 64 * 1024 + 17;
    const qsizetype streamStart = PrivateHeader::Length + 24;
    // The three pieces take 196,659 bytes, and the empty end piece adds 17 more.
    QCOMPARE(file.size(), streamStart + 3 * sealedPiece + 17);
    // Cutting after the second piece keeps PrivateHeader::Length + 24 + 131,106 bytes. Even a cut
    // after the third piece, with every record present, loses the end piece and has to be Damaged.
    const QByteArray cut = file.first(streamStart + pieces * sealedPiece);
    QCOMPARE(nameOf(openingFails(cut, password)), "Damaged");
}

void tst_PrivateDiary::everyChangedByteIsDamaged_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("lowest bit") << 0x01;
    QTest::newRow("highest bit") << 0x80;
    // Flips one low bit, one high bit or all eight bits at each position.
    QTest::newRow("every bit") << 0xFF;
}

void tst_PrivateDiary::everyChangedByteIsDamaged()
{
    QFETCH(int, mask);
    // Never a wrong password: the header's checksum catches a change there.
    for (qsizetype at = 0; at < smallFile.size(); ++at) {
        QByteArray changed = smallFile;
        changed[at] = char(changed[at] ^ mask);
        QVERIFY2(PrivateHeader::isPrivate(changed), qPrintable(QString::number(at)));
        const char *failure = nameOf(openingFails(changed, password));
        QVERIFY2(qstrcmp(failure, "Damaged") == 0,
                 qPrintable(QStringLiteral("byte %1 changed: %2").arg(at).arg(failure)));
    }
}

void tst_PrivateDiary::absurdLimitsAreRefusedUnread_data()
{
    QTest::addColumn<quint64>("operations");
    QTest::addColumn<quint64>("memory");
    const KeyLimits low = KeyLimits::smallest();
    // 64 << 30 is 68,719,476,736 bytes, and (1 << 30) + 1 is 1,073,741,825 bytes. The operations
    // rows go from zero up to the most that four bytes hold, and the last row sits one byte below
    // the smallest memory.
    QTest::newRow("64 GB") << low.operations << (quint64(64) << 30);
    QTest::newRow("a byte over 1 GiB") << low.operations << (quint64(1) << 30) + 1;
    QTest::newRow("every byte there is") << low.operations << ~quint64(0);
    QTest::newRow("21 passes") << quint64(21) << low.memoryBytes;
    QTest::newRow("four billion passes") << quint64(0xFFFFFFFF) << low.memoryBytes;
    QTest::newRow("no pass") << quint64(0) << low.memoryBytes;
    QTest::newRow("below the least memory") << low.operations << low.memoryBytes - 1;
}

void tst_PrivateDiary::absurdLimitsAreRefusedUnread()
{
    QFETCH(quint64, operations);
    QFETCH(quint64, memory);
    const QByteArray header = withLimits(diary->header.bytes(), operations, memory);
    // The rewritten header is followed by the body of smallFile from the same offset.
    const QByteArray file = header + smallFile.sliced(header.size());
    // read() derives no key: the refusal comes before a password is asked.
    const SealResult<PrivateHeader> read = PrivateHeader::read(file);
    QVERIFY(!read.ok());
    QCOMPARE(nameOf(read.error()), "Damaged");

    // The same header with the limits it had opens: the rest is whole.
    const KeyLimits own = diary->header.limits();
    // Putting the header's own limits back makes it open again, which shows that the earlier
    // refusal came from the limits and not from the rewriting.
    const QByteArray mended = withLimits(header, own.operations, own.memoryBytes);
    QCOMPARE(nameOf(openingFails(mended + smallFile.sliced(mended.size()), password)), "opened");
}

// The second diary uses the same password, so any refusal here comes from its different key and
// body, not from the password.
void tst_PrivateDiary::bodiesDoNotMoveBetweenDiaries()
{
    SealResult<PrivateHeader::Protection> other =
        PrivateHeader::protect(password, KeyLimits::smallest());
    QVERIFY(other.ok());
    const QByteArray otherFile =
        PrivateDiary::sealDiary(other->header, other->key, plainRecord('a'));
    // The same password, but the other diary's body behind this one's header.
    const QByteArray swapped =
        diary->header.bytes() + otherFile.sliced(other->header.bytes().size());
    // The header unlocks with the shared password, but the body belongs to another key and must be
    // Damaged.
    QCOMPARE(nameOf(openingFails(swapped, password)), "Damaged");
    // Nor does this diary's key open the other's file.
    QCOMPARE(nameOf(PrivateDiary::openDiary(otherFile, diary->key).error()), "Damaged");
}

// The entry text is bound to both the date key and the subject. Moving the subject's first letter
// to the end of the date key gives the same characters and must still not open, and neither may
// swapping the two.
void tst_PrivateDiary::textOpensOnlyForItsEntry_data()
{
    QTest::addColumn<QString>("dateKey");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<bool>("opens");
    QTest::newRow("its own entry") << "12-6-2026"
                                   << "dentist" << true;
    QTest::newRow("another day") << "12-7-2026"
                                 << "dentist" << false;
    QTest::newRow("another subject") << "12-6-2026"
                                     << "dentists" << false;
    QTest::newRow("the same characters, split otherwise") << "12-6-2026d"
                                                          << "entist" << false;
    QTest::newRow("date and subject swapped") << "dentist"
                                              << "12-6-2026" << false;
}

void tst_PrivateDiary::textOpensOnlyForItsEntry()
{
    QFETCH(QString, dateKey);
    QFETCH(QString, subject);
    QFETCH(bool, opens);
    const QByteArray text = "Teeth fine.\r\n";
    const QByteArray sealed = PrivateDiary::sealText(diary->key, "12-6-2026", "dentist", text);
    // The plain text must not be visible in the sealed bytes.
    QVERIFY(!sealed.contains("Teeth"));
    const SealResult<QByteArray> opened =
        PrivateDiary::openText(diary->key, dateKey, subject, sealed);
    QCOMPARE(opened.ok(), opens);
    if (opens)
        QCOMPARE(*opened, text);
    else
        QCOMPARE(nameOf(opened.error()), "Damaged");
    // The file name matches exactly when the text opens, so each entry names its own file.
    QCOMPARE(PrivateDiary::textFileName(diary->key, dateKey, subject) ==
                 PrivateDiary::textFileName(diary->key, "12-6-2026", "dentist"),
             opens);
}

void tst_PrivateDiary::textNameTellsNothing()
{
    const QString name = PrivateDiary::textFileName(diary->key, "12-6-2026", "dentist");
    // The name is 32 lowercase hex digits and ".sealed", so it shows no part of the date key or
    // the subject.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}\\.sealed$")).match(name).hasMatch(),
             qPrintable(name));
    // Another diary names the same entry otherwise: its key is another.
    SealResult<PrivateHeader::Protection> other =
        PrivateHeader::protect(password, KeyLimits::smallest());
    QVERIFY(other.ok());
    QVERIFY(PrivateDiary::textFileName(other->key, "12-6-2026", "dentist") != name);
    // A text sealed under one diary's key cannot be opened with another diary's key.
    const QByteArray sealed = PrivateDiary::sealText(diary->key, "12-6-2026", "dentist", "x");
    QCOMPARE(nameOf(PrivateDiary::openText(other->key, "12-6-2026", "dentist", sealed).error()),
             "Damaged");
    // A cut text is found.
    QCOMPARE(
        nameOf(
            PrivateDiary::openText(diary->key, "12-6-2026", "dentist", sealed.chopped(1)).error()),
        "Damaged");
}

void tst_PrivateDiary::recordOpensOnlyAtItsPlace()
{
    const QByteArray record = plainRecord('j');
    // The record is sealed at place 7 and must open only at 7.
    const QByteArray sealed = PrivateDiary::sealRecord(diary->key, 7, record);
    const SealResult<QByteArray> opened = PrivateDiary::openRecord(diary->key, 7, sealed);
    QVERIFY(opened.ok());
    QCOMPARE(*opened, record);
    QCOMPARE(nameOf(PrivateDiary::openRecord(diary->key, 8, sealed).error()), "Damaged");
    // A text is not a record, even at the place a text could be.
    const QByteArray text = PrivateDiary::sealText(diary->key, "7", "", record);
    QCOMPARE(nameOf(PrivateDiary::openRecord(diary->key, 7, text).error()), "Damaged");
    // A record of a newer version is told as newer.
    const QByteArray newer = SealFrame::write(QByteArrayView("\0SEALREC", 8), 2, "fields");
    QCOMPARE(nameOf(PrivateDiary::openRecord(diary->key, 7, newer).error()), "Newer");
}

void tst_PrivateDiary::passwordsOfAnyScript_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opens");
    // The composed and decomposed strings are the same text under Unicode normalization, so either
    // form typed opens the other; dropping an accent does not.
    const QString composed = QStringLiteral("Caf\u00e9 cr\u00e8me \u00c5ngstr\u00f6m");
    const QString decomposed = QStringLiteral("Cafe\u0301 cre\u0300me A\u030angstro\u0308m");
    QTest::newRow("typed decomposed") << composed << decomposed << true;
    QTest::newRow("chosen decomposed") << decomposed << composed << true;
    QTest::newRow("an accent missing")
        << composed << QStringLiteral("Cafe cr\u00e8me \u00c5ngstr\u00f6m") << false;
    const QString tenThousand =
        QString(QStringLiteral("\u00e9tude-")).repeated(1250).left(9999) + u'!';
    QTest::newRow("10,000 characters") << tenThousand << tenThousand << true;
    QTest::newRow("10,000 characters, the last another")
        << tenThousand << tenThousand.chopped(1) + u'?' << false;
    QTest::newRow("Arabic") << QStringLiteral("\u0643\u0644\u0645\u0629 \u0627\u0644\u0633\u0631")
                            << QStringLiteral("\u0643\u0644\u0645\u0629 \u0627\u0644\u0633\u0631")
                            << true;
    QTest::newRow("Chinese") << QStringLiteral("\u6211\u7684\u65e5\u8bb0")
                             << QStringLiteral("\u6211\u7684\u65e5\u8bb0") << true;
    // Precomposed Hangul syllables on one side, conjoining letters on the other.
    QTest::newRow("Korean, typed as letters")
        << QStringLiteral("\ud55c\uae00") << QStringLiteral("\u1112\u1161\u11ab\u1100\u1173\u11af")
        << true;
    // Characters outside the basic plane, held in a QString as surrogate pairs.
    QTest::newRow("beyond the basic plane")
        << QStringLiteral("\U0001F511\U00020BB7") << QStringLiteral("\U0001F511\U00020BB7") << true;
}

void tst_PrivateDiary::passwordsOfAnyScript()
{
    QFETCH(QString, chosen);
    QFETCH(QString, typed);
    QFETCH(bool, opens);
    // Each row protects a new diary with the chosen password and unlocks it with the typed one.
    const SealResult<PrivateHeader::Protection> made =
        PrivateHeader::protect(chosen, KeyLimits::smallest());
    QVERIFY(made.ok());
    const SealResult<DiaryKey> key = made->header.unlock(typed);
    QCOMPARE(nameOf(key.ok() ? std::nullopt : std::optional(key.error())),
             opens ? "opened" : "WrongPassword");
    if (opens)
        QCOMPARE(key->diaryId(), made->key.diaryId());
}

void tst_PrivateDiary::emptyPasswordIsRefused()
{
    // An empty password is refused when a diary is protected, when its password is changed and
    // when it is unlocked.
    QCOMPARE(nameOf(PrivateHeader::protect(QString(), KeyLimits::smallest()).error()),
             "EmptyPassword");
    QCOMPARE(nameOf(diary->header.withPassword("", diary->key, KeyLimits::smallest()).error()),
             "EmptyPassword");
    QCOMPARE(nameOf(diary->header.unlock(QString()).error()), "EmptyPassword");
}

void tst_PrivateDiary::newPasswordKeepsKeyAndRecoveryKey()
{
    const SealResult<PrivateHeader> renewed = diary->header.withPassword(
        QStringLiteral("battery staple"), diary->key, KeyLimits::smallest());
    QVERIFY(renewed.ok());
    // The header keeps its fixed length, so it can replace the old header in front of the same
    // body.
    QCOMPARE(renewed->bytes().size(), PrivateHeader::Length);
    QCOMPARE(nameOf(renewed->unlock(password).error()), "WrongPassword");
    // Only the header is new: the body sealed before opens behind it.
    const QByteArray file = renewed->bytes() + smallFile.sliced(PrivateHeader::Length);
    QCOMPARE(nameOf(openingFails(file, QStringLiteral("battery staple"))), "opened");

    // The recovery key made with the first password still opens the diary after the change.
    const SealResult<DiaryKey> recovered = renewed->unlockWithRecoveryKey(diary->recoveryKey);
    QVERIFY(recovered.ok());
    const SealResult<QByteArray> records = PrivateDiary::openDiary(file, *recovered);
    QVERIFY(records.ok());
    QCOMPARE(*records, plainRecord('a'));

    // Another diary's recovery key is a recovery key, but the wrong one.
    SealResult<PrivateHeader::Protection> other =
        PrivateHeader::protect(password, KeyLimits::smallest());
    QVERIFY(other.ok());
    // A well-formed key from another diary is WrongRecoveryKey, not NotARecoveryKey.
    QCOMPARE(nameOf(renewed->unlockWithRecoveryKey(other->recoveryKey).error()),
             "WrongRecoveryKey");
    // The key of one diary gives another no new password.
    QCOMPARE(nameOf(renewed->withPassword(password, other->key, KeyLimits::smallest()).error()),
             "Damaged");
}

void tst_PrivateDiary::recoveryKeyForgivesHowItIsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("key");
    // Keys whose codes hold zeros and ones, to be typed as the letters.
    const QByteArray zeros(RecoveryKey::Length, '\0');
    // 0x42 is 01000010, so its five-bit groups hold both zeros and ones.
    const QByteArray ones(RecoveryKey::Length, '\x42'); // 01000 01000 01...
    for (const QByteArray &key : {zeros, ones}) {
        // textOf takes SecretBytes, so the plain bytes are copied into one first.
        SecretBytes secret(RecoveryKey::Length);
        std::copy(key.begin(), key.end(), secret.data());
        const QString code = RecoveryKey::textOf(secret);
        const char *which = key == zeros ? "zeros" : "ones";
        // Each way of typing the key has to parse to the same bytes: lower case, no dashes, blanks
        // and a line break, the look-alike letters O, I, o, l and L, and en dashes.
        QTest::addRow("%s, as shown", which) << code << key;
        QTest::addRow("%s, in lower case", which) << code.toLower() << key;
        QTest::addRow("%s, without dashes", which) << QString(code).remove(u'-') << key;
        QTest::addRow("%s, blanks for dashes, a line break", which)
            << QString(code).replace(u'-', u' ').insert(30, u'\n') << key;
        QTest::addRow("%s, O for 0, I for 1", which)
            << QString(code).replace(u'0', u'O').replace(u'1', u'I') << key;
        QTest::addRow("%s, o for 0, l for 1", which)
            << QString(code).replace(u'0', u'o').replace(u'1', u'l') << key;
        QTest::addRow("%s, L for 1", which) << QString(code).replace(u'1', u'L') << key;
        QTest::addRow("%s, en dashes", which) << QString(code).replace(u'-', u'\u2013') << key;
    }
}

void tst_PrivateDiary::recoveryKeyForgivesHowItIsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, key);
    const SealResult<SecretBytes> parsed = RecoveryKey::parse(typed);
    QVERIFY2(parsed.ok(), qPrintable(typed));
    // Compares the parsed secret as raw bytes with the key it was made from.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(parsed->data()), parsed->size()), key);
}

void tst_PrivateDiary::mistypedRecoveryKeyIsNoRecoveryKey_data()
{
    QTest::addColumn<QString>("typed");
    const QString code = diary->recoveryKey;
    // 56 code characters and 13 dashes.
    QCOMPARE(code.size(), 56 + 13);
    const auto replaced = [&](int at) {
        QString mistyped = code;
        // Sets the character to '7', or to '8' if it already was '7', so the code always changes.
        mistyped[at] = mistyped[at] == u'7' ? u'8' : u'7';
        return mistyped;
    };
    QTest::newRow("first character") << replaced(0);
    QTest::newRow("a character of the middle") << replaced(33);
    QTest::newRow("a character of the check") << replaced(code.size() - 1);
    QTest::newRow("two neighbours swapped")
        << QString(code).replace(1, 2, code.mid(1, 2).back() + QString(code.at(1)));
    QTest::newRow("a character missing") << QString(code).remove(7, 1);
    QTest::newRow("a character too many") << QString(code).insert(7, u'A');
    QTest::newRow("a U, in no code") << QString(code).replace(0, 1, u'U');
    QTest::newRow("nothing") << QString();
}

void tst_PrivateDiary::mistypedRecoveryKeyIsNoRecoveryKey()
{
    QFETCH(QString, typed);
    // Two equal neighbours swap into the same code; there is nothing to find.
    if (typed == diary->recoveryKey)
        QSKIP("the swapped characters are the same");
    // A mistyping must be caught while the key is still being read, as NotARecoveryKey, not
    // reported as WrongRecoveryKey.
    QCOMPARE(nameOf(diary->header.unlockWithRecoveryKey(typed).error()), "NotARecoveryKey");
}

void tst_PrivateDiary::keysKeepTheProcessFromDumpingCore()
{
#ifdef Q_OS_LINUX
    // The test case's own diary is put away first: no key may be left.
    const PrivateHeader header = diary->header;
    // The header is copied out first because reset destroys the shared diary and its key; from
    // here on no key is alive.
    diary.reset();
    // PR_GET_DUMPABLE answers 1 while the process may dump core and 0 while it may not.
    QCOMPARE(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 1);
    {
        SealResult<DiaryKey> key = header.unlock(password);
        QVERIFY(key.ok());
        QCOMPARE(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
        // A moved key keeps dumping off, and so does its moved-from source, which is still in
        // scope.
        const DiaryKey moved = std::move(*key);
        QCOMPARE(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
    }
    // Once both keys leave scope, dumping is allowed again.
    QCOMPARE(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 1);
#else
    QSKIP("core dumps are a Linux matter here");
#endif
}

void tst_PrivateDiary::firstVersionOpensAndKeepsItsForm()
{
    // The stored diary is Base64 text, decoded here into the file's bytes.
    const QByteArray file = QByteArray::fromBase64(firstVersionDiary);
    const SealResult<PrivateHeader> header = PrivateHeader::read(file);
    QVERIFY(header.ok());
    QCOMPARE(header->version(), 1);
    QByteArray records;
    // The expected records are built the way the program builds them: one record with a date, a
    // time and a subject, then an empty record.
    DiaryRecord{QStringLiteral("12/7/2026"), QStringLiteral("7:05:31 PM"),
                QStringLiteral("Müller's garden")}
        .appendTo(records);
    DiaryRecord().appendTo(records);
    const SealResult<DiaryKey> key = header->unlock(QStringLiteral("first version"));
    QVERIFY(key.ok());
    QCOMPARE(PrivateDiary::openDiary(file, *key).value(), records);

    // A new password and a Save leave it in the first version's form, to
    // which its recovery key is bound.
    const SealResult<PrivateHeader> renewed =
        header->withPassword(QStringLiteral("second"), *key, KeyLimits::smallest());
    QVERIFY(renewed.ok());
    QCOMPARE(renewed->version(), 1);
    const QByteArray saved = PrivateDiary::sealDiary(*renewed, *key, records);
    // Saving the same records in the first version's form gives a file of the same length.
    QCOMPARE(saved.size(), file.size());
    const SealResult<DiaryKey> recovered =
        renewed->unlockWithRecoveryKey(QLatin1String(firstVersionRecoveryKey));
    QVERIFY(recovered.ok());
    QCOMPARE(PrivateDiary::openDiary(saved, *recovered).value(), records);
}

// Read as a plain diary, a private one would show its sealed bytes as rows.
void tst_PrivateDiary::plainReaderRefusesPrivateDiary()
{
    // The folder and the file in it are removed when the test ends.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("private.dry"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(smallFile) == smallFile.size());
    file.close();
    DiaryRecords records;
    FileStamp stamp;
    // The plain reader must refuse the file with a message that points to the password and leave
    // the record list empty.
    const Result<> read = DiaryFile::read(path, records, stamp);
    QVERIFY(!read.ok());
    QVERIFY2(read.message().contains(QStringLiteral("opens with its password")),
             qPrintable(read.message()));
    QCOMPARE(records.count(), 0);
}

void tst_PrivateDiary::fileOpensWholeOrIsDamaged_data()
{
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<qsizetype>("changedAt");
    // Offsets count from the start of the file, across the header and the stream's 24 bytes.
    const qsizetype body = PrivateHeader::Length + 24;
    const qsizetype sealedPiece = 64 * 1024 + 17;
    // -1 leaves the file whole or unchanged; other values cut it to that length or flip a byte at
    // that offset.
    QTest::newRow("whole") << qsizetype(-1) << qsizetype(-1);
    // Cutting after the sixth piece keeps PrivateHeader::Length + 24 + 393,318 bytes.
    QTest::newRow("cut after the sixth piece") << body + 6 * sealedPiece << qsizetype(-1);
    QTest::newRow("a byte changed in the first piece") << qsizetype(-1) << body + 100;
    QTest::newRow("a byte changed in the eighth piece")
        << qsizetype(-1) << body + 7 * sealedPiece + 100;
    QTest::newRow("only the header") << qsizetype(PrivateHeader::Length) << qsizetype(-1);
}

// The file is read and opened on a thread of its own while its records are
// decoded: whichever piece is damaged, both stop and the diary is told damaged.
void tst_PrivateDiary::fileOpensWholeOrIsDamaged()
{
    QFETCH(qsizetype, length);
    QFETCH(qsizetype, changedAt);
    // More pieces than the reading hands over at a time.
    const QByteArray records = piecesOfRecords(9);
    QByteArray file = PrivateDiary::sealDiary(diary->header, diary->key, records);
    if (length >= 0)
        file.truncate(length);
    if (changedAt >= 0)
        file[changedAt] = char(file[changedAt] ^ 0x20);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("private.dry"));
    QFile written(path);
    QVERIFY(written.open(QIODevice::WriteOnly) && written.write(file) == file.size());
    written.close();

    // A new key is unlocked because PrivateSeal takes its key by move, and `diary` has to keep its
    // own.
    SealResult<DiaryKey> key = diary->header.unlock(password);
    QVERIFY(key.ok());
    const PrivateSeal seal{diary->header, std::move(*key)};
    DiaryRecords read;
    FileStamp stamp;
    const Result<> opened = PrivateDiaryFile::read(path, seal, read, stamp);
    // Opens only when the file was neither cut nor changed.
    QCOMPARE(opened.ok(), length < 0 && changedAt < 0);
    if (opened.ok()) {
        QByteArray readRecords;
        // Writes every record read back out as bytes, so they can be compared with the records
        // that were sealed.
        read.writeRecords(0, read.count(), readRecords);
        QCOMPARE(readRecords, records);
    } else {
        // Every cut or changed file has to be reported with a message that says damaged.
        QVERIFY2(opened.message().contains(QStringLiteral("damaged")),
                 qPrintable(opened.message()));
    }
}

// Builds main with a QCoreApplication, since no test here needs a GUI.
QTEST_GUILESS_MAIN(tst_PrivateDiary)
#include "tst_privatediary.moc"
