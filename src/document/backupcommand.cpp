/*
 * Runs Back Up and Restore from Backup as dialogs around BackupFile. Back Up first makes sure the
 * diary is on disk, then picks a zip name and writes it under a busy pointer. It then reports
 * which texts are missing and how many entries have no file name. Restore reads the zip's contents
 * first and asks where the diary file goes. It then hands BackupFile three callbacks: one asks
 * about a clashing text, one shows progress and allows cancelling, and one asks for a password.
 * Each dialog callback hides the busy pointer and the progress while the user answers.
 */
#include "backupcommand.h"

#include "core/diary.h"
#include "core/environment.h"
#include "exchange/backupfile.h"
#include "filecommands.h"
#include "passwordcommands.h"
#include "widgets/busypointer.h"
#include "widgets/filedialog.h"
#include "widgets/messages.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <optional>

namespace
{

QString zipFilter()
{
    // Shared by the save dialog of Back Up and the open dialog of Restore.
    return BackupCommand::tr("Zip files (*.zip)");
}

// Names one to a line; a long list ends with how many more there are.
QStringList listed(const QStringList &names)
{
    // With 20 names, the list shows the first 15, each indented four spaces, followed by a line
    // "and 5 more".
    constexpr int shownMost = 15;
    QStringList lines;
    for (qsizetype i = 0; i < names.size() && i < shownMost; ++i)
        lines.append(QStringLiteral("    ") + names[i]);
    if (names.size() > shownMost)
        lines.append(QStringLiteral("    ") +
                     BackupCommand::tr("and %n more", nullptr, int(names.size() - shownMost)));
    return lines;
}

} // namespace

// Keeps references to the diary, environment and file commands rather than copies, so all of them
// must outlive this command; window is the parent of every dialog it shows.
BackupCommand::BackupCommand(QWidget *window, const Diary &diary, const Environment &environment,
                             FileCommands &files)
    : window_(window), diary_(diary), environment_(environment), files_(files)
{
}

void BackupCommand::backUp()
{
    if (!diaryIsOnDisk())
        return;
    // An empty name means the user cancelled or a check refused the file, and that has already
    // been told.
    const QString zip = chooseZipToWrite();
    if (zip.isEmpty())
        return;
    const RegionalSettings &regional = environment_.regional();
    // The backup's date and time are written in the user's regional format, taken from the
    // environment rather than the system clock.
    const QString made =
        regional.longDate(environment_.today()) + u' ' + regional.timeText(environment_.now());
    const Result<BackupFile::Written> written = [&] {
        // Scoped to the lambda, so the busy pointer is gone before any message box appears.
        BusyPointer busy;
        return BackupFile::write(zip, diary_.fileName(), environment_, made, diary_.seal().get());
    }();
    if (!written.ok()) {
        Messages::notify(window_,
                         tr("Nothing was backed up.") + QStringLiteral("\n\n") + written.message(),
                         tr("Back Up"), Messages::Icon::Exclamation);
        return;
    }

    QStringList lines = {tr("The diary was backed up to %1.").arg(QDir::toNativeSeparators(zip)),
                         QString(), tr("Entry texts in the backup: %1").arg(written->texts)};
    if (!written->missing.isEmpty()) {
        lines << QString() << tr("These texts are missing, so the backup does not hold them:");
        lines << listed(written->missing);
    }
    if (written->unnamed > 0)
        lines << QString()
              << tr("Entries whose subject or date cannot name a file, and so have no text: %1")
                     .arg(written->unnamed);
    // Only a backup with no missing texts and no unnamed entries gets the information icon;
    // anything less gets a warning.
    const bool whole = written->missing.isEmpty() && written->unnamed == 0;
    Messages::notify(window_, lines.join(u'\n'), tr("Back Up"),
                     whole ? Messages::Icon::Information : Messages::Icon::Exclamation);
}

// A backup takes the diary file as it is on disk: changes not saved yet are
// saved first, or left out, as the user chooses; a diary never saved is
// saved first or not backed up.
bool BackupCommand::diaryIsOnDisk()
{
    if (diary_.fileName().isEmpty()) {
        if (!Messages::askYesNo(window_,
                                tr("A backup holds the diary as it is saved on disk, and this "
                                   "diary has not been saved yet. Save it now?"),
                                tr("Back Up")))
            return false;
        // saveFile can be cancelled or can fail, so success is judged afterwards from the diary
        // having a name and no unsaved changes.
        files_.saveFile();
        return !diary_.fileName().isEmpty() && !diary_.isModified();
    }
    if (!diary_.isModified())
        return true;
    QMessageBox box(QMessageBox::Question, tr("Back Up"),
                    tr("The diary has changes that are not saved yet. Save them first, or back "
                       "up the diary as it is on disk?"),
                    QMessageBox::Cancel, window_);
    QPushButton *save = box.addButton(tr("&Save First"), QMessageBox::AcceptRole);
    save->setObjectName(QStringLiteral("cmdSaveFirst"));
    QPushButton *asOnDisk = box.addButton(tr("Back Up as on &Disk"), QMessageBox::AcceptRole);
    asOnDisk->setObjectName(QStringLiteral("cmdAsOnDisk"));
    box.setDefaultButton(save);
    // Closing the box or pressing Cancel clicks neither added button, and that case ends in false
    // below.
    box.exec();
    if (box.clickedButton() == asOnDisk)
        return true;
    if (box.clickedButton() != save)
        return false;
    files_.saveFile();
    // After Save First, a save that failed or was cancelled leaves the diary modified, and then
    // nothing is backed up.
    return !diary_.isModified();
}

