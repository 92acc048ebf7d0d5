#pragma once

#include "exchange/diaryexport.h"

#include <QCoreApplication>
#include <optional>

class Diary;
class Environment;
class QWidget;

// The File menu's Export: the options dialog, the file's name, the export
// itself with a progress dialog that can cancel it, and a closing message
// that counts what was written. The diary, its texts and its unsaved mark
// stay as they were.
class ExportCommand
{
    Q_DECLARE_TR_FUNCTIONS(ExportCommand)

public:
    ExportCommand(QWidget *window, const Diary &diary, const Environment &environment);

    void run();

    // What Export does once its dialogs have been answered: writes the
    // entries, or those of days, to path. A progress dialog shows when the
    // export takes longer than the progress delay, and its Cancel stops it.
    struct Exported {
        DiaryExport::Summary summary;
        // Entries left out of the days because their date cannot be read.
        int undated = 0;
    };
    Result<Exported> exportTo(const QString &path, DiaryExport::Format format,
                              const DiaryExport::Selection &selection);

    // How long an export runs before its progress shows, in milliseconds.
    void setProgressDelay(int milliseconds) { progressDelay_ = milliseconds; }

private:
    QString chooseFile(DiaryExport::Format format);
    Result<> mayGoThere(const QString &path) const;
    void tellExported(const QString &path, const Exported &exported);
    void tell(const QString &text, bool problem);

    QWidget *window_;
    const Diary &diary_;
    const Environment &environment_;
    int progressDelay_ = 400;
};
