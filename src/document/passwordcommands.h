#pragma once

#include "core/privateseal.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

class Diary;
class Environment;
class FileCommands;
class QWidget;

// Protect with Password, Change Password and Remove Password of the File
// menu, and the question for a private diary's password wherever one is
// opened. Each command works on the diary as it is saved: unsaved changes
// are saved first, or the command does not go on.
class PasswordCommands
{
    Q_DECLARE_TR_FUNCTIONS(PasswordCommands)

public:
    PasswordCommands(QWidget *window, Diary &diary, FileCommands &files,
                     const Environment &environment);

    void protect();
    void changePassword();
    void removePassword();

    // Asks for the password of the private diary at path, or its recovery
    // key, until one opens it: what the diary is sealed with, or none when
    // the user cancelled or the file cannot be unlocked, which is told.
    static SharedSeal unlock(QWidget *window, const QString &path);
    // The same for a private diary file's bytes, such as a backup's, shown
    // as diaryName.
    static SharedSeal unlock(QWidget *window, const QByteArray &fileBytes,
                             const QString &diaryName);

    // Tells why the private diary at path could not be opened. Where its
    // last good copy is there and the file is damaged, offers that copy;
    // the name of the copy to open, or none.
    static SharedSeal unlockHeader(QWidget *window, const PrivateHeader &header,
                                   const QString &diaryName);
    static QString offerPreviousCopy(QWidget *window, const QString &path, const QString &why);

private:
    // The diary saved, or false when it is not and the command stops.
    bool savedFirst(const QString &question);
    // The diary's key, once the user has shown they may change it.
    std::optional<DiaryKey> confirmPassword(const QString &caption);
    void showFailure(const QString &message);

    QWidget *window_;
    Diary &diary_;
    FileCommands &files_;
    const Environment &environment_;
};