QString BackupCommand::chooseZipToWrite()
{
    // The suggested name is the diary's base name, the word backup and today's date in ISO form,
    // such as "Notes backup YYYY-MM-DD.zip".
    const QString name = QStringLiteral("%1 %2 %3.zip")
                             .arg(QFileInfo(diary_.fileName()).completeBaseName(), tr("backup"),
                                  environment_.today().toString(Qt::ISODate));
    const QString zip = DiaryFileDialog::chooseFileToSave(window_, tr("Back Up"),
                                                          QDir(diaryFolder()).filePath(name),
                                                          zipFilter(), QStringLiteral("zip"));
    if (zip.isEmpty())
        return {};
    // Absolute paths are compared so that a relative or differently written path to the diary file
    // is still refused.
    if (QFileInfo(zip).absoluteFilePath() == QFileInfo(diary_.fileName()).absoluteFilePath()) {
        Messages::notify(window_,
                         tr("Nothing was backed up.") + QStringLiteral("\n\n") +
                             tr("A backup cannot take the place of the diary file."),
                         tr("Back Up"), Messages::Icon::Exclamation);
        return {};
    }
    // The file dialog may also ask about replacing a file; this question is asked here in every
    // case before the zip is written.
    if (QFileInfo::exists(zip) &&
        !Messages::askYesNo(window_,
                            tr("%1 already exists. Replace it?").arg(QDir::toNativeSeparators(zip)),
                            tr("Over Write?")))
        return {};
    return zip;
}

void BackupCommand::restore()
{
    const QString zip = DiaryFileDialog::chooseFileToOpen(window_, tr("Restore from Backup"),
                                                          diaryFolder(), zipFilter());
    if (zip.isEmpty())
        return;
    // The backup is read whole before any question is asked, so a broken zip fails before the user
    // chooses a target.
    const Result<DiaryBackup::Contents> contents = [&] {
        BusyPointer busy;
        return BackupFile::contentsOf(zip);
    }();
    if (!contents.ok()) {
        Messages::notify(window_,
                         tr("Nothing was restored.") + QStringLiteral("\n\n") + contents.message(),
                         tr("Restore from Backup"), Messages::Icon::Exclamation);
        return;
    }
    // The diary's own name from the backup is offered as the default file name.
    const QString target = whereToRestore(contents->diaryName);
    if (target.isEmpty())
        return;

    // A long restore shows its progress, and Cancel takes back what it
    // wrote. The question about a text is asked with the normal arrow.
    QProgressDialog progress(tr("Restoring the backup..."), tr("&Cancel"), 0, 1000, window_);
    progress.setObjectName(QStringLiteral("dlgRestoreProgress"));
    progress.setWindowTitle(tr("Restore from Backup"));
    progress.setWindowModality(Qt::WindowModal);
    // The progress appears only after 400 ms, and auto reset is off, so reaching 1000 neither
    // hides nor resets it.
    progress.setMinimumDuration(400);
    progress.setAutoReset(false);
    progress.setValue(0);
    // Held in an optional so that each dialog callback can remove the pointer and bring it back
    // afterwards.
    std::optional<BusyPointer> busy;
    busy.emplace();
    // Empty until the user ticks the box to do the same for the other texts; it lasts for this one
    // restore only.
    std::optional<BackupFile::Clash> forAll;
    const Result<BackupFile::Restored> restored = BackupFile::restore(
        zip, contents.value(), target, environment_,
        [&](const QString &name, const QString &beside) {
            // The progress stays hidden while the user answers, and its time
            // to show counts again from the answer.
            busy.reset();
            progress.reset();
            const BackupFile::Clash answer = askAboutText(name, beside, forAll);
            progress.setValue(0);
            busy.emplace();
            return answer;
        },
        [&progress](int perMille) {
            progress.setValue(perMille);
            // Returning false once Cancel is pressed tells BackupFile to stop.
            return !progress.wasCanceled();
        },
        [&](const QByteArray &diaryBytes) {
            busy.reset();
            progress.reset();
            // The password is asked with the restored file's name, because the backup's diary may
            // be sealed.
            const SharedSeal seal =
                PasswordCommands::unlock(window_, diaryBytes, QFileInfo(target).fileName());
            progress.setValue(0);
            busy.emplace();
            return seal;
        });
    // Cleared before any message so that the result is shown with the normal pointer.
    busy.reset();
    progress.reset();
    if (!restored.ok()) {
        Messages::notify(window_,
                         tr("Nothing was restored.") + QStringLiteral("\n\n") + restored.message(),
                         tr("Restore from Backup"), Messages::Icon::Exclamation);
        return;
    }
    // A cancelled restore has taken back what it wrote, so nothing is reported.
    if (restored->cancelled)
        return;

    QStringList lines = {tr("The diary was restored to %1.").arg(QDir::toNativeSeparators(target)),
                         QString()};
    // A count of zero adds no line, so only the kinds of texts that occurred are listed.
    const auto count = [&lines](const QString &text, int number) {
        if (number > 0)
            lines.append(text.arg(number));
    };
    count(tr("Texts put into the entry folder: %1"), restored->added);
    count(tr("Texts that were there already: %1"), restored->alreadyThere);
    count(tr("Texts left as they were, without the backup's: %1"), restored->kept);
    count(tr("Texts replaced by the backup's: %1"), restored->replaced);
    if (!restored->besides.isEmpty()) {
        lines.append(tr("Texts of the backup put beside those there:"));
        lines << listed(restored->besides);
    }
    if (!restored->notNamed.isEmpty()) {
        lines.append(tr("Texts of the backup that no entry of its diary names, left out:"));
        lines << listed(restored->notNamed);
    }
    lines << QString() << tr("Open the restored diary now?");
    // Opens the restored file only when the user agrees; the diary that is open stays as it is
    // otherwise.
    if (Messages::askYesNo(window_, lines.join(u'\n'), tr("Restore from Backup")))
        files_.openNamedFile(target);
}

