// jrnl's journals: the plain-text journal, in which an entry begins with its
// date and time in brackets and its title ("[2024-03-19 09:15] Title."), the
// body on the lines after it and " *" after a starred entry's title; its JSON
// export; and its folder journal, one file a day (YYYY/MM/DD.txt) in the text
// form. Tags are words beginning with "@" anywhere in the entry.
#include "importreaders.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>

namespace ImportReaders
{

namespace
{

// Collects the "@" tag names of text in the order they first appear, keeping the spelling of the
// first: "@Work, @work and @home" gives Work and home.
QStringList tagsIn(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("(?<!\\S)@([\\w-]+)"),
                                        QRegularExpression::UseUnicodePropertiesOption);
    QStringList tags;
    for (QRegularExpressionMatchIterator found = tag.globalMatch(text); found.hasNext();) {
        const QString name = found.next().captured(1);
        if (!tags.contains(name, Qt::CaseInsensitive))
            tags.append(name);
    }
    return tags;
}

// The title is the first sentence of the entry's first line, without the
// mark that ends it; the rest of that line goes in front of the body.
void splitTitle(const QString &line, ImportedEntry &entry)
{
    // Marks end a sentence only when a blank or the line's end follows, so in "v1.2 is out. Then"
    // the title ends after "out", not at "1.2".
    static const QRegularExpression sentenceEnd(QStringLiteral("[.?!]+(\\s|$)"));
    const QRegularExpressionMatch end = sentenceEnd.match(line);
    // A line with no ending mark is all title.
    if (!end.hasMatch()) {
        entry.title = line.trimmed();
        return;
    }
    // Example: "Lunch. With Ann" gives title "Lunch" and body "With Ann\n"; parseJrnlText appends
    // the entry's later lines after it.
    entry.title = line.left(end.capturedStart(0)).trimmed();
    const QString rest = line.mid(end.capturedEnd(0)).trimmed();
    if (!rest.isEmpty())
        entry.body = rest + u'\n';
}

// Only newlines go from the front, so the indent of the first line of text is kept; any blank goes
// from the end.
QString withoutBlankEdges(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first] == u'\n')
        ++first;
    qsizetype end = text.size();
    while (end > first && text[end - 1].isSpace())
        --end;
    return text.mid(first, end - first);
}

} // namespace

// Appends to batch without clearing it, so readJrnlFolder gathers many files into one batch. A
// line counts as a heading only when it starts with "[" and the whole line matches; every other
// line belongs to the open entry.
void parseJrnlText(const QString &text, const QString &origin, ImportBatch &batch)
{
    // Takes the ISO date, a time with optional seconds and AM/PM ("9:15", "21:05:30", "9:15 pm")
    // and the rest of the line as the entry's first line.
    static const QRegularExpression heading(QStringLiteral(
        "^\\[(\\d{4}-\\d{2}-\\d{2}) (\\d{1,2}:\\d{2}(?::\\d{2})?(?: ?[AaPp][Mm])?)\\] ?(.*)$"));
    std::optional<ImportedEntry> entry;
    // An entry whose date names no day is left out with its lines.
    bool skipping = false;
    // Closes the open entry, if any: trims its body, reads tags from title and body together and
    // moves it into the batch.
    const auto finish = [&] {
        if (!entry)
            return;
        entry->body = withoutBlankEdges(entry->body);
        entry->tags = tagsIn(entry->title + u'\n' + entry->body);
        batch.entries.push_back(std::move(*entry));
        entry.reset();
    };
    int lineNumber = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++lineNumber;
        const QRegularExpressionMatch match =
            line.startsWith(u'[') ? heading.match(line) : QRegularExpressionMatch();
        if (!match.hasMatch()) {
            if (entry)
                entry->body.append(line).append(u'\n');
            else if (!skipping && !line.trimmed().isEmpty())
                batch.leftOut.push_back(
                    {Words::tr("%1, line %2").arg(origin).arg(lineNumber),
                     Words::tr("Text in front of the first entry's date belongs to no entry.")});
            // Before the first heading only the first nonblank line is reported, after which
            // skipping is on; lines under a heading with no valid day are dropped silently.
            skipping = skipping || !line.trimmed().isEmpty();
            continue;
        }
        // The previous entry ends at every heading, even one whose date is then rejected.
        finish();
        const QString where = Words::tr("%1, line %2").arg(origin).arg(lineNumber);
        // A date of the right shape that names no day, such as "2024-02-30", is left out with its
        // lines.
        const QDate day = isoDay(match.capturedView(1));
        if (!day.isValid()) {
            batch.leftOut.push_back(noDay(where, match.captured(1)));
            skipping = true;
            continue;
        }
        skipping = false;
        entry = ImportedEntry{};
        entry->day = day;
        entry->time = clockTime(match.capturedView(2));
        entry->origin = where;
        // Trailing blanks go first so that "Title. *  " is still seen as starred; chop(1) removes
        // only the "*", and splitTitle trims the blank before it.
        QString first = match.captured(3);
        while (first.endsWith(u' '))
            first.chop(1);
        if (first.endsWith(QLatin1String(" *")) || first == QLatin1String("*")) {
            entry->starred = true;
            first.chop(1);
        }
        splitTitle(first, *entry);
    }
    finish();
}

