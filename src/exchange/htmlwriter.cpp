/*
 * Writes the export as one HTML page. begin opens the document with the title and an inline style
 * sheet, entry appends one article for each row with its subject, date, time and text, and end
 * closes the page. Every piece of user text passes through a table that escapes the five
 * characters HTML treats specially.
 */
#include "htmlwriter.h"

#include "core/regionalsettings.h"

namespace DiaryExport
{

namespace
{

const FormatReplacements &htmlReplacements()
{
    // The code-page table made from these also turns bytes above 0x7F into UTF-8, matching the
    // page's declared utf-8 charset.
    static const FormatReplacements html = replacementsOf(
        {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}});
    return html;
}

void appendHtml(QByteArray &out, QByteArrayView text)
{
    // Always the UTF-8 table: its inputs come from QString and are already UTF-8.
    appendReplaced(out, text, htmlReplacements().utf8);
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

} // namespace

HtmlWriter::HtmlWriter(const RegionalSettings &regional) : regional_(regional)
{
    // The labels are translated and escaped once here instead of for every entry.
    for (const Label which : {dateLabel, timeLabel, subjectLabel})
        appendHtml(labels_[which], labelText(which).toUtf8());
}

void HtmlWriter::begin(QByteArray &out, const QString &title) const
{
    const QByteArray name = oneLine(title);
    out.append("<!DOCTYPE html>\n<html lang=\"");
    // The lang attribute takes the regional locale's BCP 47 name.
    appendHtml(out, regional_.locale().bcp47Name().toUtf8());
    out.append("\">\n<head>\n<meta charset=\"utf-8\">\n<meta name=\"viewport\" "
               "content=\"width=device-width, initial-scale=1\">\n<title>");
    appendHtml(out, name);
    out.append("</title>\n").append(htmlStyle).append("</head>\n<body>\n<h1>");
    appendHtml(out, name);
    out.append("</h1>\n");
}

void HtmlWriter::entry(QByteArray &out, const EntryRow &row, const EntryText &text)
{
    // The views in lines_ point into text's bytes, so they are used only within this call.
    splitLines(text.text(), lines_);
    out.append("<article>\n<h2>");
    appendHtml(out, oneLine(row.subject));
    out.append("</h2>\n<p class=\"when\">").append(labels_[dateLabel]).append(' ');
    appendHtml(out, oneLine(row.date));
    out.append("<br>").append(labels_[timeLabel]).append(' ');
    appendHtml(out, oneLine(row.time));
    out.append("</p>\n");
    if (text.unreadable.isEmpty()) {
        out.append("<div class=\"text\">");
        // Lines are rejoined with LF whatever their original ends were, and the pre-wrap style of
        // .text keeps the breaks.
        appendLines(out, lines_, htmlReplacements().of(text.codePage), "\n");
        out.append("</div>\n");
    } else {
        out.append("<p class=\"unreadable\">");
        appendHtml(out, text.unreadable.toUtf8());
        out.append("</p>\n");
    }
    out.append("</article>\n");
}

void HtmlWriter::end(QByteArray &out) const
{
    out.append("</body>\n</html>\n");
}

} // namespace DiaryExport
