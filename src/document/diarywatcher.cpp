/*
 * Watches the diary's file, the file's folder and the entry folder, and waits on a single-shot
 * timer after each change before check runs. check reads the diary again when its file changed and
 * nothing here is unsaved; otherwise it sets a note that Save will merge. When a folder changed or
 * a diary was opened, offerCopies then looks for conflict copies in the diary's folder and the
 * entry folder. Copies of the diary file are merged through DiaryMerging and then saved. Copies of
 * entry texts are matched to rows and merged one at a time. Each step waits until mayAct says the
 * window is free. changingRows_ keeps the watcher's own row changes from looking like a newly
 * opened diary.
 */
#include "diarywatcher.h"

#include "core/conflictcopies.h"
#include "core/diary.h"
#include "core/entrytextfile.h"
#include "core/environment.h"
#include "core/privatediary.h"
#include "core/privateseal.h"
#include "core/trash.h"
#include "diarymerging.h"
#include "filecommands.h"
#include "widgets/busypointer.h"
#include "widgets/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QWidget>

namespace
{

// Gives the code in this namespace tr under the DiaryWatcher context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DiaryWatcher)
};

// Long enough for a sync tool to have put a file in place, short enough to
// seem at once.
constexpr int settleMilliseconds = 250;

QString absolute(const QString &path)
{
    // Makes the path absolute and removes "." and ".." parts, so paths from different sources
    // compare as equal strings. Symbolic links are not resolved.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

// One conflict copy of an entry's text: the copy's path, the text file it copies, and the diary
// row of that entry.
struct DiaryWatcher::TextCopy {
    QString path;
    QString original;
    int row = -1;
};

DiaryWatcher::DiaryWatcher(QWidget *window, Diary &diary, EntryGrid &grid,
                           const Environment &environment, FileCommands &files,
                           std::function<bool()> mayAct)
    : QObject(window), window_(window), diary_(diary), grid_(grid), environment_(environment),
      files_(files), mayAct_(std::move(mayAct))
{
    // start restarts a running timer. A burst of change events therefore gives one check,
    // settleMilliseconds after the last event.
    settle_.setSingleShot(true);
    connect(&settle_, &QTimer::timeout, this, &DiaryWatcher::check);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this,
            [this] { checkLater(settleMilliseconds); });
    // A changed folder may hold a new conflict copy, so copies are looked for again.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        copiesToLookFor_ = true;
        checkLater(settleMilliseconds);
    });
    // Another diary, or the same one opened again: its copies are looked
    // for once it is shown.
    connect(&diary_, &Diary::modelReset, this, [this] {
        // A reset caused by this watcher's own reload or merge is skipped. It must not clear the
        // note or look for copies as if another diary had been opened.
        if (changingRows_)
            return;
        setNote({});
        watchFiles();
        copiesToLookFor_ = true;
        // With a delay of zero, check runs once control is back in the event loop, after the reset
        // has been handled.
        checkLater(0);
    });
    connect(&diary_, &Diary::fileNameChanged, this, [this] {
        setNote({});
        watchFiles();
    });
    // A change here, or a save, makes what was said about the file old news.
    connect(&diary_, &Diary::modifiedChanged, this, [this] { setNote({}); });
}

void DiaryWatcher::watchFiles()
{
    // The entry folder, where every diary's texts are, is watched as long as
    // the window is open; the diary's file and its folder while it has them.
    // Only what changed is asked of the system: to watch a folder, it goes
    // over every file the folder holds, thousands of texts in the entry folder.
    QStringList wanted;
    if (environment_.entryFolder().ok())
        wanted.append(environment_.entryFolder().value());
    if (!diary_.fileName().isEmpty())
        wanted << diary_.fileName() << QFileInfo(diary_.fileName()).absolutePath();
    // The diary's folder can be the entry folder itself; without this, that path would be listed
    // twice.
    wanted.removeDuplicates();
    const QStringList watched = watcher_.files() + watcher_.directories();
    QStringList unwanted;
    // Paths no longer wanted are dropped, such as the previous diary's file and folder.
    for (const QString &path : watched) {
        if (!wanted.contains(path))
            unwanted.append(path);
    }
    if (!unwanted.isEmpty())
        watcher_.removePaths(unwanted);
    for (const QString &path : std::as_const(wanted)) {
        // Only paths that exist are added. A missing one is tried again on the next call to
        // watchFiles.
        if (!watched.contains(path) && QFileInfo::exists(path))
            watcher_.addPath(path);
    }
}

