#pragma once

#include "core/result.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <vector>

class RegionalSettings;

// An entry as another diary program kept it, before it comes into this one:
// its day, the time of day where the source has one, its title (empty where
// the source keeps none), its text as written, its tags and the pictures or
// other files that were attached to it, which a diary of texts cannot take.
struct ImportedEntry {
    QDate day;
    std::optional<QTime> time;
    QString title;
    QString body;
    QStringList tags;
    QStringList attachments;
    bool starred = false;
    // Where in the source it stands ("2024/03/19.txt", "line 12"), for the
    // preview's notes.
    QString origin;
};

// Something of the source that does not come over, and why: a day that is no
// day of the calendar, a file without a date in its name.
struct LeftOut {
    QString origin;
    QString reason;
};

// What a source holds, in its own order.
struct ImportBatch {
    std::vector<ImportedEntry> entries;
    std::vector<LeftOut> leftOut;
};

// The programs whose diaries come in, each read by a small reader of its own
// from the shape that program publishes.
enum class ImportFormat {
    JrnlText,
    JrnlJson,
    JrnlFolder,
    DayOne,
    RedNotebook,
    MiniDiary,
    DatedFiles,
    Csv,
};

namespace ImportSource
{

// No source file larger than this is read: a diary of 100,000 entries of a
// kilobyte each is about 110 MB of JSON, and a larger file is held twice
// while it is parsed.
constexpr qint64 MaxFileBytes = 256 * 1000 * 1000;

// The format's name as the dialog shows it: "jrnl (plain text)".
QString nameOf(ImportFormat format);

// Every format read, one a line, for the message that says a source is none
// of them.
QString formatsRead();

// Which format the file or folder at path is in, by its name and its first
// bytes; or why it is none that this program reads.
Result<ImportFormat> recognise(const QString &path);

// Reads the entries of the source at path, which is never changed. Dates
// without a year's digits in a known order (as a spreadsheet writes them) are
// read in the order of day, month and year of the regional settings. Bytes
// that are not what the format says (malformed JSON, YAML or CSV, text that
// is not UTF-8) fail, naming the line or byte where they broke.
Result<ImportBatch> read(const QString &path, ImportFormat format,
                         const RegionalSettings &regional);

} // namespace ImportSource
