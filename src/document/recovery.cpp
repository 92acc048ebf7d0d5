#include "recovery.h"

#include "core/diary.h"
#include "core/diaryfile.h"
#include "core/diaryjournal.h"
#include "core/environment.h"
#include "core/privatediaryfile.h"
#include "passwordcommands.h"
#include "widgets/busypointer.h"
#include "widgets/entrygrid.h"
#include "widgets/messages.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace
{

// The translation context of this file's texts.
struct Recovery {
    Q_DECLARE_TR_FUNCTIONS(Recovery)
};

void tell(QWidget *window, const QString &message)
{
    Messages::notify(window, message, Recovery::tr("Diary"), Messages::Icon::Exclamation);
}

// The diary the changes were made to, as it is on disk now; an untitled one
// when they were made to an untitled diary or its file cannot be read. A
// private diary is opened with its password; false when the user gave none,
// and its changes wait for the next start.
bool openBase(QWidget *window, Diary &diary, const QString &fileName,
              const Environment &environment)
{
    if (fileName.isEmpty() || !QFileInfo::exists(fileName)) {
        diary.clear();
        diary.setFileName(fileName);
        return true;
    }
    Result<> opened;
    if (PrivateDiaryFile::isPrivate(fileName)) {
        const SharedSeal seal = PasswordCommands::unlock(window, fileName);
        if (!seal)
            return false;
        BusyPointer busy;
        opened = PrivateDiaryFile::open(diary, fileName, seal, environment);
    } else {
        opened = DiaryFile::open(diary, fileName);
    }
    if (!opened.ok()) {
        diary.clear();
        tell(window, opened.message());
    }
    return true;
}

} // namespace

void offerRecovery(QWidget *window, Diary &diary, EntryGrid &grid, const Environment &environment)
{
    // Each journal stays locked until this is done with it, so that another
    // copy started at the same time does not offer the same changes.
    QList<DiaryJournal::Found> found = DiaryJournal::leftBehind(environment.journalFolder());
    if (!environment.earlierJournalFolder().isEmpty())
        found += DiaryJournal::leftBehind(environment.earlierJournalFolder());
    for (const DiaryJournal::Found &journal : found) {
        const QString name =
            journal.diaryFileName.isEmpty() ? Recovery::tr("Untitled") : journal.diaryFileName;
        const QDateTime started = journal.started.toLocalTime();
        const QString when = environment.regional().shortDate(started.date()) + u' ' +
                             environment.regional().timeText(started.time());
        const QString question =
            Recovery::tr("Unsaved entries of %1 from %2 were found. Restore them?").arg(name, when);
        if (!Messages::askYesNo(window, question, Recovery::tr("Diary"))) {
            if (const Result<> removed = DiaryJournal::remove(journal); !removed.ok())
                tell(window, removed.message());
            continue;
        }
        if (!openBase(window, diary, journal.diaryFileName, environment))
            return;
        Result<> replayed;
        {
            BusyPointer busy;
            replayed = DiaryJournal::replay(journal.path, diary);
            if (replayed.ok()) {
                diary.setModified(true);
                grid.setCurrentCell(diary.entryCount(), Diary::SubjectColumn);
            }
        }
        // A journal that cannot be read now is kept, to be offered again.
        if (!replayed.ok()) {
            tell(window, replayed.message());
            return;
        }
        // The changes are this copy's now, in its own journal.
        if (const Result<> removed = DiaryJournal::remove(journal); !removed.ok())
            tell(window, removed.message());
        return;
    }
}
