#include "diaryexport.h"

#include "core/diary.h"
#include "core/entrytextfile.h"
#include "core/environment.h"
#include "core/wholefile.h"
#include "exportformat.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSet>

namespace DiaryExport
{

namespace
{

// Reads the entries' texts from the entry folder. The folder is listed
// first: the listing tells which names are plain files, so that each of
// those is opened and read at once, without asking the file system what it
// is beforehand (a link out of the folder is never read). A name the listing
// does not show as a plain file is looked at by itself.
class TextFiles
{
public:
    explicit TextFiles(const Environment &environment) : environment_(environment)
    {
        if (!environment.entryFolder().ok())
            return;
        QDirIterator listing(environment.entryFolder().value(),
                             QDir::Files | QDir::NoSymLinks | QDir::Hidden);
        while (listing.hasNext()) {
            listing.next();
            plainFiles_.insert(listing.fileName());
        }
    }

    EntryText read(const EntryRow &row)
    {
        // A row without a subject is no entry with a text: the entry dialog,
        // too, opens none for it.
        if (row.subject.isEmpty())
            return {};
        const Result<QString> named = environment_.entryTextFile(row.subject, row.date);
        if (!named.ok())
            return {{}, false, named.message()};
        const QString &path = named.value();
        if (plainFiles_.contains(path.mid(path.lastIndexOf(u'/') + 1))) {
            const Result<qsizetype> length = readPlainFile(path);
            if (!length.ok())
                return cannotRead(length.failure());
            return textOf(QByteArray::fromRawData(buffer_.constData(), length.value()));
        }
        // A file that is not there fails with the system's own words for it.
        const Result<QByteArray> content = EntryTextFile::readContent(QFileInfo(path));
        if (!content.ok())
            return cannotRead(content.failure());
        return textOf(content.value());
    }

private:
    // Reads a plain file whole into the buffer, which one file after another
    // reuses, and returns its length; up to the entry text's limit, as the
    // entry dialog reads it.
    Result<qsizetype> readPlainFile(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return Failures::ofFile(path, Failures::reasonOf(file));
        if (buffer_.size() < 64 * 1024)
            buffer_.resize(64 * 1024);
        qsizetype used = 0;
        for (;;) {
            const qint64 read = file.read(buffer_.data() + used, buffer_.size() - used);
            if (read < 0)
                return Failures::ofFile(path, Failures::reasonOf(file));
            used += read;
            if (used < buffer_.size())
                return used;
            if (used > EntryTextFile::MaxBytes)
                return WholeFile::tooLarge(path, EntryTextFile::MaxBytes);
            buffer_.resize(qMin(buffer_.size() * 2, qsizetype(EntryTextFile::MaxBytes) + 1));
        }
    }

    static EntryText cannotRead(const Failure &why)
    {
        return {{},
                false,
                ExportTexts::tr("The text of this entry could not be read: %1").arg(why.message)};
    }

    const Environment &environment_;
    QSet<QString> plainFiles_;
    QByteArray buffer_;
};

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
    TextFiles texts(environment);
    Summary summary;
    const Result<> written = WholeFile::write(path, [&](QIODevice &file) {
        QByteArray out;
        out.reserve(pieceBytes + pieceBytes / 4);
        const auto handOver = [&file, &out] {
            const bool written = file.write(out) == out.size();
            out.clear();
            return written;
        };
        writer->begin(out, title);
        for (const int row : rows) {
            const EntryRow entry = diary.row(row);
            const EntryText text = texts.read(entry);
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
    if (summary.cancelled)
        return Summary{0, 0, true};
    if (!written.ok())
        return written.failure();
    return summary;
}

} // namespace DiaryExport
