#include "backupfile.h"

#include "core/diaryfile.h"
#include "core/entrytextfile.h"
#include "core/entrytextreader.h"
#include "core/environment.h"
#include "core/privatediary.h"
#include "core/privatediaryfile.h"
#include "core/wholefile.h"
#include "ziparchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStorageInfo>
#include <optional>
#include <vector>

namespace BackupFile
{

namespace
{

constexpr qint64 noteMaxBytes = 1000000;

// The texts of this file in the user's language.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BackupFile)
};

// The records of a diary file's bytes; a private diary's opened with seal.
Result<DiaryRecords> recordsOf(const QByteArray &bytes, const QString &path,
                               const PrivateSeal *seal)
{
    if (!PrivateHeader::isPrivate(bytes))
        return DiaryFile::decode(bytes);
    if (!seal)
        return Failures::ofFile(path, Texts::tr("It is a private diary, which opens with its "
                                                "password."));
    const SealResult<QByteArray> records = PrivateDiary::openDiary(bytes, seal->key);
    if (!records.ok())
        return records.failure(path);
    return DiaryFile::decode(records.value());
}

QString textsMember(const QString &fileName)
{
    return DiaryBackup::TextsFolder + u'/' + DiaryBackup::zipNameOf(fileName);
}

// The members of a backup, their number and their size unpacked checked
// against the most a backup may hold.
Result<std::vector<ZipArchive::Member>> checkedMembers(const QString &zipPath)
{
    Result<std::vector<ZipArchive::Member>> members = ZipArchive::membersIn(zipPath, MaxMembers);
    if (!members.ok())
        return members;
    qint64 unpacked = 0;
    for (const ZipArchive::Member &member : members.value()) {
        unpacked += member.size;
        if (member.size > MaxUnpackedBytes || unpacked > MaxUnpackedBytes)
            return Failures::ofFile(zipPath, Texts::tr("Its files would come to more than %1 MB "
                                                       "unpacked, more than a diary's backup can.")
                                                 .arg(MaxUnpackedBytes / 1000000));
    }
    return members;
}

// Megabytes for a message, rounded up.
qint64 megabytes(qint64 bytes)
{
    return (bytes + 999999) / 1000000;
}

// What becomes of a text of the backup.
enum class Action { None, Add, Replace, Beside };

struct PlannedText {
    ZipArchive::Member member;
    QString name;
    Action action = Action::None;
    // Where it goes: its own name, or the name beside.
    QString path;
    // The name it takes beside the one there, and whether a file of that
    // name holds its bytes already.
    QString beside;
    bool besideHoldsIt = false;
};

// The files a restore has written, so that a restore that fails or is
// cancelled can take them back: a file it added is removed, one it replaced
// is put back from where it was kept aside.
class Undo
{
public:
    void added(const QString &path) { done_.push_back({path, {}}); }
    void replaced(const QString &path, const QString &aside) { done_.push_back({path, aside}); }

    // Takes every change back, the last first; says which files could not
    // be put back.
    QStringList undo()
    {
        QStringList notBack;
        for (auto change = done_.crbegin(); change != done_.crend(); ++change) {
            const bool removed = !QFileInfo::exists(change->path) || QFile::remove(change->path);
            if (!removed ||
                (!change->aside.isEmpty() && !QFile::rename(change->aside, change->path)))
                notBack.append(QDir::toNativeSeparators(change->path));
        }
        done_.clear();
        return notBack;
    }

    // The restore is whole: what was kept aside goes.
    void keep()
    {
        for (const Change &change : done_) {
            if (!change.aside.isEmpty())
                QFile::remove(change.aside);
        }
        done_.clear();
    }

private:
    struct Change {
        QString path;
        QString aside;
    };
    std::vector<Change> done_;
};

// A free name beside path, hidden, for the file there while the restore
// runs.
QString asideName(const QString &path)
{
    const QFileInfo file(path);
    for (int attempt = 1;; ++attempt) {
        const QString aside = file.dir().filePath(
            QStringLiteral(".%1.%2.before-restore").arg(file.fileName()).arg(attempt));
        if (!EntryTextFile::exists(aside))
            return aside;
    }
}

// Whether the plain file at path holds exactly bytes.
bool holds(const QFileInfo &file, const QByteArray &bytes)
{
    if (file.size() != bytes.size())
        return false;
    const Result<QByteArray> there = EntryTextFile::readContent(file);
    return there.ok() && there.value() == bytes;
}

} // namespace

