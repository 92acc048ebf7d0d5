/*
 * Runs File > Import: the dialog yields a plan, importPlan applies it to the diary under a
 * window-modal progress dialog, and run reports the outcome. Only when the import succeeds and is
 * not cancelled are the written texts recorded in imported_ and the first new row made current. A
 * failure is reported as a problem, and a cancelled import says nothing.
 */
#include "importcommand.h"

#include "core/diary.h"
#include "frmimport.h"
#include "widgets/entrygrid.h"
#include "widgets/messages.h"

#include <QCoreApplication>
#include <QProgressDialog>

ImportCommand::ImportCommand(QWidget *window, Diary &diary, EntryGrid &grid,
                             const Environment &environment, ImportedTexts &imported)
    : window_(window), diary_(diary), grid_(grid), environment_(environment), imported_(imported)
{
}

void ImportCommand::run()
{
    frmImport dialog(diary_, environment_, window_);
    // An accepted dialog that holds no plan imports nothing and says nothing.
    if (dialog.exec() != QDialog::Accepted || !dialog.plan())
        return;
    const Result<DiaryImport::Applied> applied = importPlan(*dialog.plan());
    if (!applied.ok()) {
        tell(tr("Nothing was imported.") + QStringLiteral("\n\n") + applied.message(), true);
        return;
    }
    if (applied->cancelled)
        return;
    tell(tr("Entries imported: %1. Save the diary to keep them.").arg(applied->added), false);
}

Result<DiaryImport::Applied> ImportCommand::importPlan(const DiaryImport::Plan &plan)
{
    const int total = int(plan.entries.size());
    QProgressDialog progress(tr("Importing the entries..."), tr("&Cancel"), 0, total, window_);
    progress.setObjectName(QStringLiteral("dlgImportProgress"));
    progress.setWindowTitle(tr("Import"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progressDelay_);
    progress.setAutoReset(false);
    progress.setValue(0);
    // Two hundred steps in all, as the export's.
    const int step = qMax(1, total / 200);
    // wasCanceled is checked on every call, not only on steps. A false return asks apply to stop.
    const auto advance = [&progress, total, step](int written) {
        if (written % step == 0 || written == total)
            progress.setValue(written);
        return !progress.wasCanceled();
    };
    // The entry count before the import is the row made current afterwards.
    const int first = diary_.entryCount();
    const Result<DiaryImport::Applied> applied =
        DiaryImport::apply(plan, diary_, environment_, advance);
    if (applied.ok() && !applied->cancelled) {
        imported_.add(applied->written);
        grid_.setCurrentCell(first, Diary::SubjectColumn);
    }
    return applied;
}

void ImportCommand::tell(const QString &text, bool problem)
{
    Messages::notify(window_, text, tr("Import"),
                     problem ? Messages::Icon::Exclamation : Messages::Icon::Information);
}
