#include "privatediaryfile.h"

#include "diary.h"
#include "diaryfile.h"
#include "entrytextfile.h"
#include "entrytextreader.h"
#include "environment.h"
#include "handover.h"
#include "privatediary.h"
#include "wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <thread>

namespace
{

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PrivateDiaryFile)
};

constexpr qint64 maxFileBytes = PrivateDiaryFile::MaxBytes;
// Records sealed and written at a time: about a hundred kilobytes.
constexpr int recordsPerPiece = 1024;

// Stands beside a diary while its protection is being finished: the clear
// texts of its entries are still there to be removed.
QString protectingMarkOf(const QString &path)
{
    return path + QStringLiteral(".protecting");
}

Failure cannotOpen(const QString &why)
{
    return {Texts::tr("The diary could not be opened.\n\n%1").arg(why)};
}

Failure cannotSave(const QString &why)
{
    return {Texts::tr("The diary could not be saved.\n\n%1").arg(why)};
}

std::filesystem::path fileSystemPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Keeps the diary file that is there as the last good version: a second
// name for the same file, which the new file then replaces under the first
// name, so it costs no copy. Where the file system has no second names, a
// copy.
void keepPreviousCopy(const QString &path)
{
    const QString previous = PrivateDiaryFile::previousCopyOf(path);
    if (!PrivateDiaryFile::isPrivate(path))
        return;
    QFile::remove(previous);
    std::error_code error;
    std::filesystem::create_hard_link(fileSystemPath(path), fileSystemPath(previous), error);
    if (error)
        QFile::copy(path, previous);
}

// The texts of the rows, each file once.
template <typename Each>
Result<> forEachText(const Diary &diary, EntryTextReader &reader, Each each)
{
    QSet<QString> done;
    for (int row = 0; row < diary.entryCount(); ++row) {
        const EntryRow entry = diary.row(row);
        const EntryTextReader::Text text = reader.read(entry);
        if (text.status == EntryTextReader::Text::Status::Unreadable)
            return Failure{text.why};
        if (!text.ok() || done.contains(text.path))
            continue;
        done.insert(text.path);
        if (Result<> written = each(entry, text); !written.ok())
            return written;
    }
    return {};
}

void removeAll(const QStringList &paths)
{
    for (const QString &path : paths)
        QFile::remove(path);
}

} // namespace

namespace PrivateDiaryFile
{

QString previousCopyOf(const QString &path)
{
    // A diary file's name, so that Open takes it as any other diary.
    const bool dry = path.endsWith(QLatin1String(".dry"), Qt::CaseInsensitive);
    return (dry ? path.chopped(4) : path) + QStringLiteral(" (previous).dry");
}

bool isPrivate(const QString &path)
{
    // A file too large for any diary is told so, whatever it begins with.
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || info.size() > maxFileBytes || !file.open(QIODevice::ReadOnly))
        return false;
    return PrivateHeader::isPrivate(file.read(PrivateHeader::Length));
}

SealResult<PrivateHeader> readHeader(const QString &path, QString &why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = cannotOpen(Failures::ofFile(path, Failures::reasonOf(file)).message).message;
        return SealError::Damaged;
    }
    SealResult<PrivateHeader> header = PrivateHeader::read(file.read(PrivateHeader::Length));
    if (!header.ok())
        why = cannotOpen(header.failure(path).message).message;
    return header;
}