Result<Written> write(const QString &zipPath, const QString &diaryPath,
                      const Environment &environment, const QString &made, const PrivateSeal *seal)
{
    // Without the entry folder there is no text to back up or restore.
    if (!environment.entryFolder().ok())
        return environment.entryFolder().failure();
    const QString entryFolder = environment.entryFolder().value();
    const Result<QByteArray> diary =
        WholeFile::read(QFileInfo(diaryPath), PrivateDiaryFile::MaxBytes);
    if (!diary.ok())
        return diary.failure();
    const Result<DiaryRecords> records = recordsOf(diary.value(), diaryPath, seal);
    if (!records.ok())
        return records.failure();
    const QString diaryName = QFileInfo(diaryPath).fileName();
    const QDateTime now(environment.today(), environment.now());

    Written written;
    // Why the zip did not take a member, in the zip library's words or the
    // system's; the write only learns that it failed.
    Result<> zipResult;
    const Result<> zipped = WholeFile::write(zipPath, [&](QIODevice &device) {
        ZipArchive::Writer zip(device);
        const auto add = [&](const QString &name, const QByteArray &bytes,
                             const QDateTime &modified) {
            zipResult = zip.add(name, bytes, modified);
            return zipResult.ok();
        };
        if (!add(DiaryBackup::zipNameOf(diaryName), diary.value(),
                 QFileInfo(diaryPath).lastModified()))
            return false;
        // A diary file of the note's own name goes without the note.
        if (diaryName.compare(DiaryBackup::NoteName, Qt::CaseInsensitive) != 0) {
            const QStringList lines = DiaryBackup::noteLines(diaryName, entryFolder, made);
            if (!add(DiaryBackup::NoteName, (lines.join(QLatin1String("\r\n")) + "\r\n").toUtf8(),
                     now))
                return false;
        }
        // A private diary's texts go as they are on disk, sealed.
        EntryTextReader texts = EntryTextReader::forMany(environment, seal);
        texts.keepSealed();
        QSet<QString> done;
        for (int row = 0; row < records->count(); ++row) {
            const EntryTextReader::Text text = texts.read(records->row(row));
            const QString name = text.path.mid(text.path.lastIndexOf(u'/') + 1);
            if (text.status == EntryTextReader::Text::Status::NoText || done.contains(name))
                continue;
            done.insert(name);
            switch (text.status) {
            case EntryTextReader::Text::Status::Unnamed:
                ++written.unnamed;
                continue;
            case EntryTextReader::Text::Status::Missing:
                written.missing.append(name);
                continue;
            case EntryTextReader::Text::Status::Unreadable:
                written.missing.append(text.why);
                continue;
            default:
                break;
            }
            if (!add(textsMember(name), text.content, QFileInfo(text.path).lastModified()))
                return false;
            ++written.texts;
        }
        zipResult = zip.finish();
        return zipResult.ok();
    });
    if (!zipResult.ok())
        return zipResult.failure();
    if (!zipped.ok())
        return zipped.failure();
    return written;
}

Result<DiaryBackup::Contents> contentsOf(const QString &zipPath)
{
    const Result<std::vector<ZipArchive::Member>> members = checkedMembers(zipPath);
    if (!members.ok())
        return members.failure();
    QStringList names;
    names.reserve(qsizetype(members->size()));
    for (const ZipArchive::Member &member : members.value())
        names.append(member.name);
    return DiaryBackup::contentsOf(names);
}

