#include "markdownwriter.h"

namespace DiaryExport
{

namespace
{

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

} // namespace

MarkdownWriter::MarkdownWriter()
{
    for (const Label which : {dateLabel, timeLabel, subjectLabel})
        appendMarkdownLine(labels_[which], labelText(which).toUtf8());
}

void MarkdownWriter::begin(QByteArray &out, const QString &title) const
{
    out.append("# ");
    appendMarkdownLine(out, oneLine(title));
    out.append("\n\n");
}

void MarkdownWriter::entry(QByteArray &out, const EntryRow &row, const EntryText &text)
{
    splitLines(text.text(), lines_);
    out.append("## ");
    appendMarkdownLine(out, oneLine(row.subject));
    out.append("\n\n**").append(labels_[dateLabel]).append("** ");
    appendMarkdownLine(out, oneLine(row.date));
    out.append("  \n**").append(labels_[timeLabel]).append("** ");
    appendMarkdownLine(out, oneLine(row.time));
    out.append("\n\n");
    if (text.unreadable.isEmpty()) {
        appendMarkdownText(out, lines_, text.codePage);
    } else {
        out.append('*');
        appendMarkdownLine(out, text.unreadable.toUtf8());
        out.append("*\n");
    }
    out.append('\n');
}

} // namespace DiaryExport
