#pragma once

#include "result.h"

#include <QFileInfo>
#include <QString>

// The free text of an entry lives in a text file of its own in the entry
// folder, in the ANSI code page with CR LF line ends and one CR LF after the
// text. A text in a script the code page cannot hold is written as UTF-8
// behind a byte-order mark, and a file that begins with the mark is read so. The text box uses "\n"
// between lines; these functions translate. A failure names the file and says why.
struct PrivateSeal;

namespace EntryTextFile
{

// Anything of that name counts, hidden or not, and a link even when it leads
// nowhere, so that saving an entry never replaces or creates a file that
// belongs to something else.
bool exists(const QString &path);
bool exists(const QFileInfo &info);

// Replaces the file as a whole, so a failed write leaves the old text intact.
Result<> write(const QString &path, const QString &text);
// Replaces the file with the text's file bytes, content, sealed for the
// entry of dateKey and subject of a private diary; the sealed bytes are
// opened again before they replace anything.
Result<> writeSealed(const QString &path, QByteArrayView content, const PrivateSeal &seal,
                     const QString &dateKey, const QString &subject);

// Some thousand pages: far longer than any entry written in the dialog. A
// larger file is not read, so it can neither take all the memory nor keep the
// dialog busy for minutes.
constexpr qint64 MaxBytes = 4000000;

// The file's bytes. A file that is not there, or cannot be read whole (a
// folder, no permission, too large, a link out of the entry folder) fails.
Result<QByteArray> readContent(const QFileInfo &info);

// Whether the file may be removed with its entry: a link out of the entry
// folder, or a folder under the entry's name, is not the entry's text and
// stays. A missing file may.
Result<> mayRemove(const QString &path);

// Moves the file to the desktop's trash, from where the user can take it
// back; fails when it may not be removed or the trash cannot take it. A
// missing file counts as moved.
Result<> moveToTrash(const QString &path);

// Removes the file for good. A missing file counts as removed.
Result<> remove(const QString &path);

// The file's bytes for a text, and for a file's bytes the text as the entry
// dialog shows it, without the line end that saving appended, so that
// opening and saving an entry again keeps its bytes.
QByteArray contentOf(const QString &text);
QString textOf(const QByteArray &content);
// The text for a file's bytes, still encoded as in the file (a byte-order
// mark stays), with "\n" between lines: for a text in the code page, one
// byte for each character of textOf.
QByteArray textBytesOf(const QByteArray &content);

// Two versions of one entry's text, written apart, kept in one: mine, a
// marked line, then theirs.
QString bothVersions(const QString &mine, const QString &theirs);

// Whether the file's bytes are UTF-8 behind its mark.
bool isUtf8(const QByteArray &content);

// The file's characters, line ends as they are: UTF-8 behind its mark,
// Windows-1252 otherwise.
QString decoded(const QByteArray &content);

} // namespace EntryTextFile
