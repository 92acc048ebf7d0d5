/*
 * Writes chosen diary rows in a chosen format to one file through WholeFile::write, whose callback
 * fills the open device. The format writer appends the opening, each entry and the closing into a
 * byte buffer, which is handed to the device whenever it reaches 256 KiB and once at the end. A
 * false from the callback, after a short write or a cancel, ends the write.
 */
#include "diaryexport.h"

#include "core/diary.h"
#include "core/entrytextreader.h"
#include "core/environment.h"
#include "core/wholefile.h"
#include "exportformat.h"

#include <QIODevice>

namespace DiaryExport
{

namespace
{

// An entry's text as the export writes it, or why there is none.
EntryText exportedText(const EntryTextReader::Text &text)
{
    // Read gives the formatted text and NoText an empty EntryText; Unnamed passes the reader's
    // reason as it is; Missing and Unreadable fall out of the switch and share one message
    // carrying the reason.
    switch (text.status) {
    case EntryTextReader::Text::Status::Read:
        return textOf(text.content);
    case EntryTextReader::Text::Status::NoText:
        return {};
    case EntryTextReader::Text::Status::Unnamed:
        return {{}, false, text.why};
    case EntryTextReader::Text::Status::Missing:
    case EntryTextReader::Text::Status::Unreadable:
        break;
    }
    return {
        {}, false, ExportTexts::tr("The text of this entry could not be read: %1").arg(text.why)};
}

} // namespace

QString extensionOf(Format format)
{
    switch (format) {
    case Format::Markdown:
        return QStringLiteral("md");
    case Format::Html:
        return QStringLiteral("html");
    case Format::PlainText:
        break;
    }
    return QStringLiteral("txt");
}

Result<Summary> write(const QString &path, Format format, const QString &title, const Diary &diary,
                      const std::vector<int> &rows, const Environment &environment,
                      const Progress &progress)
{
    // The file is handed over a piece at a time, so that a large diary is
    // never held twice in memory.
    constexpr qsizetype pieceBytes = 256 * 1024;
    const std::unique_ptr<FormatWriter> writer = writerOf(format, environment.regional());
    EntryTextReader texts = EntryTextReader::forMany(environment, diary.seal().get());
    Summary summary;
    const Result<> written = WholeFile::write(path, [&](QIODevice &file) {
        QByteArray out;
        // The buffer is handed over only after an entry has pushed it to pieceBytes or more, so a
        // quarter more room is reserved for that overshoot.
        out.reserve(pieceBytes + pieceBytes / 4);
        const auto handOver = [&file, &out] {
            // A short write counts as failure; the buffer is emptied either way.
            const bool written = file.write(out) == out.size();
            out.clear();
            return written;
        };
        writer->begin(out, title);
        for (const int row : rows) {
            const EntryRow entry = diary.row(row);
            const EntryText text = exportedText(texts.read(entry));
            writer->entry(out, entry, text);
            ++summary.entries;
            summary.unreadable += !text.unreadable.isEmpty();
            if (out.size() >= pieceBytes && !handOver())
                return false;
            if (progress && !progress(summary.entries)) {
                summary.cancelled = true;
                return false;
            }
        }
        writer->end(out);
        return handOver();
    });
    // A cancel is reported as an empty summary marked cancelled rather than as the failure the
    // write returns.
    if (summary.cancelled)
        return Summary{0, 0, true};
    if (!written.ok())
        return written.failure();
    return summary;
}

} // namespace DiaryExport
