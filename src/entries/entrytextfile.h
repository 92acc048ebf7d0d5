#pragma once

#include <QString>

// The free text of an entry lives in a text file of its own, beside the
// program, in the ANSI code page with CR LF line ends and one CR LF after the
// text. The text box uses "\n" between lines; these functions translate.
// Failures come back as values for the window to show.
namespace EntryTextFile
{

struct Result {
    bool ok = true;
    QString error;
};

// Anything of that name counts, hidden or not, so that saving an entry never
// replaces a file that belongs to something else.
bool exists(const QString &path);

// Replaces the file as a whole, so a failed write leaves the old text intact.
Result write(const QString &path, const QString &text);

// The text as the entry dialog shows it, without the line end that saving
// appended, so that opening and saving an entry again keeps its bytes. A
// file that cannot be read gives an empty text.
QString read(const QString &path);

// A missing file counts as removed.
Result remove(const QString &path);

// The file's bytes for a text, and the text for a file's bytes.
QByteArray contentOf(const QString &text);
QString textOf(const QByteArray &content);

} // namespace EntryTextFile
