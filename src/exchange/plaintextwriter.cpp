/*
 * Writes the export as plain text: begin puts the title once, then entry adds, for each entry, a
 * ruled line, the date, time and subject after their labels, a blank line and the text. Every line
 * ends in CR LF, and the labels are encoded once, when the writer is built.
 */
#include "plaintextwriter.h"

namespace DiaryExport
{

PlainTextWriter::PlainTextWriter()
{
    for (const Label which : {dateLabel, timeLabel, subjectLabel})
        labels_[which] = labelText(which).toUtf8();
}

void PlainTextWriter::begin(QByteArray &out, const QString &title) const
{
    out.append(oneLine(title)).append("\r\n");
}

void PlainTextWriter::entry(QByteArray &out, const EntryRow &row, const EntryText &text)
{
    // The bytes of a text in the code page become UTF-8.
    static const FormatReplacements plain = replacementsOf({});
    splitLines(text.text(), lines_);
    out.append("\r\n----------------------------------------\r\n");
    out.append(labels_[dateLabel]).append(' ').append(oneLine(row.date)).append("\r\n");
    out.append(labels_[timeLabel]).append(' ').append(oneLine(row.time)).append("\r\n");
    out.append(labels_[subjectLabel]).append(' ').append(oneLine(row.subject)).append("\r\n\r\n");
    // An unreadable text is replaced by its reason in brackets; none of its bytes are written.
    if (!text.unreadable.isEmpty()) {
        out.append('[').append(text.unreadable.toUtf8()).append("]\r\n");
        return;
    }
    const Replacements &table = plain.of(text.codePage);
    // CR LF goes between lines and once after the last, so a text of three lines ends in exactly
    // one line end.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0)
            out.append("\r\n");
        appendReplaced(out, lines_[i], table);
    }
    out.append("\r\n");
}

} // namespace DiaryExport
