#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

class Diary;
class Environment;
class FileCommands;
class QWidget;

namespace BackupFile
{
enum class Clash;
}

// The File menu's Back Up and Restore from Backup. Back Up puts the diary
// file as it is saved on disk and the text of every entry it names into one
// zip file, after asking about changes not saved yet; Restore from Backup
// puts a backup's diary file where the user chooses and its texts into the
// entry folder, asking before it replaces a text that is there.
class BackupCommand
{
    Q_DECLARE_TR_FUNCTIONS(BackupCommand)

public:
    BackupCommand(QWidget *window, const Diary &diary, const Environment &environment,
                  FileCommands &files);

    void backUp();
    void restore();

private:
    bool diaryIsOnDisk();
    QString chooseZipToWrite();
    QString whereToRestore(const QString &diaryName);
    BackupFile::Clash askAboutText(const QString &name, const QString &beside,
                                   std::optional<BackupFile::Clash> &forAll);
    QString diaryFolder() const;

    QWidget *window_;
    const Diary &diary_;
    const Environment &environment_;
    FileCommands &files_;
};
