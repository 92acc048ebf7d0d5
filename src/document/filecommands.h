#pragma once

#include <QCoreApplication>
#include <QString>

class Diary;
class Environment;
class EntryGrid;
class QWidget;

// The File menu of the main window: New, Open, Save, Save As and Exit, and the
// question asked before unsaved entries would be dropped, by those commands
// and when the window is closed. A command that fails or is cancelled leaves
// the diary, its file name and its unsaved-changes mark as they were.
class FileCommands
{
    Q_DECLARE_TR_FUNCTIONS(FileCommands)

public:
    FileCommands(QWidget *window, Diary &diary, EntryGrid &grid, const Environment &environment);

    void newFile();
    void openFile();
    void saveFile();
    void saveFileAs();
    void exitProgram();

    // What Open does with the name its dialog accepted: reads that diary, or
    // shows why it could not.
    void openDiaryFile(const QString &fileName);
    // Open with a name given from outside the program, as on its command
    // line: the same as Open with that name chosen, except that a name Open
    // would refuse is told, naming it.
    void openNamedFile(const QString &fileName);

    // Saves the diary under its name, or asks for one; false when it was not
    // saved.
    bool save() { return saveUnderCurrentName(); }

    // Asked when the window is about to close; false keeps it open, so that
    // unsaved entries are never lost to a save that failed or was cancelled.
    bool mayCloseWindow();

    // Asks, as Save As does, before a file of this name is replaced by a
    // diary file; true when there is none or the user says so.
    bool mayReplaceDiaryFile(const QString &fileName);

private:
    // Each returns false when the calling command must not go on: the user
    // cancelled a dialog, or a failure has been shown.
    bool PromptSaveDiary();
    bool WriteDiary(const QString &fileName);
    bool saveUnderCurrentName();
    void openPrivateFile(const QString &fileName);

    void showFailure(const QString &message);

    QWidget *window_;
    Diary &diary_;
    EntryGrid &grid_;
    const Environment &environment_;
    bool exiting_ = false;
};
