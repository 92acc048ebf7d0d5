/*
 * Gathers what the export's format writers share: an entry file's bytes as UTF-8 or code-page
 * text, split into lines, byte-replacement tables for escaping, and the writer a format calls for.
 * A writer takes textOf's EntryText, splits it with splitLines into its reused lines_, and appends
 * each line through appendReplaced with the table that matches the text's encoding. Code-page
 * bytes above 0x7F therefore become UTF-8 in the same pass that escapes.
 */
#include "exportformat.h"

#include "core/codepage.h"
#include "core/entrytextfile.h"
#include "htmlwriter.h"
#include "markdownwriter.h"
#include "plaintextwriter.h"

#include <cstring>

namespace DiaryExport
{

namespace
{

// The UTF-8 bytes of each byte of the code page.
const std::array<QByteArray, 256> &utf8OfCodePage()
{
    // The table is built once on first use. The tables made by replacementsOf keep pointers into
    // its arrays, and those stay valid because a function-local static lives until the program
    // ends.
    static const std::array<QByteArray, 256> table = [] {
        std::array<QByteArray, 256> made;
        for (int byte = 0; byte < 256; ++byte)
            made[std::size_t(byte)] = CodePage::decode(QByteArray(1, char(byte))).toUtf8();
        return made;
    }();
    return table;
}

} // namespace

EntryText textOf(const QByteArray &content)
{
    if (!EntryTextFile::isUtf8(content))
        return {content, true, {}};
    // The three bytes of the mark are skipped through start instead of being cut off, so the bytes
    // stay shared with content.
    const qsizetype mark = 3;
    if (QByteArrayView(content).sliced(mark).isValidUtf8())
        return {content, false, {}, mark};
    return {EntryTextFile::decoded(content).toUtf8(), false, {}};
}

void splitLines(QByteArrayView text, std::vector<QByteArrayView> &lines)
{
    lines.clear();
    // Only a final CR LF is dropped. A final lone LF still leaves an empty last line, so "x\n"
    // gives "x" and "".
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
        // Each CR before the LF ends a line of its own. The CR right before the LF belongs to the
        // CR LF and is cut below. Tracing "a\rb\r\nc\r\n": the final CR LF goes, then the lines
        // are "a", "b" and "c".
        while (const auto *cr =
                   static_cast<const char *>(std::memchr(cut, '\r', std::size_t(lineEnd - cut)))) {
            if (cr + 1 == feed)
                break;
            lines.emplace_back(at, cr - at);
            at = cut = cr + 1;
        }
        // The test feed > at keeps feed[-1] from reading before the line when the line is empty.
        lines.emplace_back(at, (feed && feed > at && feed[-1] == '\r' ? feed - 1 : lineEnd) - at);
        if (!feed)
            return;
        at = feed + 1;
    }
}

QByteArray oneLine(const QString &field)
{
    QByteArray bytes = field.toUtf8();
    bytes.replace('\r', ' ').replace('\n', ' ');
    return bytes;
}

FormatReplacements replacementsOf(std::initializer_list<std::pair<char, const char *>> replaced)
{
    FormatReplacements tables{};
    for (const auto &[byte, replacement] : replaced)
        tables.utf8[static_cast<unsigned char>(byte)] = replacement;
    // The code-page table starts as a copy of the UTF-8 one. Then every byte from 0x80 up is
    // mapped to its UTF-8 form, overriding any replacement given for such a byte.
    tables.codePage = tables.utf8;
    const std::array<QByteArray, 256> &utf8 = utf8OfCodePage();
    for (std::size_t byte = 0x80; byte < 256; ++byte)
        tables.codePage[byte] = utf8[byte].constData();
    return tables;
}

void appendReplaced(QByteArray &out, QByteArrayView text, const Replacements &table)
{
    const char *run = text.data();
    const char *const end = run + text.size();
    for (const char *at = run; at < end; ++at) {
        const char *replacement = table[static_cast<unsigned char>(*at)];
        if (!replacement)
            continue;
        // With the HTML table, "a<b" is appended as "a", "&lt;" and "b".
        out.append(run, at - run).append(replacement);
        run = at + 1;
    }
    out.append(run, end - run);
}

void FormatWriter::end(QByteArray &) const {}

QString FormatWriter::labelText(Label which)
{
    // The words are marked for translation here and translated by tr on each call. Label's values
    // index this array, so its order must stay date, time, subject.
    static const char *const words[] = {QT_TRANSLATE_NOOP("DiaryExport", "Date:"),
                                        QT_TRANSLATE_NOOP("DiaryExport", "Time:"),
                                        QT_TRANSLATE_NOOP("DiaryExport", "Subject:")};
    return ExportTexts::tr(words[which]);
}

std::unique_ptr<FormatWriter> writerOf(Format format, const RegionalSettings &regional)
{
    switch (format) {
    case Format::Markdown:
        return std::make_unique<MarkdownWriter>();
    case Format::Html:
        return std::make_unique<HtmlWriter>(regional);
    case Format::PlainText:
        break;
    }
    return std::make_unique<PlainTextWriter>();
}

} // namespace DiaryExport
