/*
 * Exports a diary's entries to Markdown, HTML or plain text, each entry together with the text
 * read from its own text file. select() orders the rows by the day each date key reads as under
 * the regional settings, optionally limited to a range of days, and daysOf() finds the range
 * present; KeyReader does the reading for both. write() then streams the export through
 * WholeFile::write: Writer emits the opening, one block per chosen row and the closing, and the
 * buffer is handed to the file each time it passes a piece size. All output is UTF-8, with entry
 * texts converted from the code page where needed.
 */
#include "diaryexport.h"

#include "codepage.h"
#include "diary.h"
#include "entrynames.h"
#include "entrytextfile.h"
#include "environment.h"
#include "regionalsettings.h"
#include "wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <utility>

namespace DiaryExport
{

namespace
{

// The context is named outright, so these strings share the context that the labels are marked
// with through QT_TRANSLATE_NOOP.
QString tr(const char *text)
{
    return QCoreApplication::translate("DiaryExport", text);
}

// Reads date keys by the regional settings: where day, month and year stand
// in the short date, found once from the digit form of a day whose three
// numbers differ.
class KeyReader
{
public:
    explicit KeyReader(const RegionalSettings &regional) : regional_(regional)
    {
        // The sample day's three numbers differ, so each of them is found at exactly one place in
        // its formatted form.
        const QString sample = regional.digitDate(QDate(2033, 11, 22));
        const std::array<qsizetype, 3> places = {sample.indexOf(QLatin1String("22")),
                                                 sample.indexOf(QLatin1String("11")),
                                                 sample.indexOf(QLatin1String("2033"))};
        // order_ holds each part's rank among the three places. For a sample like 22.11.2033 the
        // places are 0, 3 and 6, giving {0,1,2}; for 11/22/2033 they are 3, 0 and 6, giving
        // {1,0,2}, so the day is a key's second number.
        for (int part = 0; part < 3; ++part)
            order_[std::size_t(part)] =
                int(std::count_if(places.begin(), places.end(),
                                  [&](qsizetype place) { return place < places[part]; }));
        // Kept for keys that spell out their month, which the digit reading cannot take.
        shortFormats_ = {regional.locale().dateFormat(QLocale::ShortFormat)};
    }

    QDate read(const QString &key) const
    {
        std::array<int, 3> numbers{};
        std::array<int, 3> lengths{};
        int found = 0;
        bool letters = false;
        // Walks the key in runs of digits; any other character is a separator, and a letter
        // anywhere sends the key to the spelled-out reading.
        for (qsizetype i = 0; i < key.size();) {
            if (!isAsciiDigit(key[i])) {
                letters = letters || key[i].isLetter();
                ++i;
                continue;
            }
            // A fourth number means the key is no plain day, month and year.
            if (found == 3)
                return {};
            int value = 0;
            int length = 0;
            // A run is cut at five digits, so a longer run counts as two numbers: 1234567 gives
            // 12345 and then 67.
            for (; i < key.size() && isAsciiDigit(key[i]) && length < 5; ++i, ++length)
                value = value * 10 + (key[i].unicode() - u'0');
            numbers[std::size_t(found)] = value;
            lengths[std::size_t(found)] = length;
            ++found;
        }
        if (found == 3 && !letters) {
            const int day = numbers[std::size_t(order_[0])];
            const int month = numbers[std::size_t(order_[1])];
            int year = numbers[std::size_t(order_[2])];
            // A year of one or two digits lands in 2000 to 2029 below 30 and in 1900 to 1999
            // otherwise: 29 reads as 2029, 30 as 1930, 5 as 2005.
            if (lengths[std::size_t(order_[2])] <= 2)
                year += year < 30 ? 2000 : 1900;
            // QDate is invalid for an impossible day such as 31 in month 2, and callers then treat
            // the row as undated.
            return QDate(year, month, day);
        }
        // Reached with letters in the key or without exactly three numbers.
        return readSpelledOut(key);
    }

private:
    static bool isAsciiDigit(QChar character) { return character >= u'0' && character <= u'9'; }

    // A short date that spells out its month, with its separators made "-".
    QDate readSpelledOut(const QString &key) const
    {
        // Each format is first turned into date-key form, then tried with a four-digit year and
        // then a two-digit one, whatever year length the format had.
        for (QString format : shortFormats_) {
            format = EntryNames::dateKeyOf(format);
            for (const QString &year : {QStringLiteral("yyyy"), QStringLiteral("yy")}) {
                QString withYear = format;
                withYear.replace(QRegularExpression(QStringLiteral("y+")), year);
                const QDate date = regional_.locale().toDate(key, withYear);
                if (date.isValid())
                    return date;
            }
        }
        return {};
    }

