#pragma once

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
Result<Written> write(const QString &zipPath, const QString &diaryPath,
                      const Environment &environment, const QString &made);

// What a backup holds, its names checked; or why it cannot be restored.
Result<DiaryBackup::Contents> contentsOf(const QString &zipPath);

// What to do with a restored text whose name the entry folder already
// holds with other bytes: keep the one there, replace it, or keep both.
enum class Clash { Keep, Replace, KeepBoth };
// Asked with the text's name and the name the restored one would take
// beside it.
using AskClash = std::function<Clash(const QString &fileName, const QString &besideName)>;

struct Restored {
    int added = 0;
    int alreadyThere = 0;
    int kept = 0;
    int replaced = 0;
    // The names the restored texts took beside those that were there.
    QStringList besides;
};

// Restores the backup's diary file to diaryPath and its texts into the
// entry folder. A text already there with the same bytes is left alone; one
// with other bytes is never replaced without asking. A text whose name is
// taken by something that is not a plain file, such as a link, goes beside
// it. Stops at the first file that cannot be written.
Result<Restored> restore(const QString &zipPath, const DiaryBackup::Contents &contents,
                         const QString &diaryPath, const Environment &environment,
                         const AskClash &ask);

} // namespace BackupFile
