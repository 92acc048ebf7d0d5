#include "filecommands.h"

#include "diaryfile.h"
#include "main_window/entrygrid.h"
#include "main_window/frmdiary.h"
#include "shared/busypointer.h"
#include "shared/messages.h"
#include "shared/moddiary.h"

#include <QFileInfo>

namespace
{

const QString SaveQuestion = QStringLiteral("Save file before exiting?");
const QString SaveCaption = QStringLiteral("Save File?");
const QString OverwriteQuestion =
    QStringLiteral("This Diary file already exists. Replace existing Diary by over writing it?");
const QString OverwriteCaption = QStringLiteral("Over Write?");

// Only the last three letters count, without a dot before them: a file named
// "week.laundry" is opened as a diary too.
bool looksLikeDiaryFile(const QString &fileName)
{
    return fileName.right(3).compare(QLatin1String("dry"), Qt::CaseInsensitive) == 0 &&
           QFileInfo::exists(fileName);
}

} // namespace

FileCommands::FileCommands(frmDiary &window) : window_(window) {}

void FileCommands::newFile()
{
    if (!PromptSaveDiary())
        return;
    BusyPointer busy;
    window_.setWindowTitle(frmDiary::UntitledCaption);
    window_.fileDialog().setFileName(QString());
    clearGrid();
    ModDiary::DiaryModified = false;
}

void FileCommands::openFile()
{
    if (!PromptSaveDiary())
        return;
    DiaryFileDialog &dialog = window_.fileDialog();
    const QString previous = dialog.fileName();
    if (!dialog.showOpen(&window_))
        return;
    const QString chosen = dialog.fileName();
    // The chosen name becomes the diary's only once its file has been read.
    dialog.setFileName(previous);
    openDiaryFile(chosen);
}

void FileCommands::openDiaryFile(const QString &fileName)
{
    if (!looksLikeDiaryFile(fileName))
        return;
    readDiary(fileName);
}

void FileCommands::saveFile()
{
    if (!saveUnderCurrentName())
        return;
    ModDiary::DiaryModified = false;
}

void FileCommands::saveFileAs()
{
    const DiaryName before = currentName();
    if (!window_.fileDialog().showSave(&window_))
        return;
    nameDiary(window_.fileDialog().fileName());
    // The dialog does not warn about overwriting; this question does. The old
    // file is only replaced once the new one has been written whole.
    if (QFileInfo::exists(window_.fileDialog().fileName()) &&
        !Messages::askYesNo(&window_, OverwriteQuestion, OverwriteCaption)) {
        restoreName(before);
        return;
    }
    if (!WriteDiary()) {
        restoreName(before);
        return;
    }
    ModDiary::DiaryModified = false;
}

void FileCommands::exitProgram()
{
    if (!PromptSaveDiary())
        return;
    // The question has been answered: closing the window must not ask again.
    // Closing the last window ends the program.
    exiting_ = true;
    window_.close();
}

bool FileCommands::mayCloseWindow()
{
    if (exiting_ || !ModDiary::DiaryModified)
        return true;
    if (!Messages::askYesNo(&window_, SaveQuestion, SaveCaption))
        return true;
    return saveUnderCurrentName();
}

bool FileCommands::PromptSaveDiary()
{
    if (!ModDiary::DiaryModified)
        return true;
    if (!Messages::askYesNo(&window_, SaveQuestion, SaveCaption))
        return true;
    return saveUnderCurrentName();
}

bool FileCommands::PrepareDiaryFile()
{
    if (!window_.fileDialog().fileName().trimmed().isEmpty())
        return true;
    if (!window_.fileDialog().showSave(&window_))
        return false;
    nameDiary(window_.fileDialog().fileName());
    return true;
}

bool FileCommands::WriteDiary()
{
    BusyPointer busy;
    EntryGrid &grid = *window_.grid();
    const QString failure =
        DiaryFile::write(window_.fileDialog().fileName(), DiaryFile::encode(grid));
    grid.setRow(grid.rows() - 1);
    grid.setCol(2);
    if (!failure.isEmpty()) {
        showFailure(failure);
        return false;
    }
    return true;
}

bool FileCommands::saveUnderCurrentName()
{
    const DiaryName before = currentName();
    if (!PrepareDiaryFile())
        return false;
    if (WriteDiary())
        return true;
    restoreName(before);
    return false;
}

void FileCommands::readDiary(const QString &fileName)
{
    BusyPointer busy;
    // The whole file is read before anything changes, so a file that cannot
    // be read leaves the open diary as it was.
    DiaryReadResult result = DiaryFile::read(fileName);
    if (!result.ok()) {
        showFailure(result.error);
        return;
    }
    nameDiary(fileName);
    EntryGrid &grid = *window_.grid();
    grid.replaceDataRows(std::move(result.rows));
    grid.setRow(grid.rows() - 1);
    grid.setCol(2);
    ModDiary::DiaryModified = false;
}

void FileCommands::clearGrid()
{
    EntryGrid &grid = *window_.grid();
    grid.setRows(2);
    grid.setRow(1);
    for (int col = 0; col < 3; ++col) {
        grid.setCol(col);
        grid.setText(QString());
    }
}

void FileCommands::nameDiary(const QString &fileName)
{
    window_.fileDialog().setFileName(fileName);
    window_.setWindowTitle(frmDiary::CaptionPrefix + fileName);
}

FileCommands::DiaryName FileCommands::currentName() const
{
    return {window_.fileDialog().fileName(), window_.windowTitle()};
}

void FileCommands::restoreName(const DiaryName &name)
{
    window_.fileDialog().setFileName(name.fileName);
    window_.setWindowTitle(name.caption);
}

void FileCommands::showFailure(const QString &message)
{
    BusyPointer::restore();
    Messages::notify(&window_, message, QStringLiteral("Diary"), Messages::Icon::Exclamation);
}