void DiaryWatcher::checkLater(int milliseconds)
{
    settle_.start(milliseconds);
}

void DiaryWatcher::check()
{
    // While a command or dialog is running, the check is put off by another settle interval
    // instead of being dropped. It keeps coming back until the window is free.
    if (!mayAct_()) {
        checkLater(settleMilliseconds);
        return;
    }
    // A file replaced by a rename is no longer the one watched.
    if (!diary_.fileName().isEmpty() && !watcher_.files().contains(diary_.fileName()))
        watchFiles();
    const QString path = diary_.fileName();
    // The file stamp kept with the diary tells whether the file on disk differs from the one it
    // describes.
    if (!path.isEmpty() && diary_.fileStamp().changedOnDisk(path)) {
        // Reading the file again here would lose the unsaved changes. Instead the note is set, and
        // WriteDiary merges the two at Save.
        if (diary_.isModified())
            setNote(Texts::tr("changed on disk: merged with the changes here when saved"));
        else
            reload();
    }
    // offerCopies runs from the event loop after check returns, and checks mayAct again. If the
    // window is busy, another check is scheduled, and it comes back here because copiesToLookFor_
    // is still set.
    if (copiesToLookFor_)
        QTimer::singleShot(0, this, [this] {
            if (mayAct_())
                offerCopies();
            else
                checkLater(settleMilliseconds);
        });
}

void DiaryWatcher::reload()
{
    DiaryRecords records;
    FileStamp stamp;
    const Result<> read = DiaryMerging(window_, diary_, grid_, environment_)
                              .readVersion(diary_.fileName(), records, stamp);
    // A file that cannot be read as this diary is left to Save, which asks
    // before it replaces it.
    if (!read.ok()) {
        // The diary keeps its rows and stamp. Later checks find the same change and set the same
        // note, which setNote ignores.
        setNote(Texts::tr("changed on disk, and it cannot be read as this diary"));
        return;
    }
    BusyPointer busy;
    // The flag is set around the reload so that the modelReset handler skips the reset this
    // causes.
    changingRows_ = true;
    DiaryMerging::keepingCurrentEntry(diary_, grid_,
                                      [&] { diary_.reload(std::move(records), stamp); });
    changingRows_ = false;
    setNote(Texts::tr("read again from disk at %1")
                .arg(environment_.regional().timeText(environment_.now())));
}

void DiaryWatcher::setNote(const QString &note)
{
    // noteChanged is emitted only when the text actually changes.
    if (note == note_)
        return;
    note_ = note;
    emit noteChanged();
}

