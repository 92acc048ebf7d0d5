#pragma once

#include <QString>

class frmDiary;

// The File menu of the main window: New, Open, Save, Save As and Exit, the
// question asked before unsaved entries would be dropped, and the same
// question when the window is closed.
//
// The current diary's file name lives in the window's file dialog and the
// window's caption shows it. A command that fails or is cancelled leaves both,
// the grid and the unsaved-changes mark as they were before it.
class FileCommands
{
public:
    explicit FileCommands(frmDiary &window);

    void newFile();
    void openFile();
    void saveFile();
    void saveFileAs();
    void exitProgram();

    // What Open does with the name its dialog accepted: reads that diary
    // into the grid, or shows why it could not.
    void openDiaryFile(const QString &fileName);

    // Asked when the window is about to close; false keeps it open, so that
    // unsaved entries are never lost to a save that failed or was cancelled.
    bool mayCloseWindow();

private:
    struct DiaryName {
        QString fileName;
        QString caption;
    };

    // Each returns false when the calling command must not go on: the user
    // cancelled a dialog, or a failure has been shown.
    bool PromptSaveDiary();
    bool PrepareDiaryFile();
    bool WriteDiary();
    bool saveUnderCurrentName();

    void readDiary(const QString &fileName);
    void clearGrid();
    void nameDiary(const QString &fileName);
    DiaryName currentName() const;
    void restoreName(const DiaryName &name);
    void showFailure(const QString &message);

    frmDiary &window_;
    bool exiting_ = false;
};
