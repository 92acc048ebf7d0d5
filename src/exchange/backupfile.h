#pragma once

#include "core/diaryfile.h"
#include "core/privateseal.h"
#include "core/result.h"
#include "diarybackup.h"

#include <QString>
#include <QStringList>
#include <functional>

class Environment;

// A diary's backup on disk: written from the diary file as it is on disk and
// the texts in the entry folder, and restored from a zip file. Nothing here
// asks the user; what to do with a text that is already there is asked
// through the caller.
namespace BackupFile
{

struct Written {
    int texts = 0;
    // The texts the diary names that the backup does not hold: the file's
    // name, and why when it is there but could not be read.
    QStringList missing;
    // Rows of the diary file that cannot name a text file.
    int unnamed = 0;
};

// Writes the backup of the diary file at diaryPath into zipPath as a whole:
// a failed backup leaves no half zip and an older zip of that name intact.
// made says when, in the note inside.
// A private diary's texts are named by seal and go as they are, sealed.
Result<Written> write(const QString &zipPath, const QString &diaryPath,
                      const Environment &environment, const QString &made,
                      const PrivateSeal *seal = nullptr);

// The most members a backup may hold: the diary file, the note, the folder
// of texts and a text for each entry a diary file can hold.
constexpr qint64 MaxMembers = DiaryFile::MaxEntries + 3;
// The most bytes a backup's members may come to unpacked: some five hundred
// texts at the most an entry text may hold, and far more than the texts of
// any diary written by hand.
constexpr qint64 MaxUnpackedBytes = 2000000000;

// What a backup holds, its names, the number of its members and their size
// unpacked checked; or why it cannot be restored.
Result<DiaryBackup::Contents> contentsOf(const QString &zipPath);

// What to do with a restored text whose name the entry folder already
// holds with other bytes: keep the one there, replace it, or keep both.
enum class Clash { Keep, Replace, KeepBoth };
// Asked with the text's name and the name the restored one would take
// beside it.
using AskClash = std::function<Clash(const QString &fileName, const QString &besideName)>;

// Told how far a restore has come, in thousandths; false cancels it, and
// the restore then leaves every file as it was.
using Progress = std::function<bool(int perMille)>;

struct Restored {
    int added = 0;
    int alreadyThere = 0;
    int kept = 0;
    int replaced = 0;
    // The names the restored texts took beside those that were there.
    QStringList besides;
    // The texts the backup holds that no entry of its diary names; they are
    // not restored.
    QStringList notNamed;
    bool cancelled = false;
};

// Restores the backup's diary file to diaryPath and the texts its entries
// name into the entry folder, all or nothing. Every member is read and
// checked first (names, sizes, checksums), the questions about texts that
// differ are asked, and the room the files need is held against the room
// on the disks; only then is anything written, the diary file last. A text
// already there with the same bytes is left alone; one with other bytes is
// never replaced without asking. A text whose name is taken by something
// that is not a plain file, such as a link, goes beside it and is never
// written through. A write that fails, or Cancel, undoes what the restore
// wrote: the files it added are removed and those it replaced put back.
// The key of a private diary's backup, asked with its diary file's bytes:
// none when the user cancelled, which restores nothing.
using Unlock = std::function<SharedSeal(const QByteArray &diaryBytes)>;
Result<Restored> restore(const QString &zipPath, const DiaryBackup::Contents &contents,
                         const QString &diaryPath, const Environment &environment,
                         const AskClash &ask, const Progress &progress = {},
                         const Unlock &unlock = {});

} // namespace BackupFile