// The origin is the file name alone, with the platform's separators.
Result<ImportBatch> readJrnlText(const QString &path)
{
    const Result<QString> text = readText(path);
    if (!text.ok())
        return text.failure();
    ImportBatch batch;
    parseJrnlText(text.value(), QDir::toNativeSeparators(QFileInfo(path).fileName()), batch);
    return batch;
}

// An item that is not an object reads as empty and so has no valid date; items are numbered from 1
// in list order for the notes.
Result<ImportBatch> readJrnlJson(const QString &path)
{
    const Result<QJsonDocument> document = readJson(path);
    if (!document.ok())
        return document.failure();
    const QJsonValue entries = document->object().value(QLatin1String("entries"));
    if (!entries.isArray())
        return Failures::ofFile(
            path, Words::tr("It is not an export of jrnl: it holds no list of entries."));
    ImportBatch batch;
    const QJsonArray list = entries.toArray();
    batch.entries.reserve(std::size_t(list.size()));
    int number = 0;
    for (const QJsonValue &value : list) {
        ++number;
        const QJsonObject object = value.toObject();
        const QString where = Words::tr("entry %1").arg(number);
        const QString date = object.value(QLatin1String("date")).toString();
        const QDate day = isoDay(date);
        if (!day.isValid()) {
            batch.leftOut.push_back(noDay(where, date));
            continue;
        }
        ImportedEntry entry;
        entry.day = day;
        entry.time = clockTime(object.value(QLatin1String("time")).toString());
        entry.title = object.value(QLatin1String("title")).toString();
        entry.body = withNewlines(object.value(QLatin1String("body")).toString());
        entry.starred = object.value(QLatin1String("starred")).toBool();
        // A leading "@" is dropped; empty names and case-insensitive duplicates are skipped.
        for (const QJsonValue tag : object.value(QLatin1String("tags")).toArray()) {
            QString name = tag.toString();
            if (name.startsWith(u'@'))
                name.remove(0, 1);
            if (!name.isEmpty() && !entry.tags.contains(name, Qt::CaseInsensitive))
                entry.tags.append(name);
        }
        entry.origin = where;
        batch.entries.push_back(std::move(entry));
    }
    return batch;
}

// Keeps only .txt files whose path under the folder gives dayNamedBy's digits two "/", as
// 2024/03/19.txt does; sorting the paths puts zero-padded days in calendar order. One file that
// cannot be read fails the whole import.
Result<ImportBatch> readJrnlFolder(const QString &path)
{
    QStringList files;
    QDirIterator found(path, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    const QDir folder(path);
    while (found.hasNext()) {
        const QString file = found.next();
        if (dayNamedBy(folder.relativeFilePath(file)).digits.count(u'/') == 2)
            files.append(file);
    }
    std::sort(files.begin(), files.end());
    ImportBatch batch;
    for (const QString &file : files) {
        const Result<QString> text = readText(file);
        if (!text.ok())
            return text.failure();
        parseJrnlText(text.value(), shownPath(path, file), batch);
    }
    return batch;
}

} // namespace ImportReaders
