/*
 * Carries out the password commands on the open diary, and asks for a private diary's password
 * when one is opened. Each unlock reads a PrivateHeader, from a path or from bytes, and then
 * unlockHeader runs askForKey. Its frmUnlock callback tries each typed password or recovery key
 * against that header and keeps the key once one works. protect, changePassword and removePassword
 * go through savedFirst first, so they act only on a saved diary with a file name; the last two
 * also need the current password through confirmPassword. Key work and file rewrites run under a
 * BusyPointer, and failures go through showFailure.
 */
#include "passwordcommands.h"

#include "core/diary.h"
#include "core/environment.h"
#include "core/privatediaryfile.h"
#include "filecommands.h"
#include "frmpassword.h"
#include "widgets/busypointer.h"
#include "widgets/messages.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace
{

// Only the file's own name is shown, without its folder.
QString shownName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// Why what was typed did not open the diary, as the unlock dialog says it.
QString whyNotUnlocked(SealError error)
{
    switch (error) {
    case SealError::WrongPassword:
        return PasswordCommands::tr("That password is not right. Try again, or use the recovery "
                                    "key.");
    case SealError::WrongRecoveryKey:
        return PasswordCommands::tr("That recovery key belongs to another diary.");
    case SealError::NotARecoveryKey:
        return PasswordCommands::tr("That is not a recovery key: a character is mistyped or "
                                    "missing.");
    case SealError::EmptyPassword:
        return PasswordCommands::tr("Type the password first.");
    // Any other error gets the general seal message, with no file name.
    default:
        return sealErrorMessage(error, QString());
    }
}

// Asks for what opens header's diary until it does: its key, or none when
// the user cancelled.
std::optional<DiaryKey> askForKey(QWidget *window, const PrivateHeader &header,
                                  const QString &caption, const QString &prompt)
{
    std::optional<DiaryKey> key;
    frmUnlock dialog(
        caption, prompt,
        [&](const QString &typed, bool recoveryKey) {
            // The busy pointer shows for as long as each attempt runs.
            BusyPointer busy;
            SealResult<DiaryKey> unlocked =
                recoveryKey ? header.unlockWithRecoveryKey(typed) : header.unlock(typed);
            // A non-empty text makes the dialog show it and ask again.
            if (!unlocked.ok())
                return whyNotUnlocked(unlocked.error());
            // The key is moved out of the result into the optional that askForKey returns.
            key.emplace(std::move(unlocked.value()));
            return QString();
        },
        window);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return key;
}

} // namespace

PasswordCommands::PasswordCommands(QWidget *window, Diary &diary, FileCommands &files,
                                   const Environment &environment)
    : window_(window), diary_(diary), files_(files), environment_(environment)
{
}

SharedSeal PasswordCommands::unlock(QWidget *window, const QString &path)
{
    QString why;
    // On failure readHeader fills why with the reason, which is shown as it is, and an empty seal
    // is returned.
    const SealResult<PrivateHeader> header = PrivateDiaryFile::readHeader(path, why);
    if (!header.ok()) {
        Messages::notify(window, why, tr("Diary"), Messages::Icon::Exclamation);
        return {};
    }
    return unlockHeader(window, header.value(), shownName(path));
}

SharedSeal PasswordCommands::unlock(QWidget *window, const QByteArray &fileBytes,
                                    const QString &diaryName)
{
    const SealResult<PrivateHeader> header = PrivateHeader::read(fileBytes);
    if (!header.ok()) {
        // Bytes have no path, so the failure message is built with the name given for them.
        Messages::notify(window, header.failure(diaryName).message, tr("Diary"),
                         Messages::Icon::Exclamation);
        return {};
    }
    return unlockHeader(window, header.value(), diaryName);
}

SharedSeal PasswordCommands::unlockHeader(QWidget *window, const PrivateHeader &header,
                                          const QString &diaryName)
{
    std::optional<DiaryKey> key =
        askForKey(window, header, tr("Open a Private Diary"),
                  tr("The diary \"%1\" is protected with a password. Type its password to open "
                     "it.")
                      .arg(diaryName));
    if (!key)
        return {};
    // The seal pairs the header that was read with the key that opened it.
    return std::make_shared<const PrivateSeal>(PrivateSeal{header, std::move(*key)});
}

