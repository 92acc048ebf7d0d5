#include "diaryexport.h"

#include "core/codepage.h"
#include "core/diary.h"
#include "core/entrynames.h"
#include "core/entrytextfile.h"
#include "core/environment.h"
#include "core/regionalsettings.h"
#include "core/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace DiaryExport
{

namespace
{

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
        const QString sample = regional.digitDate(QDate(2033, 11, 22));
        const std::array<qsizetype, 3> places = {sample.indexOf(QLatin1String("22")),
                                                 sample.indexOf(QLatin1String("11")),
                                                 sample.indexOf(QLatin1String("2033"))};
        for (int part = 0; part < 3; ++part)
            order_[std::size_t(part)] =
                int(std::count_if(places.begin(), places.end(),
                                  [&](qsizetype place) { return place < places[part]; }));
        shortFormats_ = {regional.locale().dateFormat(QLocale::ShortFormat)};
    }

    QDate read(const QString &key) const
    {
        std::array<int, 3> numbers{};
        std::array<int, 3> lengths{};
        int found = 0;
        bool letters = false;
        for (qsizetype i = 0; i < key.size();) {
            if (!isAsciiDigit(key[i])) {
                letters = letters || key[i].isLetter();
                ++i;
                continue;
            }
            if (found == 3)
                return {};
            int value = 0;
            int length = 0;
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
            if (lengths[std::size_t(order_[2])] <= 2)
                year += year < 30 ? 2000 : 1900;
            return QDate(year, month, day);
        }
        return readSpelledOut(key);
    }

private:
    static bool isAsciiDigit(QChar character) { return character >= u'0' && character <= u'9'; }

    // A short date that spells out its month, with its separators made "-".
    QDate readSpelledOut(const QString &key) const
    {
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

    const RegionalSettings &regional_;
    // For day, month and year, which of the key's three numbers it is.
    std::array<int, 3> order_{};
    QStringList shortFormats_;
};

// The UTF-8 bytes of each byte of the code page.
const std::array<QByteArray, 256> &utf8OfCodePage()
{
    static const std::array<QByteArray, 256> table = [] {
        std::array<QByteArray, 256> made;
        for (int byte = 0; byte < 256; ++byte)
            made[std::size_t(byte)] = CodePage::decode(QByteArray(1, char(byte))).toUtf8();
        return made;
    }();
    return table;
}

// What an entry's text is: the bytes of its file, in UTF-8 or in the code
// page, its lines still ending as in the file; or why it could not be read.
struct EntryText {
    QByteArray bytes;
    bool codePage = false;
    QString unreadable;
    // Where the text starts in the bytes: after the byte-order mark of UTF-8.
    qsizetype start = 0;

    QByteArrayView text() const { return QByteArrayView(bytes).sliced(start); }
};

// The text of a file's bytes, which it shares: UTF-8 after its byte-order
// mark, or the code page; a file that is not UTF-8 after all is decoded as
// the entry dialog decodes it.
EntryText textOf(const QByteArray &content)
{
    if (!EntryTextFile::isUtf8(content))
        return {content, true, {}};
    const qsizetype mark = 3;
    if (QByteArrayView(content).sliced(mark).isValidUtf8())
        return {content, false, {}, mark};
    return {EntryTextFile::decoded(content).toUtf8(), false, {}};
}

// The lines of a text as the entry dialog shows them: a line ends at CR LF,
// LF or CR alone, and the CR LF that saving added after the text starts no
// further line. An empty text has no lines.
void splitLines(QByteArrayView text, std::vector<QByteArrayView> &lines)
{
    lines.clear();
    if (text.endsWith("\r\n"))
        text.chop(2);
    if (text.isEmpty())
        return;
    const char *at = text.data();
    const char *const end = at + text.size();
    for (;;) {
        const auto *feed = static_cast<const char *>(std::memchr(at, '\n', std::size_t(end - at)));
        const char *lineEnd = feed ? feed : end;
        // A CR alone ends a line too.
        const char *cut = at;
        while (const auto *cr =
                   static_cast<const char *>(std::memchr(cut, '\r', std::size_t(lineEnd - cut)))) {
            if (cr + 1 == feed)
                break;
            lines.emplace_back(at, cr - at);
            at = cut = cr + 1;
        }
        lines.emplace_back(at, (feed && feed > at && feed[-1] == '\r' ? feed - 1 : lineEnd) - at);
        if (!feed)
            return;
        at = feed + 1;
    }
}

// A field of a row in one line: a diary file from elsewhere may hold line
// ends in its fields.
QByteArray oneLine(const QString &field)
{
    QByteArray bytes = field.toUtf8();
    bytes.replace('\r', ' ').replace('\n', ' ');
    return bytes;
}

// What each byte of a text is written as; none where it stays as it is.
using Replacements = std::array<const char *, 256>;

// The replacements of a format for a text in UTF-8, and for a text in the
// code page, whose bytes beyond ASCII become UTF-8 on the way.
struct FormatReplacements {
    Replacements utf8;
    Replacements codePage;

    const Replacements &of(bool inCodePage) const { return inCodePage ? codePage : utf8; }
};

FormatReplacements replacementsOf(std::initializer_list<std::pair<char, const char *>> replaced)
{
    FormatReplacements tables{};
    for (const auto &[byte, replacement] : replaced)
        tables.utf8[static_cast<unsigned char>(byte)] = replacement;
    tables.codePage = tables.utf8;
    const std::array<QByteArray, 256> &utf8 = utf8OfCodePage();
    for (std::size_t byte = 0x80; byte < 256; ++byte)
        tables.codePage[byte] = utf8[byte].constData();
    return tables;
}

// Appends text with the bytes the table names replaced; the runs between
// them go as they are, in one piece each.
void appendReplaced(QByteArray &out, QByteArrayView text, const Replacements &table)
{
    const char *run = text.data();
    const char *const end = run + text.size();
    for (const char *at = run; at < end; ++at) {
        const char *replacement = table[static_cast<unsigned char>(*at)];
        if (!replacement)
            continue;
        out.append(run, at - run).append(replacement);
        run = at + 1;
    }
    out.append(run, end - run);
}

const FormatReplacements &htmlReplacements()
{
    static const FormatReplacements html = replacementsOf(
        {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}});
    return html;
}