Result<> read(const QString &path, const PrivateSeal &seal, DiaryRecords &records, FileStamp &stamp)
{
    // The file is read and opened a piece at a time on a thread of its own,
    // while this one turns each piece that opened into records: the cipher
    // then costs little more than the reading, and the file is never held
    // whole, sealed, beside its records.
    const QFileInfo info(path);
    FileStamp::Reading reading;
    std::optional<PrivateHeader> header;
    std::optional<SealError> damage;
    Result<> read;
    Handover handover;
    std::thread opening([&] {
        QByteArray headerBytes;
        std::optional<PrivateDiary::DiaryOpener> opener;
        read = WholeFile::readPieces(info, maxFileBytes, [&](QByteArrayView piece) {
            reading.add(piece);
            if (!opener) {
                const qsizetype taken =
                    std::min(PrivateHeader::Length - headerBytes.size(), piece.size());
                headerBytes.append(piece.first(taken));
                piece = piece.sliced(taken);
                if (headerBytes.size() < PrivateHeader::Length)
                    return true;
                SealResult<PrivateHeader> parsed = PrivateHeader::read(headerBytes);
                if (!parsed.ok()) {
                    damage = parsed.error();
                    return false;
                }
                header = std::move(*parsed);
                opener.emplace(*header, seal.key);
            }
            QByteArray *opened = handover.empty();
            if (!opened)
                return false;
            const bool whole = opener->add(piece, *opened);
            handover.filled(opened);
            return whole;
        });
        if (read.ok() && !damage && !opener)
            damage = PrivateHeader::read(headerBytes).error();
        if (read.ok() && !damage) {
            if (QByteArray *opened = handover.empty()) {
                if (const SealResult<bool> whole = opener->finish(*opened); !whole.ok())
                    damage = whole.error();
                handover.filled(opened);
            }
        }
        handover.close();
    });

    std::optional<PrivateDiary::BodyRecords> body;
    std::optional<DiaryFile::Decoder> decoder;
    QByteArray opened;
    bool bodyWhole = true;
    while (QByteArray *piece = handover.next()) {
        // The header came before the first piece.
        if (!body) {
            body.emplace(*header);
            decoder.emplace(body->recordBytesOf(info.size()));
        }
        opened.resize(0);
        bodyWhole = body->add(*piece, opened);
        handover.taken(piece);
        if (!bodyWhole) {
            handover.stop();
            break;
        }
        decoder->add(opened);
    }
    opening.join();
    if (!read.ok())
        return cannotOpen(read.message());
    if (!damage && (!bodyWhole || !body || !body->whole()))
        damage = SealError::Damaged;
    if (damage)
        return cannotOpen(sealErrorMessage(*damage, path));
    records = decoder->finish();
    stamp = reading.stampOf(path);
    return {};
}

Result<> open(Diary &diary, const QString &path, const SharedSeal &seal,
              const Environment &environment)
{
    DiaryRecords records;
    FileStamp stamp;
    if (const Result<> read = PrivateDiaryFile::read(path, *seal, records, stamp); !read.ok())
        return read;
    diary.load(std::move(records), path, stamp, seal);

    // A protection cut short left clear texts beside their sealed ones.
    if (QFileInfo::exists(protectingMarkOf(path))) {
        EntryTextReader sealed(environment, seal.get());
        const Result<> finished =
            forEachText(diary, sealed, [&](const EntryRow &entry, const EntryTextReader::Text &) {
                if (const Result<QString> clear =
                        environment.entryTextFile(entry.subject, entry.date);
                    clear.ok())
                    return EntryTextFile::remove(clear.value());
                return Result<>();
            });
        if (finished.ok())
            QFile::remove(protectingMarkOf(path));
    }
    return {};
}

Result<> save(Diary &diary, const QString &path)
{
    const SharedSeal seal = diary.seal();
    const DiaryRecords &rows = diary.records();
    const int count = diary.entryCount();
    // Sealed a piece at a time as it is written: the diary is never held
    // whole, plain or sealed, beside its rows. Each piece is opened again as
    // it is sealed, and the file replaces the old one only when every piece
    // opened to what it seals.
    bool opensAgain = true;
    const Result<> written = WholeFile::write(path, [&](QIODevice &file) {
        PrivateDiary::DiarySealer sealer(seal->header, seal->key);
        QByteArray sealed;
        const auto put = [&] {
            const bool written = file.write(sealed) == sealed.size();
            sealed.resize(0);
            return written;
        };
        for (int first = 0; first < count; first += recordsPerPiece) {
            sealer.add(rows, first, std::min(first + recordsPerPiece, count), sealed);
            if (!put())
                return false;
        }
        // The blank last row, as a plain diary file ends.
        QByteArray blank;
        DiaryRecord().appendTo(blank);
        sealer.add(blank, sealed);
        sealer.finish(sealed);
        if (!put())
            return false;
        opensAgain = sealer.opensAgain();
        if (!opensAgain)
            return false;
        keepPreviousCopy(path);
        return true;
    });
    if (!opensAgain)
        return cannotSave(Failures::ofFile(path, Texts::tr("Its sealed contents did not open "
                                                           "again, so the file was left as it "
                                                           "was."))
                              .message);
    if (!written.ok())
        return cannotSave(written.message());
    diary.saved(path, FileStamp::of(path));
    return {};
}