QString PasswordCommands::offerPreviousCopy(QWidget *window, const QString &path,
                                            const QString &why)
{
    const QString previous = PrivateDiaryFile::previousCopyOf(path);
    // When there is no previous copy, or it is the same path, only the reason is shown and nothing
    // is offered.
    if (!QFileInfo(previous).isFile() || previous == path) {
        Messages::notify(window, why, tr("Diary"), Messages::Icon::Exclamation);
        return {};
    }
    const bool open = Messages::askYesNo(
        window,
        tr("%1\n\nThe diary as it was before its last save is kept beside it:\n%2\n\nOpen that "
           "copy? Save As then puts it in the damaged diary's place.")
            .arg(why, QDir::toNativeSeparators(previous)),
        tr("Diary"));
    // An empty name tells the caller to open nothing.
    return open ? previous : QString();
}

bool PasswordCommands::savedFirst(const QString &question)
{
    // A diary with no unsaved changes and a file name needs no save. An untitled diary is asked
    // about even when it is unchanged.
    if (!diary_.isModified() && !diary_.fileName().isEmpty())
        return true;
    if (!Messages::askYesNo(window_, question, tr("Save File?")))
        return false;
    // The command goes on only when files_.save() succeeds.
    return files_.save();
}

void PasswordCommands::protect()
{
    // A diary that is already private is left alone, with no message.
    if (diary_.isPrivate() ||
        !savedFirst(tr("The diary is saved before it is protected with a password. Save it now?")))
        return;
    const QString name = shownName(diary_.fileName());
    frmPassword dialog(tr("Protect with Password"), name, window_);
    if (dialog.exec() != QDialog::Accepted)
        return;

    QString recoveryKey;
    Result<> made;
    {
        BusyPointer busy;
        // From the password and the environment's key limits, protect gives the new header, its
        // key and a recovery key.
        SealResult<PrivateHeader::Protection> protection =
            PrivateHeader::protect(dialog.password(), environment_.keyLimits());
        if (!protection.ok()) {
            made = protection.failure(diary_.fileName());
        } else {
            // The recovery key is kept outside the busy block so that it can be shown once the
            // work is done.
            recoveryKey = protection->recoveryKey;
            made = PrivateDiaryFile::protect(diary_,
                                             std::make_shared<const PrivateSeal>(PrivateSeal{
                                                 protection->header, std::move(protection->key)}),
                                             environment_);
        }
    }
    if (!made.ok()) {
        showFailure(
            tr("The diary was not protected, and stays as it was.\n\n%1").arg(made.message()));
        return;
    }
    // The recovery key is shown only after the diary has been protected.
    frmRecoveryKey(recoveryKey, name, window_).exec();
}

std::optional<DiaryKey> PasswordCommands::confirmPassword(const QString &caption)
{
    // A diary that is not private, or is left unsaved, gives no key, and the command ends.
    if (!diary_.isPrivate() || !savedFirst(tr("The diary is saved first. Save it now?")))
        return std::nullopt;
    return askForKey(
        window_, diary_.seal()->header, caption,
        tr("Type the current password of the diary \"%1\".").arg(shownName(diary_.fileName())));
}

void PasswordCommands::changePassword()
{
    std::optional<DiaryKey> key = confirmPassword(tr("Change Password"));
    if (!key)
        return;
    frmPassword dialog(tr("Change Password"), shownName(diary_.fileName()), window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Result<> changed;
    {
        BusyPointer busy;
        const SealResult<PrivateHeader> header =
            diary_.seal()->header.withPassword(dialog.password(), *key, environment_.keyLimits());
        if (!header.ok()) {
            changed = header.failure(diary_.fileName());
        } else {
            // The same key under the new header: the texts stay as they are.
            changed = PrivateDiaryFile::changePassword(
                diary_,
                std::make_shared<const PrivateSeal>(PrivateSeal{header.value(), std::move(*key)}));
        }
    }
    if (!changed.ok())
        showFailure(tr("The password was not changed: the old one still opens the diary.\n\n%1")
                        .arg(changed.message()));
}

void PasswordCommands::removePassword()
{
    // The key only proves that the user knows the password, and it is dropped here.
    if (!confirmPassword(tr("Remove Password")))
        return;
    // The warning comes after the password check, so only someone who could open the diary sees
    // it.
    if (!Messages::askYesNo(window_,
                            tr("The diary and the texts of its entries will be readable by anyone "
                               "who gets the files. Remove the password?"),
                            tr("Remove Password")))
        return;
    Result<> removed;
    {
        BusyPointer busy;
        // removeProtection gets the diary and the environment; the key asked for above is not
        // passed to it.
        removed = PrivateDiaryFile::removeProtection(diary_, environment_);
    }
    if (!removed.ok())
        showFailure(tr("The password was not removed, and the diary stays private.\n\n%1")
                        .arg(removed.message()));
}

void PasswordCommands::showFailure(const QString &message)
{
    // Each failure message has the "Diary" caption and the exclamation icon.
    Messages::notify(window_, message, tr("Diary"), Messages::Icon::Exclamation);
}
