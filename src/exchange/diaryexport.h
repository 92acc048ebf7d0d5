#pragma once

#include "core/result.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class Diary;
class Environment;
class RegionalSettings;

// The open diary written out as one file that other programs read: a
// Markdown text, a web page that needs nothing beside itself (no scripts, no
// pictures, no style sheet of its own) or plain text, always in UTF-8, every
// entry with its date, time, subject and full text. Whatever the user wrote is
// escaped, so that a text holding "<script>" or "**" shows those characters
// and never becomes markup. Exporting reads the diary and the entry texts and
// changes neither.
namespace DiaryExport
{

enum class Format { Markdown, Html, PlainText };

// "md", "html" or "txt".
QString extensionOf(Format format);

// The days from first to last, both included.
struct Days {
    QDate first;
    QDate last;
};

// The day of each entry row, its date key read once by the regional settings
// (EntryNames::DateKeyReader) for every choice an export makes: invalid
// where the key cannot be read so. A blank row is none.
struct DatedRows {
    std::vector<QDate> days;
    std::vector<bool> blank;
};
DatedRows datesOf(const Diary &diary, const RegionalSettings &regional);

// The first and the last day of the entries whose date can be read; none when
// there are none.
std::optional<Days> daysOf(const DatedRows &rows);

struct Selection {
    // Rows of the diary in the order they are written out.
    std::vector<int> rows;
    // Entries left out of a range of days because their date cannot be read.
    int undated = 0;
};

// The entries to export and their order: those whose date can be read by
// date, the entries of one day in the grid's order, and after them those
// whose date cannot be read, in the grid's order. With days, only the entries
// of those days.
Selection select(const DatedRows &rows, const std::optional<Days> &days = std::nullopt);

struct Summary {
    int entries = 0;
    // The entries whose text could not be read; the file says so at each.
    int unreadable = 0;
    bool cancelled = false;
};

// Told after each entry written, with the number written so far; false
// cancels the export, which then leaves no file behind.
using Progress = std::function<bool(int written)>;

// Writes the rows of the diary, in the order given, to path under the title,
// as a whole: a failed or cancelled export leaves no half file, and a file
// that was there stays as it was.
Result<Summary> write(const QString &path, Format format, const QString &title, const Diary &diary,
                      const std::vector<int> &rows, const Environment &environment,
                      const Progress &progress = {});

} // namespace DiaryExport