Result<> protect(Diary &diary, const SharedSeal &seal, const Environment &environment)
{
    const QString path = diary.fileName();
    // Every text sealed first: until the diary file is replaced, the plain
    // diary and its texts stay as they were.
    QStringList sealedTexts;
    EntryTextReader clear = EntryTextReader::forMany(environment);
    const Result<> sealedAll =
        forEachText(diary, clear, [&](const EntryRow &entry, const EntryTextReader::Text &text) {
            const Result<QString> target =
                environment.entryTextFile(entry.subject, entry.date, seal.get());
            if (!target.ok())
                return Result<>(target.failure());
            const Result<> written = EntryTextFile::writeSealed(target.value(), text.content, *seal,
                                                                entry.date, entry.subject);
            if (written.ok())
                sealedTexts.append(target.value());
            return written;
        });
    if (!sealedAll.ok()) {
        removeAll(sealedTexts);
        return sealedAll;
    }

    if (const Result<> marked = WholeFile::write(protectingMarkOf(path), QByteArray());
        !marked.ok()) {
        removeAll(sealedTexts);
        return marked;
    }
    diary.setSeal(seal);
    if (const Result<> saved = save(diary, path); !saved.ok()) {
        diary.setSeal({});
        removeAll(sealedTexts);
        QFile::remove(protectingMarkOf(path));
        return saved;
    }

    // The diary is private now; its texts in the clear go for good, not to
    // the trash, where they would stay readable.
    EntryTextReader sealed(environment, seal.get());
    const Result<> removed =
        forEachText(diary, sealed, [&](const EntryRow &entry, const EntryTextReader::Text &) {
            const Result<QString> plain = environment.entryTextFile(entry.subject, entry.date);
            return plain.ok() ? EntryTextFile::remove(plain.value()) : Result<>();
        });
    if (removed.ok())
        QFile::remove(protectingMarkOf(path));
    return removed;
}

Result<> changePassword(Diary &diary, const SharedSeal &seal)
{
    const QString path = diary.fileName();
    const SharedSeal before = diary.seal();
    diary.setSeal(seal);
    if (const Result<> saved = save(diary, path); !saved.ok()) {
        diary.setSeal(before);
        return saved;
    }
    // The last good copy would still open with the old password: it goes
    // once the new file is proven on disk.
    const Result<QByteArray> written = WholeFile::read(QFileInfo(path), maxFileBytes);
    if (written.ok() && PrivateDiary::openDiary(written.value(), seal->key).ok())
        QFile::remove(previousCopyOf(path));
    return {};
}

Result<> removeProtection(Diary &diary, const Environment &environment)
{
    const QString path = diary.fileName();
    const SharedSeal seal = diary.seal();
    QStringList clearTexts;
    QStringList sealedTexts;
    EntryTextReader sealed = EntryTextReader::forMany(environment, seal.get());
    const Result<> writtenAll =
        forEachText(diary, sealed, [&](const EntryRow &entry, const EntryTextReader::Text &text) {
            const Result<QString> target = environment.entryTextFile(entry.subject, entry.date);
            if (!target.ok())
                return Result<>(target.failure());
            sealedTexts.append(text.path);
            // A clear text already there is another diary's of the same
            // entry; it stays.
            if (EntryTextFile::exists(target.value()))
                return Result<>();
            const Result<> written = WholeFile::write(target.value(), text.content);
            if (written.ok())
                clearTexts.append(target.value());
            return written;
        });
    if (!writtenAll.ok()) {
        removeAll(clearTexts);
        return writtenAll;
    }
    diary.setSeal({});
    if (const Result<> saved = DiaryFile::save(diary, path); !saved.ok()) {
        diary.setSeal(seal);
        removeAll(clearTexts);
        return saved;
    }
    removeAll(sealedTexts);
    QFile::remove(previousCopyOf(path));
    return {};
}

} // namespace PrivateDiaryFile