void appendHtml(QByteArray &out, QByteArrayView text)
{
    appendReplaced(out, text, htmlReplacements().utf8);
}

// One line of Markdown that shows exactly the characters of line. Every
// character that some Markdown reads as markup is escaped: with a backslash
// where every Markdown takes one, as a character reference elsewhere. What
// only counts at the start of a line (headings, lists, quotes, code blocks
// of indented lines) is escaped there.
void appendMarkdownLine(QByteArray &out, QByteArrayView line, bool inCodePage = false)
{
    static const FormatReplacements markdown = replacementsOf({{'&', "&amp;"},
                                                               {'<', "&lt;"},
                                                               {'>', "&gt;"},
                                                               {'|', "&#124;"},
                                                               {'~', "&#126;"},
                                                               {'$', "&#36;"},
                                                               {'\\', "\\\\"},
                                                               {'`', "\\`"},
                                                               {'*', "\\*"},
                                                               {'_', "\\_"},
                                                               {'[', "\\["},
                                                               {']', "\\]"},
                                                               {'#', "\\#"}});
    qsizetype i = 0;
    // Blanks at the start of a line would make code of it, or be dropped; a
    // tab there stands for four.
    for (; i < line.size() && (line[i] == ' ' || line[i] == '\t'); ++i)
        out.append(line[i] == ' ' ? "&nbsp;" : "&nbsp;&nbsp;&nbsp;&nbsp;");
    if (i < line.size()) {
        const char first = line[i];
        if (first == '+' || first == '-') {
            out.append('\\').append(first);
            ++i;
        } else if (first == '=') {
            out.append("&#61;");
            ++i;
        } else {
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
    appendReplaced(out, line.sliced(i), markdown.of(inCodePage));
}

// A text of several lines in Markdown: its lines kept by hard line breaks
// (two blanks at the end of a line, which every Markdown knows), a blank line
// as the end of a paragraph, and each further blank line as a paragraph of a
// no-break space, so that none of them is lost.
void appendMarkdownText(QByteArray &out, const std::vector<QByteArrayView> &lines, bool inCodePage)
{
    bool previousEmpty = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) {
            out.append(previousEmpty ? "&nbsp;\n\n" : "\n");
            previousEmpty = true;
            continue;
        }
        appendMarkdownLine(out, lines[i], inCodePage);
        const bool nextIsText = i + 1 < lines.size() && !lines[i + 1].isEmpty();
        out.append(nextIsText ? "  \n" : "\n");
        previousEmpty = false;
    }
}

