/*
 * Runs the File menu's Export. It reads the diary's date keys once, warns before a private diary
 * is written in the clear, and offers the options dialog with the diary's first and last days.
 * Next it chooses and checks the target file, writes with a cancellable progress dialog, and
 * reports what was written. Each step that fails or is declined ends the command with a message or
 * silently. The diary is only read, never changed.
 */
#include "exportcommand.h"

#include "core/diary.h"
#include "core/environment.h"
#include "frmexport.h"
#include "widgets/filedialog.h"
#include "widgets/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

namespace
{

QString filterOf(DiaryExport::Format format)
{
    // PlainText breaks out of the switch to the text filter, and so does any value not listed.
    switch (format) {
    case DiaryExport::Format::Markdown:
        return ExportCommand::tr("Markdown files (*.md)");
    case DiaryExport::Format::Html:
        return ExportCommand::tr("Web pages (*.html *.htm)");
    case DiaryExport::Format::PlainText:
        break;
    }
    return ExportCommand::tr("Text files (*.txt)");
}

} // namespace

ExportCommand::ExportCommand(QWidget *window, const Diary &diary, const Environment &environment)
    : window_(window), diary_(diary), environment_(environment)
{
}

void ExportCommand::run()
{
    const RegionalSettings &regional = environment_.regional();
    // Every date key is read once, for the range offered and the entries chosen.
    const DiaryExport::DatedRows dated = DiaryExport::datesOf(diary_, regional);
    // When even the whole diary gives no rows, the command ends before the privacy question or the
    // dialog.
    if (DiaryExport::select(dated).rows.empty()) {
        tell(tr("The diary holds no entries to export."), false);
        return;
    }
    // The file written is for other programs to read: it is not protected.
    if (diary_.isPrivate() &&
        !Messages::askYesNo(window_,
                            tr("This diary is protected with a password, but the file that Export "
                               "writes is not: anyone who gets it can read the entries. Write "
                               "them in the clear?"),
                            tr("Export")))
        return;
    // span is empty when no entry has a readable date. The dialog then starts and ends on today.
    const std::optional<DiaryExport::Days> span = DiaryExport::daysOf(dated);
    const QDate today = environment_.today();
    frmExport options(span ? span->first : today, span ? span->last : today, regional.locale(),
                      window_);
    if (options.exec() != QDialog::Accepted)
        return;
    // The keys read above are reused for the chosen days; no date is read twice.
    const DiaryExport::Selection selection = DiaryExport::select(dated, options.days());
    if (selection.rows.empty()) {
        tell(tr("No entry falls on the days chosen."), false);
        return;
    }
    const QString path = chooseFile(options.format());
    if (path.isEmpty())
        return;
    const Result<Exported> exported = exportTo(path, options.format(), selection);
    if (!exported.ok())
        tell(tr("Nothing was exported.") + QStringLiteral("\n\n") + exported.message(), true);
    else if (!exported->summary.cancelled)
        tellExported(path, exported.value());
}

Result<ExportCommand::Exported> ExportCommand::exportTo(const QString &path,
                                                        DiaryExport::Format format,
                                                        const DiaryExport::Selection &selection)
{
    const int total = int(selection.rows.size());
    const QString title = diary_.fileName().isEmpty() ? tr("Untitled diary")
                                                      : QFileInfo(diary_.fileName()).fileName();

    QProgressDialog progress(tr("Exporting the diary..."), tr("&Cancel"), 0, total, window_);
    progress.setObjectName(QStringLiteral("dlgExportProgress"));
    progress.setWindowTitle(tr("Export"));
    // WindowModal blocks only this window. The dialog appears only if the export is still running
    // after progressDelay_ milliseconds.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progressDelay_);
    // Without auto reset, reaching total leaves the dialog as it is rather than resetting it.
    progress.setAutoReset(false);
    progress.setValue(0);
    // Two hundred steps in all: the bar moves smoothly, and the dialog, once
    // shown, is painted again no more often than that.
    const int step = qMax(1, total / 200);
    const auto advance = [&progress, total, step](int written) {
        if (written % step == 0 || written == total)
            progress.setValue(written);
        // Returns false once Cancel has been pressed.
        return !progress.wasCanceled();
    };
    const Result<DiaryExport::Summary> written =
        DiaryExport::write(path, format, title, diary_, selection.rows, environment_, advance);
    if (!written.ok())
        return written.failure();
    // undated comes from the selection, not from the writer, so it counts entries left out before
    // writing began.
    return Exported{written.value(), selection.undated};
}

QString ExportCommand::chooseFile(DiaryExport::Format format)
{
    const QString folder = diary_.fileName().isEmpty()
                               ? QDir::homePath()
                               : QFileInfo(diary_.fileName()).absolutePath();
    // completeBaseName drops only the last extension: "my.diary.dry" suggests "my.diary" plus the
    // format's extension.
    const QString name = diary_.fileName().isEmpty()
                             ? tr("Untitled diary")
                             : QFileInfo(diary_.fileName()).completeBaseName();
    const QString extension = DiaryExport::extensionOf(format);
    const QString path = DiaryFileDialog::chooseFileToSave(
        window_, tr("Export"), QDir(folder).filePath(name + u'.' + extension), filterOf(format),
        extension);
    if (path.isEmpty())
        return {};
    // This check comes before the overwrite question, so the diary's own files are never offered
    // for replacement.
    if (const Result<> there = mayGoThere(path); !there.ok()) {
        tell(tr("Nothing was exported.") + QStringLiteral("\n\n") + there.message(), true);
        return {};
    }
    if (QFileInfo::exists(path) &&
        !Messages::askYesNo(
            window_, tr("%1 already exists. Replace it?").arg(QDir::toNativeSeparators(path)),
            tr("Over Write?")))
        return {};
    return path;
}

// An export must not take the place of the diary's own files.
Result<> ExportCommand::mayGoThere(const QString &path) const
{
    const QFileInfo target(path);
    // The target and the diary file are compared by absolute path.
    if (!diary_.fileName().isEmpty() &&
        target.absoluteFilePath() == QFileInfo(diary_.fileName()).absoluteFilePath())
        return Failure{tr("An export cannot take the place of the diary file.")};
    // The target's folder and the entry folder are compared by canonical path, so different
    // spellings of the same folder match.
    if (environment_.entryFolder().ok() &&
        target.absoluteDir().canonicalPath() ==
            QDir(environment_.entryFolder().value()).canonicalPath())
        return Failure{
            tr("The entry folder keeps the texts of the entries; an export cannot go there.")};
    return {};
}

void ExportCommand::tellExported(const QString &path, const Exported &exported)
{
    QStringList lines = {tr("The diary was exported to %1.").arg(QDir::toNativeSeparators(path)),
                         QString(), tr("Entries: %1").arg(exported.summary.entries)};
    // The unreadable and undated lines appear only when their counts are above zero.
    if (exported.summary.unreadable > 0)
        lines.append(tr("Texts that could not be read: %1 (the file says so at each)")
                         .arg(exported.summary.unreadable));
    if (exported.undated > 0)
        lines.append(tr("Left out, since their dates cannot be read: %1").arg(exported.undated));
    tell(lines.join(u'\n'), false);
}

void ExportCommand::tell(const QString &text, bool problem)
{
    // problem chooses the warning icon over the information icon.
    Messages::notify(window_, text, tr("Export"),
                     problem ? Messages::Icon::Exclamation : Messages::Icon::Information);
}
