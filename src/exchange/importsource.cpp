/*
 * Recognises which diary format a file or folder holds, hands the path to the matching reader, and
 * holds helpers the readers share. recognise checks the path's kind, suffix and name and the first
 * 64 KiB of its content in a fixed order, and yields an ImportFormat. read then dispatches that
 * format to its ImportReaders function. The shared helpers read a file's bytes, check them as
 * UTF-8 and report where they break by byte and line, parse JSON, and read ISO days, clock times
 * and days named by file paths.
 */
#include "importsource.h"

#include "core/wholefile.h"
#include "importreaders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonParseError>
#include <QRegularExpression>

namespace ImportReaders
{

Result<QByteArray> readBytes(const QString &path)
{
    return WholeFile::read(QFileInfo(path), ImportSource::MaxFileBytes);
}

Result<QString> readText(const QString &path)
{
    const Result<QByteArray> bytes = readBytes(path);
    // A failure to read the file is passed on as it is.
    if (!bytes.ok())
        return bytes.failure();
    return textOf(bytes.value(), path);
}

Result<QString> textOf(const QByteArray &bytes, const QString &path)
{
    // The bytes are checked before decoding because QString::fromUtf8 would quietly replace bad
    // bytes, and the message must name the first bad one.
    const qsizetype invalid = firstInvalidUtf8(bytes);
    if (invalid >= 0)
        return Failures::ofFile(path, Words::tr("It is not UTF-8 text: byte %1 (line %2) is "
                                                "not a character of UTF-8.")
                                          .arg(invalid)
                                          .arg(lineAt(bytes, invalid)));
    QByteArrayView text(bytes);
    // The mark is stripped only after validation; it is valid UTF-8 itself, so it never trips the
    // check above.
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    return withNewlines(QString::fromUtf8(text));
}

qsizetype firstInvalidUtf8(QByteArrayView bytes)
{
    const auto *at = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const uchar lead = at[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        qsizetype length = 0;
        uchar low = 0x80;
        uchar high = 0xBF;
        // These are the lead-byte ranges of UTF-8. C0, C1 and F5 to FF never start a character.
        // After E0 the next byte must be A0 or more, and after F0 it must be 90 or more, which
        // shuts out overlong forms. After ED it must be 9F or less, which shuts out surrogates.
        // After F4 it must be 8F or less, which keeps code points at or below U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // No overlong forms, and no surrogates.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        // The length test comes first, so a sequence cut off by the end of the bytes is reported
        // at its lead byte without reading past the end. For example, a lone C3 as the last byte
        // returns its own offset.
        if (i + length > size || at[i + 1] < low || at[i + 1] > high)
            return i;
        for (qsizetype k = 2; k < length; ++k) {
            if (at[i + k] < 0x80 || at[i + k] > 0xBF)
                return i;
        }
        i += length;
    }
    return -1;
}

int lineAt(QByteArrayView bytes, qsizetype offset)
{
    return int(bytes.first(qMin(offset, bytes.size())).count('\n')) + 1;
}

Result<QJsonDocument> readJson(const QString &path)
{
    const Result<QByteArray> bytes = readBytes(path);
    if (!bytes.ok())
        return bytes.failure();
    return parseJson(bytes.value(), path);
}

Result<QJsonDocument> parseJson(const QByteArray &bytes, const QString &path)
{
    // Invalid UTF-8 is reported through textOf's failure, so JSON files get the same message as
    // text files.
    if (const qsizetype invalid = firstInvalidUtf8(bytes); invalid >= 0)
        return textOf(bytes, path).failure();
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // The offset from QJsonParseError is a byte offset into bytes, so lineAt can place it.
    if (error.error != QJsonParseError::NoError)
        return Failures::ofFile(path, Words::tr("The JSON breaks at byte %1 (line %2): %3.")
                                          .arg(error.offset)
                                          .arg(lineAt(bytes, error.offset))
                                          .arg(error.errorString()));
    return document;
}

namespace
{

// Gives -1 when any of the count characters is not an ASCII digit or lies past the end. For
// example, "2024" from 0 with count 4 gives 2024.
int digitsOf(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (i >= text.size() || text[i] < u'0' || text[i] > u'9')
            return -1;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

} // namespace

QDate isoDay(QStringView text)
{
    // The size check makes indices 4 and 7 and the digits up to index 9 safe to read.
    if (text.size() < 10 || text[4] != u'-' || text[7] != u'-')
        return {};
    const int year = digitsOf(text, 0, 4);
    const int month = digitsOf(text, 5, 2);
    const int day = digitsOf(text, 8, 2);
    // Year 0000 is turned away here. A month or day out of range, such as "2024-02-30", still
    // reaches QDate, which gives an invalid date.
    if (year < 1 || month < 0 || day < 0)
        return {};
    return QDate(year, month, day);
}

std::optional<QTime> clockTime(QStringView text)
{
    // The pattern allows one- or two-digit hours, two-digit minutes, optional seconds, an optional
    // AM or PM in any case, and whitespace around the whole.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    int hour = match.capturedView(1).toInt();
    const int minute = match.capturedView(2).toInt();
    // With no seconds given, the capture is empty and toInt gives 0.
    const int second = match.capturedView(3).toInt();
    if (match.hasCaptured(4)) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        const bool pm = match.capturedView(4).compare(u"pm", Qt::CaseInsensitive) == 0;
        // Twelve-hour times are converted: 12 AM gives 0, 12 PM gives 12 and 9 PM gives 21.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    // Without AM or PM, QTime rejects an hour of 24 or more and minutes or seconds of 60 or more.
    const QTime time(hour, minute, second);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

QString withNewlines(QString text)
{
    // CR LF must be replaced first; otherwise each pair would become two line ends.
    if (text.contains(u'\r')) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
    return text;
}

LeftOut noDay(const QString &origin, const QString &dateText)
{
    return {origin, Words::tr("Its date \"%1\" is no day of the calendar.").arg(dateText)};
}

QString shownPath(const QString &folder, const QString &path)
{
    return QDir::toNativeSeparators(QDir(folder).relativeFilePath(path));
}

bool isJrnlHeading(QStringView line)
{
    static const QRegularExpression heading(
        QStringLiteral("^\\[\\d{4}-\\d{2}-\\d{2} \\d{1,2}:\\d{2}(:\\d{2})?( ?[AaPp][Mm])?\\]"));
    // The check for '[' is a cheap pre-test. The pattern is anchored at the start and matches only
    // the bracketed date and time, so whatever follows is ignored.
    return line.startsWith(u'[') && heading.match(line).hasMatch();
}

NamedDay dayNamedBy(const QString &relativePath)
{
    // Year, month and day in the name, joined by "-", "_" or "." or not at
    // all; or as the last three parts of the path, the day being the name.
    static const QRegularExpression inName(
        QStringLiteral("(?<!\\d)(\\d{4})([-_.]?)(\\d{2})\\2(\\d{2})(?!\\d)"));
    static const QRegularExpression inPath(
        QStringLiteral("(?:^|/)(\\d{4})/(\\d{2})/(\\d{2})(?:\\.[^/.]*)?$"));
    NamedDay named;
    QString name = relativePath.mid(relativePath.lastIndexOf(u'/') + 1);
    // dot > 0 leaves a name that starts with its only dot, such as ".2024-03-19", whole.
    if (const qsizetype dot = name.lastIndexOf(u'.'); dot > 0)
        name.truncate(dot);
    int year = 0;
    int month = 0;
    int day = 0;
    // The path form is tried first. Its digits are the matched tail without the leading slash,
    // extension included ("2024/03/19.txt"), and rest stays empty.
    if (const QRegularExpressionMatch match = inPath.match(relativePath); match.hasMatch()) {
        year = match.capturedView(1).toInt();
        month = match.capturedView(2).toInt();
        day = match.capturedView(3).toInt();
        named.digits = match.captured(0).mid(match.captured(0).startsWith(u'/') ? 1 : 0);
    } else if (const QRegularExpressionMatch match = inName.match(name); match.hasMatch()) {
        year = match.capturedView(1).toInt();
        month = match.capturedView(3).toInt();
        day = match.capturedView(4).toInt();
        named.digits = match.captured(0);
        // For "2024-03-19 lunch" the rest is " lunch", which the edge trimming below turns into
        // "lunch".
        named.rest = QString(name).remove(match.capturedStart(0), match.capturedLength(0));
    } else {
        return named;
    }
    named.named = true;
    // Year 0000 still counts as named, but its day is invalid.
    named.day = year > 0 ? QDate(year, month, day) : QDate();
    // Separators around the date are no part of a title.
    static const QRegularExpression edges(QStringLiteral("^[\\s_.-]+|[\\s_.-]+$"));
    named.rest.replace(edges, QString());
    return named;
}

} // namespace ImportReaders

namespace ImportSource
{

using ImportReaders::Words;

QString nameOf(ImportFormat format)
{
    switch (format) {
    case ImportFormat::JrnlText:
        return Words::tr("jrnl (plain text journal)");
    case ImportFormat::JrnlJson:
        return Words::tr("jrnl (JSON export)");
    case ImportFormat::JrnlFolder:
        return Words::tr("jrnl (folder journal)");
    case ImportFormat::DayOne:
        return Words::tr("Day One (JSON export)");
    case ImportFormat::RedNotebook:
        return Words::tr("RedNotebook (data folder)");
    case ImportFormat::MiniDiary:
        return Words::tr("Mini Diary (JSON export)");
    case ImportFormat::DatedFiles:
        return Words::tr("Dated files (one entry a file)");
    case ImportFormat::Csv:
        break;
    }
    return Words::tr("CSV (spreadsheet)");
}

QString formatsRead()
{
    // The lines are joined by newlines so that noneRead can show them as a list beneath its
    // sentence.
    return QStringList{
        Words::tr("- jrnl: its plain-text journal, its JSON export or its folder journal "
                  "(YYYY/MM/DD.txt)"),
        Words::tr("- Day One: its JSON export, zipped or unpacked"),
        Words::tr("- RedNotebook: its data folder (a YYYY-MM.txt file for each month)"),
        Words::tr("- Mini Diary: its JSON export"),
        Words::tr("- A folder of files with dates in their names or paths (2024-03-19.txt, "
                  "2024/03/19.md, a Zim notebook's journal)"),
        Words::tr("- CSV: a header row naming the date and the text columns")}
        .join(u'\n');
}

namespace
{

const QRegularExpression &monthFileName()
{
    // Matches the RedNotebook month file "YYYY-MM.txt", with a lower-case suffix only.
    static const QRegularExpression pattern(QStringLiteral("^\\d{4}-\\d{2}\\.txt$"));
    return pattern;
}

// The first bytes of a file, enough to tell what it holds.
QByteArray headOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A file that cannot be opened gives empty bytes, which match no format.
    return file.read(64 * 1024);
}

Result<ImportFormat> noneRead(const QString &path)
{
    return Failures::ofFile(path, Words::tr("It is in none of the formats that this program "
                                            "imports, which are:\n%1")
                                      .arg(formatsRead()));
}

std::optional<ImportFormat> jsonFormatOf(const QByteArray &head)
{
    // These search only the head's text. A list of entries holding "creationDate" is Day One and
    // one without it is jrnl JSON; entries given as an object are Mini Diary.
    static const QRegularExpression listOfEntries(QStringLiteral("\"entries\"\\s*:\\s*\\["));
    static const QRegularExpression entriesByDay(QStringLiteral("\"entries\"\\s*:\\s*\\{"));
    const QString text = QString::fromUtf8(head);
    if (listOfEntries.match(text).hasMatch())
        return text.contains(QLatin1String("\"creationDate\"")) ? ImportFormat::DayOne
                                                                : ImportFormat::JrnlJson;
    if (entriesByDay.match(text).hasMatch())
        return ImportFormat::MiniDiary;
    return std::nullopt;
}

bool beginsAsJrnl(const QByteArray &head)
{
    QString text = QString::fromUtf8(head);
    // A leading byte-order mark and whitespace are removed so that the first heading can sit at
    // the very start.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return ImportReaders::isJrnlHeading(QStringView(text).trimmed());
}

// The checks run in a fixed order: a Journal.json file, any JSON file that reads as Day One, a
// RedNotebook month file, and then the first file under the folder, in the iterator's order, whose
// path names a day. That one file decides alone.
Result<ImportFormat> recogniseFolder(const QString &path)
{
    const QDir folder(path);
    if (folder.exists(QStringLiteral("Journal.json")))
        return ImportFormat::DayOne;
    for (const QString &name : folder.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        if (jsonFormatOf(headOf(folder.filePath(name))) == ImportFormat::DayOne)
            return ImportFormat::DayOne;
    }
    for (const QString &name : folder.entryList(QDir::Files)) {
        if (monthFileName().match(name).hasMatch())
            return ImportFormat::RedNotebook;
    }
    QDirIterator files(path, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const ImportReaders::NamedDay named =
            ImportReaders::dayNamedBy(folder.relativeFilePath(file));
        if (!named.named)
            continue;
        // A jrnl folder needs a .txt file named by the year/month/day path form (two slashes in
        // its digits) whose text starts with a jrnl heading.
        if (QFileInfo(file).suffix() == QLatin1String("txt") && named.digits.count(u'/') == 2 &&
            beginsAsJrnl(headOf(file)))
            return ImportFormat::JrnlFolder;
        return ImportFormat::DatedFiles;
    }
    return noneRead(path);
}

} // namespace

// The order of the checks below matters: a folder, then the suffixes zip, csv and json (compared
// in lower case), then a month-file name, then a jrnl heading at the start, and last a day in the
// name.
Result<ImportFormat> recognise(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Failures::ofFile(path, Words::tr("There is no such file or folder."));
    if (info.isDir())
        return recogniseFolder(path);
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("zip"))
        return ImportFormat::DayOne;
    if (suffix == QLatin1String("csv"))
        return ImportFormat::Csv;
    const QByteArray head = headOf(path);
    if (suffix == QLatin1String("json")) {
        if (const std::optional<ImportFormat> format = jsonFormatOf(head))
            return *format;
        return noneRead(path);
    }
    if (monthFileName().match(info.fileName()).hasMatch())
        return ImportFormat::RedNotebook;
    if (beginsAsJrnl(head))
        return ImportFormat::JrnlText;
    if (ImportReaders::dayNamedBy(info.fileName()).named)
        return ImportFormat::DatedFiles;
    return noneRead(path);
}

Result<ImportBatch> read(const QString &path, ImportFormat format, const RegionalSettings &regional)
{
    using namespace ImportReaders;
    // CSV, and any value not named above, falls through to readCsv, the only reader that takes the
    // regional settings.
    switch (format) {
    case ImportFormat::JrnlText:
        return readJrnlText(path);
    case ImportFormat::JrnlJson:
        return readJrnlJson(path);
    case ImportFormat::JrnlFolder:
        return readJrnlFolder(path);
    case ImportFormat::DayOne:
        return readDayOne(path);
    case ImportFormat::RedNotebook:
        return readRedNotebook(path);
    case ImportFormat::MiniDiary:
        return readMiniDiary(path);
    case ImportFormat::DatedFiles:
        return readDatedFiles(path);
    case ImportFormat::Csv:
        break;
    }
    return readCsv(path, regional);
}

} // namespace ImportSource