// The lines of a text, each with the replacements of a format, joined by
// the format's line end.
void appendLines(QByteArray &out, const std::vector<QByteArrayView> &lines,
                 const Replacements &table, const char *lineEnd)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out.append(lineEnd);
        appendReplaced(out, lines[i], table);
    }
}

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
        static const char *const words[] = {QT_TRANSLATE_NOOP("DiaryExport", "Date:"),
                                            QT_TRANSLATE_NOOP("DiaryExport", "Time:"),
                                            QT_TRANSLATE_NOOP("DiaryExport", "Subject:")};
        for (std::size_t which = 0; which < labels_.size(); ++which) {
            const QByteArray word = tr(words[which]).toUtf8();
            if (format_ == Format::Html)
                appendHtml(labels_[which], word);
            else if (format_ == Format::Markdown)
                appendMarkdownLine(labels_[which], word);
            else
                labels_[which] = word;
        }
    }

    void begin(QByteArray &out, const QString &title) const
    {
        const QByteArray name = oneLine(title);
        switch (format_) {
        case Format::Markdown:
            out.append("# ");
            appendMarkdownLine(out, name);
            out.append("\n\n");
            break;
        case Format::Html:
            out.append("<!DOCTYPE html>\n<html lang=\"");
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

    void entry(QByteArray &out, const EntryRow &row, const EntryText &text)
    {
        const QString &unreadable = text.unreadable;
        splitLines(text.text(), lines_);
        const QByteArray date = oneLine(row.date);
        const QByteArray time = oneLine(row.time);
        const QByteArray subject = oneLine(row.subject);
        switch (format_) {
        case Format::Markdown:
            out.append("## ");
            appendMarkdownLine(out, subject);
            out.append("\n\n**").append(label(dateLabel)).append("** ");
            appendMarkdownLine(out, date);
            out.append("  \n**").append(label(timeLabel)).append("** ");
            appendMarkdownLine(out, time);
            out.append("\n\n");
            if (unreadable.isEmpty()) {
                appendMarkdownText(out, lines_, text.codePage);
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
                appendLines(out, lines_, htmlReplacements().of(text.codePage), "\n");
                out.append("</div>\n");
            } else {
                out.append("<p class=\"unreadable\">");
                appendHtml(out, unreadable.toUtf8());
                out.append("</p>\n");
            }
            out.append("</article>\n");
            break;
        case Format::PlainText: {
            // The bytes of a text in the code page become UTF-8.
            static const FormatReplacements plain = replacementsOf({});
            out.append("\r\n----------------------------------------\r\n");
            out.append(label(dateLabel)).append(' ').append(date).append("\r\n");
            out.append(label(timeLabel)).append(' ').append(time).append("\r\n");
            out.append(label(subjectLabel)).append(' ').append(subject).append("\r\n\r\n");
            if (unreadable.isEmpty())
                appendLines(out, lines_, plain.of(text.codePage), "\r\n");
            else
                out.append('[').append(unreadable.toUtf8()).append(']');
            out.append("\r\n");
            break;
        }
        }
    }

    void end(QByteArray &out) const
    {
        if (format_ == Format::Html)
            out.append("</body>\n</html>\n");
    }

private:
    enum Label { dateLabel, timeLabel, subjectLabel };

    const QByteArray &label(Label which) const { return labels_[which]; }

    Format format_;
    const RegionalSettings &regional_;
    // The labels of the fields, in the user's language and escaped.
    std::array<QByteArray, 3> labels_;
    // The lines of the text at hand, kept from one entry to the next.
    std::vector<QByteArrayView> lines_;
};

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
            QString reason;
            const qsizetype length = readPlainFile(path, reason);
            if (!reason.isEmpty())
                return cannotRead(Failures::ofFile(path, reason));
            return textOf(QByteArray::fromRawData(buffer_.constData(), length));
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
    qsizetype readPlainFile(const QString &path, QString &reason)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            reason = file.errorString();
            return 0;
        }
        if (buffer_.size() < 64 * 1024)
            buffer_.resize(64 * 1024);
        qsizetype used = 0;
        for (;;) {
            const qint64 read = file.read(buffer_.data() + used, buffer_.size() - used);
            if (read < 0) {
                reason = file.errorString();
                return 0;
            }
            used += read;
            if (used < buffer_.size())
                return used;
            if (used > EntryTextFile::MaxBytes) {
                reason =
                    QCoreApplication::translate(
                        "WholeFile", "It is larger than %1 MB, more than this program can hold.")
                        .arg(EntryTextFile::MaxBytes / 1000000);
                return 0;
            }
            buffer_.resize(qMin(buffer_.size() * 2, qsizetype(EntryTextFile::MaxBytes) + 1));
        }
    }

    static EntryText cannotRead(const Failure &why)
    {
        return {{},
                false,
                QCoreApplication::translate("DiaryExport",
                                            "The text of this entry could not be read: %1")
                    .arg(why.message)};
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

QDate dayOf(const QString &dateKey, const RegionalSettings &regional)
{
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
    struct Dated {
        qint64 day;
        int row;
    };
    std::vector<Dated> dated;
    std::vector<int> undated;
    dated.reserve(std::size_t(diary.entryCount()));
    for (int row = 0; row < diary.entryCount(); ++row) {
        const QString &key = diary.cell(row, Diary::DateColumn);
        if (key.isEmpty() && diary.cell(row, Diary::TimeColumn).isEmpty() &&
            diary.cell(row, Diary::SubjectColumn).isEmpty())
            continue;
        const QDate day = reader.read(key);
        if (!day.isValid())
            undated.push_back(row);
        else if (!days || (day >= days->first && day <= days->last))
            dated.push_back({day.toJulianDay(), row});
    }
    std::stable_sort(dated.begin(), dated.end(),
                     [](const Dated &a, const Dated &b) { return a.day < b.day; });

    Selection selection;
    selection.rows.reserve(dated.size() + undated.size());
    for (const Dated &entry : dated)
        selection.rows.push_back(entry.row);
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
    Writer writer(format, environment.regional());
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
        writer.begin(out, title);
        for (const int row : rows) {
            const EntryRow entry = diary.row(row);
            const EntryText text = texts.read(entry);
            writer.entry(out, entry, text);
            ++summary.entries;
            summary.unreadable += !text.unreadable.isEmpty();
            if (out.size() >= pieceBytes && !handOver())
                return false;
            if (progress && !progress(summary.entries)) {
                summary.cancelled = true;
                return false;
            }
        }
        writer.end(out);
        return handOver();
    });
    if (summary.cancelled)
        return Summary{0, 0, true};
    if (!written.ok())
        return written.failure();
    return summary;
}

} // namespace DiaryExport