void DiaryWatcher::offerCopies()
{
    // The flag is cleared first. A later folder change sets it again.
    copiesToLookFor_ = false;
    if (diary_.fileName().isEmpty())
        return;
    QStringList folders{QFileInfo(diary_.fileName()).absolutePath()};
    if (environment_.entryFolder().ok())
        folders.append(absolute(environment_.entryFolder().value()));
    folders.removeDuplicates();
    const QString diaryFile = absolute(diary_.fileName());
    QStringList diaryCopies;
    QStringList others;
    for (const QString &folder : folders) {
        for (const ConflictCopies::Copy &copy : ConflictCopies::inFolder(folder)) {
            // offered_ holds every copy already offered, whether or not it was merged. A copy the
            // user declined is not asked about again while this watcher exists.
            if (offered_.contains(copy.path))
                continue;
            // Copies whose original is the diary file are set apart. All other copies are matched
            // against the diary's texts in textCopies, and those of no entry are dropped there.
            if (absolute(copy.original) == diaryFile)
                diaryCopies.append(copy.path);
            else
                others.append(copy.path);
        }
    }
    // textCopies walks every row, so it is not called when there are no other copies.
    const QList<TextCopy> texts = others.isEmpty() ? QList<TextCopy>() : textCopies(others);
    if (diaryCopies.isEmpty() && texts.isEmpty())
        return;

    QStringList names;
    for (const QString &copy : diaryCopies)
        names.append(QDir::toNativeSeparators(copy));
    for (const TextCopy &copy : texts)
        names.append(QDir::toNativeSeparators(copy.path));
    // The copies are marked before the question is asked, so a No answer also keeps them from
    // being offered again.
    for (const QString &copy : diaryCopies)
        offered_.insert(copy);
    for (const TextCopy &copy : texts)
        offered_.insert(copy.path);
    if (!Messages::askYesNo(
            window_,
            Texts::tr("A sync tool left copies of this diary's files, made when they were "
                      "changed on two computers at once:\n\n%1\n\nMerge them into the diary now? "
                      "Each copy goes to the trash once it has been merged; a copy not merged "
                      "stays where it is.")
                .arg(names.join(u'\n')),
            Texts::tr("Merge")))
        return;
    mergeCopies(diaryCopies, texts);
}

// The copies among paths of this diary's entries' texts.
QList<DiaryWatcher::TextCopy> DiaryWatcher::textCopies(const QStringList &paths) const
{
    QMultiHash<QString, QString> copyOf;
    // The key is the absolute path of the original, in the copy's own folder. The hash allows
    // several keys alike, because one text can have several copies.
    for (const QString &path : paths)
        copyOf.insert(absolute(QFileInfo(path).absolutePath() + u'/' +
                               ConflictCopies::originalOf(QFileInfo(path).fileName())),
                      path);
    QList<TextCopy> copies;
    const PrivateSeal *seal = diary_.seal().get();
    // The loop ends early once every copy has been matched. Each copy matches only the first row
    // whose text path is its original, because the match is erased.
    for (int row = 0; row < diary_.entryCount() && !copyOf.isEmpty(); ++row) {
        const EntryRow entry = diary_.row(row);
        const Result<QString> text = environment_.entryTextFile(entry.subject, entry.date, seal);
        if (!text.ok())
            continue;
        const QString original = absolute(text.value());
        // erase returns the next element, so every copy of this original is collected.
        for (auto found = copyOf.find(original); found != copyOf.end() && found.key() == original;
             found = copyOf.erase(found))
            copies.append({found.value(), text.value(), row});
    }
    return copies;
}

void DiaryWatcher::mergeCopies(const QStringList &diaryCopies, const QList<TextCopy> &textCopies)
{
    // The file may have been replaced since the question was asked: the
    // copies are merged into what it holds now.
    if (!diaryCopies.isEmpty() && !diary_.isModified() &&
        diary_.fileStamp().changedOnDisk(diary_.fileName()))
        reload();
    DiaryMerging merging(window_, diary_, grid_, environment_);
    QStringList merged;
    // Covers any model resets from the merges below.
    changingRows_ = true;
    for (const QString &copy : diaryCopies) {
        const DiaryMerging::Outcome outcome = merging.mergeCopy(copy);
        // A Cancel stops the remaining diary copies. The copies already merged are still saved and
        // sent to the trash below.
        if (outcome == DiaryMerging::Outcome::Cancelled)
            break;
        if (outcome == DiaryMerging::Outcome::Merged)
            merged.append(copy);
        else
            Messages::notify(window_,
                             Texts::tr("The copy %1 cannot be read as a version of this diary. "
                                       "It stays where it is.")
                                 .arg(QDir::toNativeSeparators(copy)),
                             Texts::tr("Merge"), Messages::Icon::Exclamation);
    }
    changingRows_ = false;
    // A copy goes only once what it held is safe in the diary's file.
    if (!merged.isEmpty()) {
        // If Save fails or is cancelled, no copy goes to the trash and no text copy is merged.
        if (!files_.save())
            return;
        for (const QString &copy : merged)
            trash(copy);
    }
    for (const TextCopy &copy : textCopies) {
        // Only a Cancel stops here. A text that cannot be read or written returns true, so the
        // next copy is still tried.
        if (!mergeTextCopy(copy))
            return;
    }
}

