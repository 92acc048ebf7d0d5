#include "backupfile.h"

#include "core/diaryfile.h"
#include "core/entrytextfile.h"
#include "core/environment.h"
#include "core/wholefile.h"
#include "ziparchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace BackupFile
{

namespace
{

constexpr qint64 noteMaxBytes = 1000000;

QString tr(const char *text)
{
    return QCoreApplication::translate("BackupFile", text);
}

QString textsMember(const QString &fileName)
{
    return DiaryBackup::TextsFolder + u'/' + DiaryBackup::zipNameOf(fileName);
}

} // namespace

Result<Written> write(const QString &zipPath, const QString &diaryPath,
                      const Environment &environment, const QString &made)
{
    // Without the entry folder there is no text to back up or restore.
    if (!environment.entryFolder().ok())
        return environment.entryFolder().failure();
    const QString entryFolder = environment.entryFolder().value();
    const Result<QByteArray> diary = WholeFile::read(QFileInfo(diaryPath), DiaryFile::MaxBytes);
    if (!diary.ok())
        return diary.failure();
    const DiaryBackup::NamedTexts named =
        DiaryBackup::textsOf(DiaryFile::decode(diary.value()), environment);
    const QString diaryName = QFileInfo(diaryPath).fileName();
    const QDateTime now(environment.today(), environment.now());

    Written written;
    written.unnamed = named.unnamed;
    const Result<> zipped = WholeFile::write(zipPath, [&](QIODevice &device) {
        ZipArchive::Writer zip(device);
        if (!zip.add(DiaryBackup::zipNameOf(diaryName), diary.value(),
                     QFileInfo(diaryPath).lastModified()))
            return false;
        // A diary file of the note's own name goes without the note.
        if (diaryName.compare(DiaryBackup::NoteName, Qt::CaseInsensitive) != 0) {
            const QStringList lines = DiaryBackup::noteLines(diaryName, entryFolder, made);
            if (!zip.add(DiaryBackup::NoteName,
                         (lines.join(QLatin1String("\r\n")) + "\r\n").toUtf8(), now))
                return false;
        }
        for (const QString &name : named.fileNames) {
            const QFileInfo text(QDir(entryFolder).filePath(name));
            if (!EntryTextFile::exists(text)) {
                written.missing.append(name);
                continue;
            }
            const Result<QByteArray> content = EntryTextFile::readContent(text);
            if (!content.ok()) {
                written.missing.append(content.message());
                continue;
            }
            if (!zip.add(textsMember(name), content.value(), text.lastModified()))
                return false;
            ++written.texts;
        }
        return zip.finish();
    });
    if (!zipped.ok())
        return zipped.failure();
    return written;
}

Result<DiaryBackup::Contents> contentsOf(const QString &zipPath)
{
    const Result<QStringList> names = ZipArchive::namesIn(zipPath);
    if (!names.ok())
        return names.failure();
    return DiaryBackup::contentsOf(names.value());
}

Result<Restored> restore(const QString &zipPath, const DiaryBackup::Contents &contents,
                         const QString &diaryPath, const Environment &environment,
                         const AskClash &ask)
{
    if (!environment.entryFolder().ok())
        return environment.entryFolder().failure();
    const QDir folder(environment.entryFolder().value());
    if (!Environment::makePrivateFolder(folder.path()))
        return Failures::ofFile(folder.path(), tr("The folder cannot be made."));
    Restored restored;
    Failure failure;
    const auto writeFile = [&failure](const QString &path, const QByteArray &bytes) {
        const Result<> written = WholeFile::write(path, bytes);
        if (!written.ok())
            failure = written.failure();
        return written.ok();
    };
    // Beside the text there, under the first name that is free or already
    // holds these bytes.
    const auto putBeside = [&](const QString &name, const QByteArray &bytes) {
        for (int attempt = 1;; ++attempt) {
            const QString beside = DiaryBackup::besideName(name, attempt);
            const QString path = folder.filePath(beside);
            if (EntryTextFile::exists(path)) {
                const Result<QByteArray> there = EntryTextFile::readContent(QFileInfo(path));
                if (!there.ok() || there.value() != bytes)
                    continue;
            } else if (!writeFile(path, bytes)) {
                return false;
            }
            restored.besides.append(beside);
            return true;
        }
    };
    const auto restoreText = [&](const QString &name, const QByteArray &bytes) {
        const QString path = folder.filePath(name);
        const QFileInfo there(path);
        if (!EntryTextFile::exists(there)) {
            ++restored.added;
            return writeFile(path, bytes);
        }
        const Result<QByteArray> content = EntryTextFile::readContent(there);
        // A link or a folder under the name is never written through.
        if (!content.ok() || there.isSymLink())
            return putBeside(name, bytes);
        if (content.value() == bytes) {
            ++restored.alreadyThere;
            return true;
        }
        switch (ask(name, DiaryBackup::besideName(name, 1))) {
        case Clash::Keep:
            ++restored.kept;
            return true;
        case Clash::Replace:
            ++restored.replaced;
            return writeFile(path, bytes);
        case Clash::KeepBoth:
            break;
        }
        return putBeside(name, bytes);
    };

    const auto maxBytesOf = [&contents](const QString &member) {
        if (member == contents.diaryMember)
            return DiaryFile::MaxBytes;
        return DiaryBackup::textFileOf(member).isEmpty() ? noteMaxBytes : EntryTextFile::MaxBytes;
    };
    const Result<> read = ZipArchive::readEach(
        zipPath, maxBytesOf, [&](const QString &member, const QByteArray &bytes) {
            if (member == contents.diaryMember)
                return writeFile(diaryPath, bytes);
            const QString name = DiaryBackup::textFileOf(member);
            return name.isEmpty() || restoreText(name, bytes);
        });
    if (!read.ok())
        return read.failure();
    if (!failure.message.isEmpty())
        return failure;
    return restored;
}

} // namespace BackupFile
