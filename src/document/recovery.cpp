#include "recovery.h"

#include "core/diary.h"
#include "core/diaryfile.h"
#include "core/diaryjournal.h"
#include "core/environment.h"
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

// The diary the changes were made to, as it is on disk now; an untitled one
// when they were made to an untitled diary or its file cannot be read.
void openBase(QWidget *window, Diary &diary, const QString &fileName)
{
    if (fileName.isEmpty() || !QFileInfo::exists(fileName)) {
        diary.clear();
        diary.setFileName(fileName);
        return;
    }
    DiaryReadResult read = DiaryFile::read(fileName);
    if (!read.ok()) {
        diary.clear();
        Messages::notify(window, read.error, Recovery::tr("Diary"), Messages::Icon::Exclamation);
        return;
    }
    diary.load(std::move(read.rows), fileName, read.stamp);
}

} // namespace

void offerRecovery(QWidget *window, Diary &diary, EntryGrid &grid, const Environment &environment)
{
    const QString folder = environment.journalFolder();
    for (const DiaryJournal::Found &found : DiaryJournal::leftBehind(folder)) {
        const QString name =
            found.diaryFileName.isEmpty() ? Recovery::tr("Untitled") : found.diaryFileName;
        const QDateTime started = found.started.toLocalTime();
        const QString when = environment.regional().shortDate(started.date()) + u' ' +
                             environment.regional().timeText(started.time());
        const QString question =
            Recovery::tr("Unsaved entries of %1 from %2 were found. Restore them?").arg(name, when);
        if (!Messages::askYesNo(window, question, Recovery::tr("Diary"))) {
            DiaryJournal::remove(found.path);
            continue;
        }
        openBase(window, diary, found.diaryFileName);
        {
            BusyPointer busy;
            DiaryJournal::replay(found.path, diary);
            diary.setModified(true);
            grid.setRow(grid.rows() - 1);
            grid.setCol(2);
        }
        // The changes are this copy's now, in its own journal.
        DiaryJournal::remove(found.path);
        return;
    }
}