// Asks which of the entry's two texts to keep; false when the user cancels.
bool DiaryWatcher::mergeTextCopy(const TextCopy &copy)
{
    const EntryRow entry = diary_.row(copy.row);
    const PrivateSeal *seal = diary_.seal().get();
    // A missing file gives empty text, not a failure. In a private diary, the text is opened with
    // the key, the date and the subject.
    const auto textAt = [&](const QString &path) -> Result<QString> {
        if (!EntryTextFile::exists(path))
            return QString();
        const Result<QByteArray> bytes = EntryTextFile::readContent(QFileInfo(path));
        if (!bytes.ok())
            return bytes.failure();
        if (!seal)
            return EntryTextFile::textOf(bytes.value());
        const SealResult<QByteArray> opened =
            PrivateDiary::openText(seal->key, entry.date, entry.subject, bytes.value());
        if (!opened.ok())
            return opened.failure(path);
        return EntryTextFile::textOf(opened.value());
    };
    const Result<QString> mine = textAt(copy.original);
    const Result<QString> theirs = textAt(copy.path);
    // The copy stays where it is. Returning true lets the next copy go ahead.
    if (!mine.ok() || !theirs.ok()) {
        Messages::notify(window_, (mine.ok() ? theirs : mine).message(), Texts::tr("Merge"),
                         Messages::Icon::Exclamation);
        return true;
    }
    QString text = mine.value();
    if (theirs.value() != mine.value()) {
        // keep starts as Theirs, so when the original is missing, the copy's text is taken without
        // asking.
        Messages::Keep keep = Messages::Keep::Theirs;
        if (EntryTextFile::exists(copy.original))
            keep = Messages::askKeep(
                window_,
                Texts::tr("The text of the entry \"%1\" of %2 was changed here and elsewhere "
                          "at once.\n\nKeep both versions in one text, or which one?")
                    .arg(entry.subject, entry.date),
                Texts::tr("Merge"));
        if (keep == Messages::Keep::Cancel)
            return false;
        if (keep == Messages::Keep::Theirs)
            text = theirs.value();
        else if (keep == Messages::Keep::Both)
            text = EntryTextFile::bothVersions(mine.value(), theirs.value());
    }
    // The text is written only when it differs from the current one, or when there is no original
    // file. A missing original with an empty copy is written as an empty text.
    if (text != mine.value() || !EntryTextFile::exists(copy.original)) {
        const Result<> written =
            seal ? EntryTextFile::writeSealed(copy.original, EntryTextFile::contentOf(text), *seal,
                                              entry.date, entry.subject)
                 : EntryTextFile::write(copy.original, text);
        if (!written.ok()) {
            Messages::notify(window_, written.message(), Texts::tr("Merge"),
                             Messages::Icon::Exclamation);
            // The write failed, so the copy is kept and its text is not lost.
            return true;
        }
    }
    // The copy goes to the trash only after its text is in place.
    trash(copy.path);
    return true;
}

void DiaryWatcher::trash(const QString &path)
{
    // A failure here only warns, because the merge is already done.
    if (const Result<> trashed = Trash::moveToTrash(path); !trashed.ok())
        Messages::notify(window_,
                         Texts::tr("The copy was merged, but it could not go to the trash:\n%1")
                             .arg(trashed.message()),
                         Texts::tr("Merge"), Messages::Icon::Exclamation);
}
