#pragma once

#include "core/entryrow.h"
#include "diaryexport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <array>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class RegionalSettings;

// What the export's writers share: an entry's text as its file holds it, its
// lines, and the replacement of the bytes a format must escape.
namespace DiaryExport
{

// The words of the export in the user's language.
struct ExportTexts {
    Q_DECLARE_TR_FUNCTIONS(DiaryExport)
};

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
EntryText textOf(const QByteArray &content);

// The lines of a text as the entry dialog shows them: a line ends at CR LF,
// LF or CR alone, and the CR LF that saving added after the text starts no
// further line. An empty text has no lines.
void splitLines(QByteArrayView text, std::vector<QByteArrayView> &lines);

// A field of a row in one line: a diary file from elsewhere may hold line
// ends in its fields.
QByteArray oneLine(const QString &field);

// What each byte of a text is written as; none where it stays as it is.
using Replacements = std::array<const char *, 256>;

// The replacements of a format for a text in UTF-8, and for a text in the
// code page, whose bytes beyond ASCII become UTF-8 on the way.
struct FormatReplacements {
    Replacements utf8;
    Replacements codePage;

    const Replacements &of(bool inCodePage) const { return inCodePage ? codePage : utf8; }
};

FormatReplacements replacementsOf(std::initializer_list<std::pair<char, const char *>> replaced);

// Appends text with the bytes the table names replaced; the runs between
// them go as they are, in one piece each.
void appendReplaced(QByteArray &out, QByteArrayView text, const Replacements &table);

// Writes one format: the opening, each entry and the end, appended to out.
class FormatWriter
{
public:
    virtual ~FormatWriter() = default;

    virtual void begin(QByteArray &out, const QString &title) const = 0;
    virtual void entry(QByteArray &out, const EntryRow &row, const EntryText &text) = 0;
    virtual void end(QByteArray &out) const;

protected:
    enum Label { dateLabel, timeLabel, subjectLabel };
    // The word before a field, in the user's language: "Date:".
    static QString labelText(Label which);

    // The lines of the text at hand, kept from one entry to the next.
    std::vector<QByteArrayView> lines_;
};

std::unique_ptr<FormatWriter> writerOf(Format format, const RegionalSettings &regional);

} // namespace DiaryExport
