#pragma once

#include "diaryfile.h"
#include "diaryrecords.h"
#include "filestamp.h"
#include "privateseal.h"
#include "result.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

class Diary;
class Environment;

// A private diary on disk: the diary file sealed under its key, each entry's
// text sealed in a file whose name tells nothing, and the last good diary
// file kept beside the new one. Every write is opened again in memory before
// it replaces anything, and the diary file is replaced whole, so a kill at
// any moment leaves the old diary or the new one, never half of each.
namespace PrivateDiaryFile
{

// Room for the header and the seal of every piece of the largest diary.
constexpr qint64 MaxBytes = DiaryFile::MaxBytes + DiaryFile::MaxBytes / 1000 + 64 * 1024;

// The last good version of a private diary file, kept beside it.
QString previousCopyOf(const QString &path);

// Whether the file at path is a private diary (or was one before it was
// damaged): it asks for a password before it opens.
bool isPrivate(const QString &path);

// The header of the private diary at path, to be unlocked; or why it cannot
// be: damaged, written by a newer version, not readable.
SealResult<PrivateHeader> readHeader(const QString &path, QString &why);

// Reads the private diary at path with seal's key, whole, and only then has
// the diary take its entries and the seal. Texts of its entries still left in
// the clear by a protection that was cut short go now.
Result<> open(Diary &diary, const QString &path, const SharedSeal &seal,
              const Environment &environment);

// Reads the private diary at path with seal's key into records and its
// stamp, as open() does, without a diary to take them: a file of another
// diary, or sealed with another key, is Damaged for this one.
Result<> read(const QString &path, const PrivateSeal &seal, DiaryRecords &records,
              FileStamp &stamp);

// Writes the private diary to path: sealed, opened again in memory, then
// replacing the old file, whose last good version stays beside it.
Result<> save(Diary &diary, const QString &path);

// Makes the saved diary private: every text sealed under a name that tells
// nothing, the diary file sealed, then the clear texts removed for good. A
// text that cannot be read or written stops it before the diary file changes.
Result<> protect(Diary &diary, const SharedSeal &seal, const Environment &environment);

// Gives the diary a new password: its header alone changes, the contents and
// the recovery key stay as they are.
Result<> changePassword(Diary &diary, const SharedSeal &seal);

// Makes the private diary plain again: every text written in the clear under
// its usual name, the diary file plain, then the sealed texts and the last
// good copy removed.
Result<> removeProtection(Diary &diary, const Environment &environment);

} // namespace PrivateDiaryFile
