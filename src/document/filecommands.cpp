#include "filecommands.h"

#include "core/diary.h"
#include "core/diaryfile.h"
#include "core/privatediaryfile.h"
#include "diarymerging.h"
#include "passwordcommands.h"
#include "widgets/busypointer.h"
#include "widgets/entrygrid.h"
#include "widgets/filedialog.h"
#include "widgets/messages.h"

#include <QFileInfo>

namespace
{

// Whether Open takes a diary from a file of this name, or why not. Only the
// last three letters count, without a dot before them: a file named
// "week.laundry" is opened as a diary too.
Result<> mayBeADiaryFile(const QString &fileName)
{
    if (fileName.right(3).compare(QLatin1String("dry"), Qt::CaseInsensitive) != 0)
        return Failure{
            FileCommands::tr("Only a file whose name ends in dry is opened as a diary.")};
    if (!QFileInfo::exists(fileName))
        return Failure{FileCommands::tr("There is no such file.")};
    return {};
}

} // namespace

FileCommands::FileCommands(QWidget *window, Diary &diary, EntryGrid &grid,
                           const Environment &environment)
    : window_(window), diary_(diary), grid_(grid), environment_(environment)
{
}

void FileCommands::newFile()
{
    if (!PromptSaveDiary())
        return;
    BusyPointer busy;
    diary_.clear();
    grid_.setCurrentCell(0, Diary::SubjectColumn);
}

void FileCommands::openFile()
{
    if (!PromptSaveDiary())
        return;
    const QString chosen = DiaryFileDialog::chooseToOpen(window_, diary_.fileName());
    if (!chosen.isEmpty())
        openDiaryFile(chosen);
}

void FileCommands::openNamedFile(const QString &fileName)
{
    if (!PromptSaveDiary())
        return;
    // Open's dialog lets the user choose again, so it refuses a name silently;
    // a name given from outside has no dialog to go back to, so it is told.
    if (const Result<> diaryFile = mayBeADiaryFile(fileName); !diaryFile.ok()) {
        showFailure(
            tr("The diary %1 could not be opened.\n\n%2").arg(fileName, diaryFile.message()));
        return;
    }
    openDiaryFile(fileName);
}

void FileCommands::openDiaryFile(const QString &fileName)
{
    if (!mayBeADiaryFile(fileName).ok())
        return;
    Result<> opened;
    {
        BusyPointer busy;
        // The whole file is read before anything changes, so a file that
        // cannot be read leaves the open diary as it was.
        opened = DiaryFile::open(diary_, fileName);
        if (opened.ok())
            grid_.setCurrentCell(diary_.entryCount(), Diary::SubjectColumn);
    }
    // A private diary is refused as plain records, by its first bytes: only
    // then is it asked for its password, so a plain diary's file is opened once.
    if (opened.ok())
        return;
    if (PrivateDiaryFile::isPrivate(fileName))
        openPrivateFile(fileName);
    else
        showFailure(opened.message());
}

// Asks for the password first. A damaged private diary is never told as a
// wrong password: its last good copy is offered instead.
void FileCommands::openPrivateFile(const QString &fileName)
{
    const SharedSeal seal = PasswordCommands::unlock(window_, fileName);
    if (!seal)
        return;
    Result<> opened;
    {
        BusyPointer busy;
        opened = PrivateDiaryFile::open(diary_, fileName, seal, environment_);
        if (opened.ok())
            grid_.setCurrentCell(diary_.entryCount(), Diary::SubjectColumn);
    }
    if (opened.ok())
        return;
    const QString previous =
        PasswordCommands::offerPreviousCopy(window_, fileName, opened.message());
    if (!previous.isEmpty())
        openPrivateFile(previous);
}

void FileCommands::saveFile()
{
    saveUnderCurrentName();
}

void FileCommands::saveFileAs()
{
    const QString chosen = DiaryFileDialog::chooseToSave(window_, diary_.fileName());
    if (chosen.isEmpty())
        return;
    // The old file is only replaced once the new one has been written whole.
    if (mayReplaceDiaryFile(chosen))
        WriteDiary(chosen);
}

// The file dialog does not warn about overwriting; this question does.
bool FileCommands::mayReplaceDiaryFile(const QString &fileName)
{
    return !QFileInfo::exists(fileName) ||
           Messages::askYesNo(window_,
                              tr("This Diary file already exists. Replace existing Diary by over "
                                 "writing it?"),
                              tr("Over Write?"));
}

void FileCommands::exitProgram()
{
    if (!PromptSaveDiary())
        return;
    // The question has been answered: closing the window must not ask again.
    // Closing the last window ends the program.
    exiting_ = true;
    window_->close();
}

bool FileCommands::mayCloseWindow()
{
    return exiting_ || PromptSaveDiary();
}

bool FileCommands::PromptSaveDiary()
{
    if (!diary_.isModified())
        return true;
    if (!Messages::askYesNo(window_, tr("Save file before exiting?"), tr("Save File?")))
        return true;
    return saveUnderCurrentName();
}

bool FileCommands::saveUnderCurrentName()
{
    QString fileName = diary_.fileName();
    if (fileName.trimmed().isEmpty())
        fileName = DiaryFileDialog::chooseToSave(window_, fileName);
    if (fileName.isEmpty())
        return false;
    return WriteDiary(fileName);
}

// Writes every row of the diary to the file, which then becomes the diary's.
bool FileCommands::WriteDiary(const QString &fileName)
{
    // Another copy of the program, or a synced folder, may have changed the
    // diary's file since it was read or written here: replacing it would
    // drop that change without a word. The two are merged; where they cannot
    // be, the user decides.
    if (fileName == diary_.fileName() && diary_.fileStamp().changedOnDisk(fileName)) {
        const DiaryMerging::Outcome merged =
            DiaryMerging(window_, diary_, grid_, environment_).mergeWithDisk();
        if (merged == DiaryMerging::Outcome::Cancelled)
            return false;
        if (merged == DiaryMerging::Outcome::CannotMerge &&
            !Messages::askYesNo(window_,
                                tr("The diary file has changed on disk since it was opened. "
                                   "Replace it with the entries shown here?"),
                                tr("Diary")))
            return false;
    }
    Result<> saved;
    {
        BusyPointer busy;
        saved = DiaryFile::save(diary_, fileName);
        grid_.setCurrentCell(diary_.entryCount(), Diary::SubjectColumn);
    }
    if (!saved.ok()) {
        showFailure(saved.message());
        return false;
    }
    return true;
}

void FileCommands::showFailure(const QString &message)
{
    Messages::notify(window_, message, tr("Diary"), Messages::Icon::Exclamation);
}