// Asked about a restored text whose name the entry folder holds with other
// bytes; the answer can stand for the other texts of this restore.
BackupFile::Clash BackupCommand::askAboutText(const QString &name, const QString &beside,
                                              std::optional<BackupFile::Clash> &forAll)
{
    // Once the user has chosen to answer for all, no further box is shown.
    if (forAll)
        return *forAll;
    QMessageBox box(QMessageBox::Question, tr("Restore from Backup"),
                    tr("The entry folder already holds \"%1\", with another text than the "
                       "backup's.")
                            .arg(name) +
                        QStringLiteral("\n\n") +
                        tr("Keep the text that is there, replace it with the backup's, or keep "
                           "both, the backup's as \"%1\"?")
                            .arg(beside),
                    QMessageBox::NoButton, window_);
    const auto button = [&box](const QString &caption, QMessageBox::ButtonRole role,
                               const char *objectName) {
        QPushButton *added = box.addButton(caption, role);
        added->setObjectName(QLatin1String(objectName));
        return added;
    };
    QPushButton *keep = button(tr("&Keep"), QMessageBox::RejectRole, "cmdKeep");
    QPushButton *replace = button(tr("&Replace"), QMessageBox::DestructiveRole, "cmdReplace");
    QPushButton *both = button(tr("Keep &Both"), QMessageBox::AcceptRole, "cmdKeepBoth");
    // Keep Both is the default, because it loses neither text; Escape means Keep, so closing the
    // box changes nothing there.
    box.setDefaultButton(both);
    box.setEscapeButton(keep);
    // The box becomes the checkbox's parent and deletes it, and the checkbox's state is read after
    // exec returns.
    auto *same = new QCheckBox(tr("Do the &same for the other texts that differ"), &box);
    same->setObjectName(QStringLiteral("chkSameForAll"));
    box.setCheckBox(same);
    box.exec();

    // Keep is also the answer when neither Replace nor Keep Both was clicked.
    BackupFile::Clash answer = BackupFile::Clash::Keep;
    if (box.clickedButton() == replace)
        answer = BackupFile::Clash::Replace;
    else if (box.clickedButton() == both)
        answer = BackupFile::Clash::KeepBoth;
    // The answer is remembered only when the box is ticked, and it then stands for every later
    // clash.
    if (same->isChecked())
        forAll = answer;
    return answer;
}

QString BackupCommand::whereToRestore(const QString &diaryName)
{
    const QString target = DiaryFileDialog::chooseFileToSave(
        window_, tr("Restore the Diary File As"), QDir(diaryFolder()).filePath(diaryName),
        DiaryFileDialog::diaryFilter(), QStringLiteral("dry"));
    // A refusal by mayReplaceDiaryFile ends the restore as if the user had cancelled.
    if (target.isEmpty() || !files_.mayReplaceDiaryFile(target))
        return {};
    return target;
}

QString BackupCommand::diaryFolder() const
{
    // An unsaved diary has no folder of its own, so the dialogs start in the home folder.
    if (diary_.fileName().isEmpty())
        return QDir::homePath();
    return QFileInfo(diary_.fileName()).absolutePath();
}
