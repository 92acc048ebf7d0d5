#pragma once

#include "exchange/diaryimport.h"

#include <QCoreApplication>

class Diary;
class EntryGrid;
class Environment;
class QWidget;

// The File menu's Import: the dialog that chooses a source and shows what
// importing it would do, then the import itself with a progress dialog that
// can cancel it. The entries come in as unsaved rows of the open diary; their
// texts are remembered, so that they go again when the rows are dropped
// without a save.
class ImportCommand
{
    Q_DECLARE_TR_FUNCTIONS(ImportCommand)

public:
    ImportCommand(QWidget *window, Diary &diary, EntryGrid &grid, const Environment &environment,
                  ImportedTexts &imported);

    void run();

    // What Import does once its dialog has been answered: writes the texts,
    // adds the rows, and makes the first new row current. A progress dialog
    // shows when it takes longer than the progress delay; its Cancel adds
    // nothing.
    Result<DiaryImport::Applied> importPlan(const DiaryImport::Plan &plan);

    // How long an import runs before its progress shows, in milliseconds.
    void setProgressDelay(int milliseconds) { progressDelay_ = milliseconds; }

private:
    void tell(const QString &text, bool problem);

    QWidget *window_;
    Diary &diary_;
    EntryGrid &grid_;
    const Environment &environment_;
    ImportedTexts &imported_;
    int progressDelay_ = 400;
};