Result<Restored> restore(const QString &zipPath, const DiaryBackup::Contents &contents,
                         const QString &diaryPath, const Environment &environment,
                         const AskClash &ask, const Progress &progress, const Unlock &unlock)
{
    if (!environment.entryFolder().ok())
        return environment.entryFolder().failure();
    const QDir folder(environment.entryFolder().value());
    if (!Environment::makePrivateFolder(folder.path()))
        return Failures::ofFile(folder.path(), Texts::tr("The folder cannot be made."));
    // The zip is looked at again: it may have changed since it was chosen.
    const Result<std::vector<ZipArchive::Member>> members = checkedMembers(zipPath);
    if (!members.ok())
        return members.failure();
    QStringList names;
    qint64 unpackedBytes = 0;
    for (const ZipArchive::Member &member : members.value()) {
        names.append(member.name);
        unpackedBytes += member.size;
    }
    const Result<DiaryBackup::Contents> checked = DiaryBackup::contentsOf(names);
    if (!checked.ok())
        return checked.failure();
    if (checked->diaryMember != contents.diaryMember)
        return Failures::ofFile(zipPath, Texts::tr("The zip file changed while it was restored."));

    Restored restored;
    // Thousandths of the whole: checking the members is the first half,
    // writing the files the second.
    int shown = -1;
    const auto tell = [&](int perMille) {
        if (!progress || perMille == shown)
            return true;
        shown = perMille;
        restored.cancelled = !progress(perMille);
        return !restored.cancelled;
    };
    const auto cancelled = [] { return Failure{}; };

    // Every member is read whole and checked before anything is written.
    const auto maxBytesOf = [&contents](const QString &member) {
        if (member == contents.diaryMember)
            return PrivateDiaryFile::MaxBytes;
        return DiaryBackup::textFileOf(member).isEmpty() ? noteMaxBytes : EntryTextFile::MaxBytes;
    };
    const qint64 checkWork = unpackedBytes + qint64(members->size()) + 1;
    qint64 checkDone = 0;
    QByteArray diary;
    std::vector<PlannedText> texts;
    // Whether each text the backup holds is the one there: none, the same,
    // another, or something that is not a plain file.
    enum class There { Nothing, Same, Other, NotPlain };
    std::vector<There> there;
    const Result<> read = ZipArchive::readEach(
        zipPath, maxBytesOf,
        [&](const ZipArchive::Member &member, const QByteArray &bytes) -> Result<> {
            checkDone += member.size + 1;
            if (member.name == contents.diaryMember) {
                diary = bytes;
            } else if (const QString name = DiaryBackup::textFileOf(member.name); !name.isEmpty()) {
                const QFileInfo file(folder.filePath(name));
                There state = There::Nothing;
                if (file.isSymLink() || (EntryTextFile::exists(file) && !file.isFile()))
                    state = There::NotPlain;
                else if (EntryTextFile::exists(file))
                    state = holds(file, bytes) ? There::Same : There::Other;
                PlannedText text{member, name, Action::None, file.filePath(), {}, false};
                if (state == There::Other || state == There::NotPlain) {
                    // The first name beside that is free or holds these bytes.
                    for (int attempt = 1; text.beside.isEmpty(); ++attempt) {
                        const QString beside = DiaryBackup::besideName(name, attempt);
                        const QFileInfo besideFile(folder.filePath(beside));
                        if (!EntryTextFile::exists(besideFile)) {
                            text.beside = beside;
                        } else if (besideFile.isFile() && !besideFile.isSymLink() &&
                                   holds(besideFile, bytes)) {
                            text.beside = beside;
                            text.besideHoldsIt = true;
                        }
                    }
                }
                texts.push_back(std::move(text));
                there.push_back(state);
            }
            if (!tell(int(500 * checkDone / checkWork)))
                return cancelled();
            return {};
        });
    if (restored.cancelled)
        return restored;
    if (!read.ok())
        return read.failure();

    // Only the texts the diary's entries name are restored.
    // A private diary's are named by its key, which its password unlocks.
    SharedSeal seal;
    if (PrivateHeader::isPrivate(diary)) {
        seal = unlock ? unlock(diary) : SharedSeal();
        if (!seal) {
            restored.cancelled = true;
            return restored;
        }
    }
    const Result<DiaryRecords> records = recordsOf(diary, diaryPath, seal.get());
    if (!records.ok())
        return records.failure();
    const DiaryBackup::NamedTexts named =
        DiaryBackup::textsOf(records.value(), environment, seal.get());
    const QSet<QString> namedTexts(named.fileNames.begin(), named.fileNames.end());
    qint64 textBytes = 0;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        PlannedText &text = texts[k];
        if (!namedTexts.contains(text.name)) {
            restored.notNamed.append(text.name);
            continue;
        }
        switch (there[k]) {
        case There::Nothing:
            text.action = Action::Add;
            ++restored.added;
            break;
        case There::Same:
            ++restored.alreadyThere;
            break;
        case There::Other:
            switch (ask(text.name, text.beside)) {
            case Clash::Keep:
                ++restored.kept;
                break;
            case Clash::Replace:
                text.action = Action::Replace;
                ++restored.replaced;
                break;
            case Clash::KeepBoth:
                text.action = Action::Beside;
                break;
            }
            break;
        case There::NotPlain:
            text.action = Action::Beside;
            break;
        }
        if (text.action == Action::Beside) {
            restored.besides.append(text.beside);
            text.path = folder.filePath(text.beside);
            if (text.besideHoldsIt)
                text.action = Action::None;
        }
        if (text.action != Action::None)
            textBytes += text.member.size;
    }

    // The room the files need, on the disk of the entry folder and that of
    // the diary file (which may be one), before anything is written.
    const QStorageInfo textsDisk(folder.path());
    const QStorageInfo diaryDisk(QFileInfo(diaryPath).absolutePath());
    const bool oneDisk = textsDisk.rootPath() == diaryDisk.rootPath();
    const auto roomFor = [&](const QStorageInfo &disk, qint64 bytes,
                             const QString &where) -> Result<> {
        if (!disk.isValid() || bytes <= disk.bytesAvailable())
            return {};
        return Failures::ofFile(where,
                                Texts::tr("There is not room enough: the restore needs %1 MB "
                                          "here, and the disk has %2 MB free.")
                                    .arg(megabytes(bytes))
                                    .arg(disk.bytesAvailable() / 1000000));
    };
    const Result<> room = oneDisk ? roomFor(textsDisk, textBytes + diary.size(), folder.path())
                                  : roomFor(textsDisk, textBytes, folder.path());
    if (!room.ok())
        return room.failure();
    if (!oneDisk) {
        if (const Result<> diaryRoom =
                roomFor(diaryDisk, diary.size(), QFileInfo(diaryPath).absolutePath());
            !diaryRoom.ok())
            return diaryRoom.failure();
    }
    // Now the texts are written, each read once more and held against what
    // was checked, and the diary file last: a diary file that cannot be
    // written is left as it was, and the texts are taken back.
    QHash<QString, const PlannedText *> planned;
    for (const PlannedText &text : texts) {
        if (text.action != Action::None)
            planned.insert(text.member.name, &text);
    }
    const qint64 writeWork = textBytes + diary.size() + qint64(planned.size()) + 1;
    qint64 writeDone = 0;
    Undo undo;
    const auto writeText = [&](const PlannedText &text, const QByteArray &bytes) -> Result<> {
        if (text.action != Action::Replace) {
            // Nothing stands under the name: it was free when checked, and
            // a file that came since is never replaced unasked.
            if (EntryTextFile::exists(text.path))
                return Failures::ofFile(text.path, Texts::tr("A file of this name came while the "
                                                             "backup was restored."));
            const Result<> written = WholeFile::write(text.path, bytes);
            if (written.ok())
                undo.added(text.path);
            return written;
        }
        const QFileInfo file(text.path);
        // A link, or anything but a plain file, is never written through.
        if (file.isSymLink() || !file.isFile())
            return Failures::ofFile(text.path, Texts::tr("It is no longer a plain file."));
        const QString aside = asideName(text.path);
        QFile old(text.path);
        if (!old.rename(aside))
            return Failures::ofFile(text.path, Failures::reasonOf(old));
        const Result<> written = WholeFile::write(text.path, bytes);
        undo.replaced(text.path, aside);
        if (written.ok())
            QFile::setPermissions(text.path, QFile::permissions(aside));
        return written;
    };
    const auto maxBytesToWrite = [&](const QString &member) -> qint64 {
        return planned.contains(member) ? EntryTextFile::MaxBytes : -1;
    };
    Result<> wrote = ZipArchive::readEach(
        zipPath, maxBytesToWrite,
        [&](const ZipArchive::Member &member, const QByteArray &bytes) -> Result<> {
            const PlannedText &text = *planned.value(member.name);
            if (member.size != text.member.size || member.crc != text.member.crc)
                return Failures::ofFile(zipPath,
                                        Texts::tr("The zip file changed while it was restored."));
            if (Result<> written = writeText(text, bytes); !written.ok())
                return written;
            writeDone += member.size + 1;
            if (!tell(500 + int(500 * writeDone / writeWork)))
                return cancelled();
            return {};
        });
    if (wrote.ok() && !restored.cancelled)
        wrote = WholeFile::write(diaryPath, diary);
    if (!wrote.ok() || restored.cancelled) {
        const QStringList notBack = undo.undo();
        if (notBack.isEmpty())
            return restored.cancelled ? Result<Restored>(restored) : wrote.failure();
        QStringList message;
        if (!wrote.ok())
            message << wrote.message() << QString();
        message << Texts::tr("These files could not be put back as they were:") << notBack;
        return Failure{message.join(u'\n')};
    }
    undo.keep();
    tell(1000);
    return restored;
}

} // namespace BackupFile
