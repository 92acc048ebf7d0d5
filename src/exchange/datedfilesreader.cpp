// A folder of dated files, as several programs keep a diary: one entry a
// file, its day in the file's name ("2024-03-19.txt", "20240319.md") or its
// path ("2024/03/19.txt"). A Zim notebook keeps its journal so, under
// Journal/, each page behind a few header lines and a heading of its date,
// which are left out; its creation time is the entry's.
#include "importreaders.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace ImportReaders
{

namespace
{

bool isText(const QFileInfo &file)
{
    static const QStringList suffixes = {QStringLiteral("txt"),      QStringLiteral("md"),
                                         QStringLiteral("markdown"), QStringLiteral("text"),
                                         QStringLiteral("org"),      QStringLiteral("rst")};
    return file.suffix().isEmpty() || suffixes.contains(file.suffix().toLower());
}

// Takes off a Zim page's header lines, and its heading and "Created" line,
// and gives the time its header says the page was made.
std::optional<QTime> takeZimHeader(QString &text)
{
    if (!text.startsWith(QLatin1String("Content-Type: text/x-zim-wiki")))
        return std::nullopt;
    std::optional<QTime> time;
    qsizetype end = text.indexOf(QLatin1String("\n\n"));
    if (end < 0)
        end = text.size();
    static const QRegularExpression created(QStringLiteral("^Creation-Date: (.+)$"),
                                            QRegularExpression::MultilineOption);
    if (const QRegularExpressionMatch match = created.match(QStringView(text).first(end));
        match.hasMatch()) {
        const QDateTime moment = QDateTime::fromString(match.captured(1).trimmed(), Qt::ISODate);
        if (moment.isValid())
            time = QTime(moment.time().hour(), moment.time().minute(), moment.time().second());
    }
    text.remove(0, end);
    static const QRegularExpression heading(
        QStringLiteral("^\\s*=+ [^\\n]* =+\\n(Created [^\\n]*\\n)?"));
    text.remove(heading);
    return time;
}

Result<> readFile(const QString &folder, const QString &path, ImportBatch &batch)
{
    const QString shown = shownPath(folder, path);
    const NamedDay named = dayNamedBy(QDir(folder).relativeFilePath(path));
    if (!named.named)
        return {};
    if (!named.day.isValid()) {
        batch.leftOut.push_back(noDay(shown, named.digits));
        return {};
    }
    if (!isText(QFileInfo(path))) {
        batch.leftOut.push_back(
            {shown, Words::tr("It is not a text file, and a diary entry holds text only.")});
        return {};
    }
    const Result<QString> read = readText(path);
    if (!read.ok())
        return read.failure();
    ImportedEntry entry;
    entry.day = named.day;
    entry.body = read.value();
    entry.time = takeZimHeader(entry.body);
    entry.body = entry.body.trimmed();
    // "2024-03-19 Trip to Rome.md" is titled by its name.
    if (std::any_of(named.rest.begin(), named.rest.end(),
                    [](QChar character) { return character.isLetter(); }))
        entry.title = named.rest;
    entry.origin = shown;
    batch.entries.push_back(std::move(entry));
    return {};
}

} // namespace

Result<ImportBatch> readDatedFiles(const QString &path)
{
    ImportBatch batch;
    const QFileInfo info(path);
    if (!info.isDir()) {
        if (const Result<> read = readFile(info.absolutePath(), path, batch); !read.ok())
            return read.failure();
        return batch;
    }
    // A Zim notebook: its journal alone, not every other page.
    QString root = path;
    if (QFileInfo::exists(QDir(path).filePath(QStringLiteral("notebook.zim"))) &&
        QFileInfo(QDir(path).filePath(QStringLiteral("Journal"))).isDir())
        root = QDir(path).filePath(QStringLiteral("Journal"));
    QStringList files;
    QDirIterator found(root, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files.append(found.next());
    std::sort(files.begin(), files.end());
    for (const QString &file : files) {
        if (const Result<> read = readFile(root, file, batch); !read.ok())
            return read.failure();
    }
    // The days in the calendar's order; the files of one day in their names'.
    std::stable_sort(batch.entries.begin(), batch.entries.end(),
                     [](const ImportedEntry &a, const ImportedEntry &b) { return a.day < b.day; });
    return batch;
}

} // namespace ImportReaders