    // A reference: the settings must outlive the reader, which here lives only within one call of
    // dayOf, daysOf or select.
    const RegionalSettings &regional_;
    // For day, month and year, which of the key's three numbers it is.
    std::array<int, 3> order_{};
    QStringList shortFormats_;
};

// The UTF-8 bytes of each byte of the code page.
const std::array<QByteArray, 256> &utf8OfCodePage()
{
    // Built once on first use; each of the 256 byte values is decoded alone, since the code page
    // uses one byte per character.
    static const std::array<QByteArray, 256> table = [] {
        std::array<QByteArray, 256> made;
        for (int byte = 0; byte < 256; ++byte)
            made[std::size_t(byte)] = CodePage::decode(QByteArray(1, char(byte))).toUtf8();
        return made;
    }();
    return table;
}

// An entry text file's text in UTF-8, with "\n" between its lines and
// without the line end saving added.
QByteArray utf8Text(const QByteArray &content)
{
    QByteArray body = EntryTextFile::textBytesOf(content);
    // For a UTF-8 text file the body's first three bytes are left out; a remainder that is not
    // valid UTF-8 is decoded by EntryTextFile and encoded again.
    if (EntryTextFile::isUtf8(content)) {
        const QByteArrayView text = QByteArrayView(body).sliced(3);
        if (text.isValidUtf8())
            return text.toByteArray();
        return EntryTextFile::decoded(body).toUtf8();
    }
    // Bytes below 128 are the same in the code page and in UTF-8, so a body of only such bytes is
    // returned as it is.
    if (std::all_of(body.cbegin(), body.cend(), [](char byte) { return byte >= 0; }))
        return body;
    const std::array<QByteArray, 256> &table = utf8OfCodePage();
    QByteArray text;
    // Room for a quarter more than the body, for bytes that grow to two or three in UTF-8; append
    // grows further if needed.
    text.reserve(body.size() + body.size() / 4);
    for (const char byte : std::as_const(body))
        text.append(table[static_cast<unsigned char>(byte)]);
    return text;
}

// A field of a row in one line: a diary file from elsewhere may hold line
// ends in its fields.
QByteArray oneLine(const QString &field)
{
    QByteArray bytes = field.toUtf8();
    // Each line-end byte becomes one space, so a "\r\n" inside a field becomes two blanks.
    bytes.replace('\r', ' ').replace('\n', ' ');
    return bytes;
}

void appendHtml(QByteArray &out, QByteArrayView text)
{
    // Escapes byte by byte; UTF-8 sequences of several bytes pass untouched, since none of their
    // bytes is an ASCII character.
    for (const char byte : text) {
        switch (byte) {
        case '&':
            out.append("&amp;");
            break;
        case '<':
            out.append("&lt;");
            break;
        case '>':
            out.append("&gt;");
            break;
        case '"':
            out.append("&quot;");
            break;
        case '\'':
            out.append("&#39;");
            break;
        default:
            out.append(byte);
        }
    }
}

// One line of Markdown that shows exactly the characters of line. Every
// character that some Markdown reads as markup is escaped: with a backslash
// where every Markdown takes one, as a character reference elsewhere. What
// only counts at the start of a line (headings, lists, quotes, code blocks
// of indented lines) is escaped there.
void appendMarkdownLine(QByteArray &out, QByteArrayView line)
{
    qsizetype i = 0;
    // Each leading space becomes a no-break space reference and each tab a tab reference, so the
    // indentation shows but starts nothing.
    for (; i < line.size() && (line[i] == ' ' || line[i] == '\t'); ++i)
        out.append(line[i] == ' ' ? "&nbsp;" : "&#9;");
    if (i < line.size()) {
        const char first = line[i];
        // Only the first visible character can start a list or a heading underline: '+' and '-'
        // take a backslash, '=' a character reference.
        if (first == '+' || first == '-') {
            out.append('\\').append(first);
            ++i;
        } else if (first == '=') {
            out.append("&#61;");
            ++i;
        } else {
            // A run of digits followed by '.' or ')' would start an ordered list, so "12." is
            // written as 12 with an escaped dot, and "3)" likewise.
            qsizetype digits = i;
            while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9')
                ++digits;
            if (digits > i && digits < line.size() &&
                (line[digits] == '.' || line[digits] == ')')) {
                out.append(line.sliced(i, digits - i)).append('\\').append(line[digits]);
                i = digits + 1;
            }
        }
    }
    // From here every byte is escaped wherever it stands; a '+', '-' or '=' after the first
    // character is kept as it is.
    for (; i < line.size(); ++i) {
        const char byte = line[i];
        switch (byte) {
        case '&':
            out.append("&amp;");
            break;
        case '<':
            out.append("&lt;");
            break;
        case '>':
            out.append("&gt;");
            break;
        case '|':
            out.append("&#124;");
            break;
        case '~':
            out.append("&#126;");
            break;
        case '$':
            out.append("&#36;");
            break;
        case '\\':
        case '`':
        case '*':
        case '_':
        case '[':
        case ']':
        case '#':
            out.append('\\').append(byte);
            break;
        default:
            out.append(byte);
        }
    }
}

// A text of several lines in Markdown: its lines kept by hard line breaks
// (two blanks at the end of a line, which every Markdown knows), a blank line
// as the end of a paragraph, and each further blank line as a paragraph of a
// no-break space, so that none of them is lost.
void appendMarkdownText(QByteArray &out, QByteArrayView text)
{
    if (text.isEmpty())
        return;
    // Starts true, so that each empty line at the very start becomes a paragraph of a no-break
    // space.
    bool previousEmpty = true;
    qsizetype start = 0;
    // Runs up to start equal to the size, so a text ending in "\n" yields one last empty line:
    // "a\n" gives the line a and then an empty line, written as "a\n\n".
    while (start <= text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = text.sliced(start, end - start);
        if (line.isEmpty()) {
            out.append(previousEmpty ? "&nbsp;\n\n" : "\n");
            previousEmpty = true;
        } else {
            appendMarkdownLine(out, line);
            // A hard break is added only when the next line holds text; before an empty line or at
            // the end, a plain line end is enough.
            const bool nextIsText = end + 1 < text.size() && text[end + 1] != '\n';
            out.append(nextIsText ? "  \n" : "\n");
            previousEmpty = false;
        }
        start = end + 1;
    }
}

void appendPlain(QByteArray &out, QByteArrayView text)
{
    qsizetype start = 0;
    // Plain text takes CRLF line ends; the last line gets none here, and entry() adds one after
    // it.
    for (qsizetype end; (end = text.indexOf('\n', start)) >= 0; start = end + 1)
        out.append(text.sliced(start, end - start)).append("\r\n");
    out.append(text.sliced(start));
}

// Written into each HTML export, so the file shows its layout on its own; pre-wrap keeps the
// texts' line ends visible.
const char *const htmlStyle = R"(<style>
body { font-family: sans-serif; line-height: 1.45; max-width: 44em; margin: 2em auto; padding: 0 1em; color: #1a1a1a; background: #fff; }
h1 { font-size: 1.6em; }
article { border-top: 1px solid #ccc; margin-top: 1.5em; }
h2 { font-size: 1.2em; margin: 0.8em 0 0.2em; break-after: avoid; }
.when { margin: 0 0 0.8em; color: #555; break-after: avoid; }
.text { white-space: pre-wrap; overflow-wrap: break-word; }
.unreadable { font-style: italic; color: #a00000; }
@media print { body { max-width: none; margin: 0; } }
</style>
)";

// Writes one format: the opening, each entry and the end.
class Writer
{
public:
    Writer(Format format, const RegionalSettings &regional) : format_(format), regional_(regional)
    {
    }

    void begin(QByteArray &out, const QString &title) const
    {
        // The title is made one line first, then escaped for the format; plain text takes it as it
        // is.
        const QByteArray name = oneLine(title);
        switch (format_) {
        case Format::Markdown:
            out.append("# ");
            appendMarkdownLine(out, name);
            out.append("\n\n");
            break;
        case Format::Html:
            out.append("<!DOCTYPE html>\n<html lang=\"");
            // The regional locale's language tag, escaped like any other text.
            appendHtml(out, regional_.locale().bcp47Name().toUtf8());
            out.append("\">\n<head>\n<meta charset=\"utf-8\">\n<meta name=\"viewport\" "
                       "content=\"width=device-width, initial-scale=1\">\n<title>");
            appendHtml(out, name);
            out.append("</title>\n").append(htmlStyle).append("</head>\n<body>\n<h1>");
            appendHtml(out, name);
            out.append("</h1>\n");
            break;
        case Format::PlainText:
            out.append(name).append("\r\n");
            break;
        }
    }

    // The entry's text in UTF-8, or why it could not be read.
    void entry(QByteArray &out, const EntryRow &row, const QByteArray &text,
               const QString &unreadable) const
    {
        const QByteArray date = oneLine(row.date);
        const QByteArray time = oneLine(row.time);
        const QByteArray subject = oneLine(row.subject);
        switch (format_) {
        case Format::Markdown:
            out.append("## ");
            appendMarkdownLine(out, subject);
            // The labels come already escaped from label(), so only the fields go through
            // appendMarkdownLine; two blanks before the line end put date and time on separate
            // lines.
            out.append("\n\n**").append(label(dateLabel)).append("** ");
            appendMarkdownLine(out, date);
            out.append("  \n**").append(label(timeLabel)).append("** ");
            appendMarkdownLine(out, time);
            out.append("\n\n");
            // A reason for an unreadable text takes the place of the text, in italics.
            if (unreadable.isEmpty()) {
                appendMarkdownText(out, text);
            } else {
                out.append('*');
                appendMarkdownLine(out, unreadable.toUtf8());
                out.append("*\n");
            }
            out.append('\n');
            break;
        case Format::Html:
            out.append("<article>\n<h2>");
            appendHtml(out, subject);
            out.append("</h2>\n<p class=\"when\">").append(label(dateLabel)).append(' ');
            appendHtml(out, date);
            out.append("<br>").append(label(timeLabel)).append(' ');
            appendHtml(out, time);
            out.append("</p>\n");
            if (unreadable.isEmpty()) {
                out.append("<div class=\"text\">");
                appendHtml(out, text);
                out.append("</div>\n");
            } else {
                out.append("<p class=\"unreadable\">");
                appendHtml(out, unreadable.toUtf8());
                out.append("</p>\n");
            }
            out.append("</article>\n");
            break;
        case Format::PlainText:
            // Each entry starts with a rule line; every line end in the plain-text export is CRLF.
            out.append("\r\n----------------------------------------\r\n");
            out.append(label(dateLabel)).append(' ').append(date).append("\r\n");
            out.append(label(timeLabel)).append(' ').append(time).append("\r\n");
            out.append(label(subjectLabel)).append(' ').append(subject).append("\r\n\r\n");
            if (unreadable.isEmpty())
                appendPlain(out, text);
            else
                out.append('[').append(unreadable.toUtf8()).append(']');
            out.append("\r\n");
            break;
        }
    }

    void end(QByteArray &out) const
    {
        if (format_ == Format::Html)
            out.append("</body>\n</html>\n");
    }

private:
    enum Label { dateLabel, timeLabel, subjectLabel };

    // The labels are the program's, in the user's language; they hold no
    // markup.
    QByteArray label(Label which) const
    {
        static const char *const words[] = {QT_TRANSLATE_NOOP("DiaryExport", "Date:"),
                                            QT_TRANSLATE_NOOP("DiaryExport", "Time:"),
                                            QT_TRANSLATE_NOOP("DiaryExport", "Subject:")};
        // Translated on each call; the enum's order matches the array's, so which picks its word.
        QByteArray word = tr(words[which]).toUtf8();
        if (format_ == Format::PlainText)
            return word;
        QByteArray escaped;
        if (format_ == Format::Html)
            appendHtml(escaped, word);
        else
            appendMarkdownLine(escaped, word);
        return escaped;
    }

    Format format_;
    const RegionalSettings &regional_;
};

// What an entry's text is, read from its file: its UTF-8 bytes, or why it
// could not be read.
struct EntryText {
    // Both empty for a row without a subject: the entry is written with no text and not counted as
    // unreadable.
    QByteArray utf8;
    QString unreadable;
};

EntryText readText(const EntryRow &row, const Environment &environment)
{
    // A row without a subject is no entry with a text: the entry dialog,
    // too, opens none for it.
    if (row.subject.isEmpty())
        return {};
    // A subject or date that cannot name a file gets a reason, and no path is built for it.
    if (!EntryNames::namesFile(row.subject, row.date))
        return {{},
                tr("The text of this entry cannot be read: its subject or date cannot name a "
                   "file.")};
    const QString path = environment.entryTextPath(row.subject, row.date);
    const QFileInfo file(path);
    // Each failure names the file through Failures::ofFile, wrapped in the entry's own wording.
    const auto cannotRead = [&path](const QString &reason) {
        return EntryText{{},
                         tr("The text of this entry could not be read: %1")
                             .arg(Failures::ofFile(path, reason).message)};
    };
    // A missing file counts as unreadable, not as an empty text.
    if (!EntryTextFile::exists(file))
        return cannotRead(tr("There is no such file."));
    const EntryTextFile::ContentResult content = EntryTextFile::readContent(file);
    if (!content.reason.isEmpty())
        return cannotRead(content.reason);
    return {utf8Text(content.bytes), {}};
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
    // Plain text, and any value the switch does not return for, gets txt.
    return QStringLiteral("txt");
}

QDate dayOf(const QString &dateKey, const RegionalSettings &regional)
{
    // Builds a reader for this one key, so the sample date is formatted on each call; daysOf and
    // select build one reader for all rows.
    return KeyReader(regional).read(dateKey);
}

std::optional<Days> daysOf(const Diary &diary, const RegionalSettings &regional)
{
    const KeyReader reader(regional);
    std::optional<Days> days;
    for (int row = 0; row < diary.entryCount(); ++row) {
        const QDate day = reader.read(diary.cell(row, Diary::DateColumn));
        if (!day.isValid())
            continue;
        // The first valid day starts both ends; keys that read as no day are skipped, so a diary
        // without a dated row gives no value.
        if (!days)
            days = Days{day, day};
        days->first = qMin(days->first, day);
        days->last = qMax(days->last, day);
    }
    return days;
}

Selection select(const Diary &diary, const RegionalSettings &regional,
                 const std::optional<Days> &days)
{
    const KeyReader reader(regional);
    // The Julian day number, so days compare as plain integers.
    struct Dated {
        qint64 day;
        int row;
    };
    std::vector<Dated> dated;
    std::vector<int> undated;
    dated.reserve(std::size_t(diary.entryCount()));
    for (int row = 0; row < diary.entryCount(); ++row) {
        const QString &key = diary.cell(row, Diary::DateColumn);
        // A row whose three fields are all empty is left out altogether, neither dated nor
        // undated.
        if (key.isEmpty() && diary.cell(row, Diary::TimeColumn).isEmpty() &&
            diary.cell(row, Diary::SubjectColumn).isEmpty())
            continue;
        const QDate day = reader.read(key);
        // With a range, days outside it are dropped; without one, every dated row is kept.
        if (!day.isValid())
            undated.push_back(row);
        else if (!days || (day >= days->first && day <= days->last))
            dated.push_back({day.toJulianDay(), row});
    }
    // A stable sort keeps the rows of one day in diary order.
    std::stable_sort(dated.begin(), dated.end(),
                     [](const Dated &a, const Dated &b) { return a.day < b.day; });

    Selection selection;
    selection.rows.reserve(dated.size() + undated.size());
    for (const Dated &entry : dated)
        selection.rows.push_back(entry.row);
    // With a range the undated rows are only counted, not exported; without one they follow the
    // dated rows in diary order.
    if (days)
        selection.undated = int(undated.size());
    else
        selection.rows.insert(selection.rows.end(), undated.begin(), undated.end());
    return selection;
}

Result<Summary> write(const QString &path, Format format, const QString &title, const Diary &diary,
                      const std::vector<int> &rows, const Environment &environment,
                      const Progress &progress)
{
    // The file is handed over a piece at a time, so that a large diary is
    // never held twice in memory.
    constexpr qsizetype pieceBytes = 256 * 1024;
    const Writer writer(format, environment.regional());
    Summary summary;
    const QString why = WholeFile::write(path, [&](QIODevice &file) {
        QByteArray out;
        // A quarter beyond the piece size, room for the entry that passes the threshold before the
        // buffer has to grow.
        out.reserve(pieceBytes + pieceBytes / 4);
        // Writes the buffer and empties it, even after a short write; a short write gives false,
        // which ends the writing.
        const auto handOver = [&file, &out] {
            const bool written = file.write(out) == out.size();
            out.clear();
            return written;
        };
        writer.begin(out, title);
        for (const int row : rows) {
            const EntryRow entry = diary.row(row);
            const EntryText text = readText(entry, environment);
            writer.entry(out, entry, text.utf8, text.unreadable);
            ++summary.entries;
            summary.unreadable += !text.unreadable.isEmpty();
            // The buffer is handed over only after a whole entry, so a piece can pass pieceBytes
            // by one entry's output.
            if (out.size() >= pieceBytes && !handOver())
                return false;
            // Progress is asked after each entry with the count so far; a false answer cancels the
            // export.
            if (progress && !progress(summary.entries)) {
                summary.cancelled = true;
                return false;
            }
        }
        writer.end(out);
        return handOver();
    });
    // A cancel is reported first, with zero counts, whatever reason WholeFile::write gave.
    if (summary.cancelled)
        return Summary{0, 0, true};
    // A non-empty reason from WholeFile::write becomes a failure that names the file.
    if (!why.isEmpty())
        return Failures::ofFile(path, why);
    return summary;
}

} // namespace DiaryExport
