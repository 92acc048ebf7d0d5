/*
 * Prints one grid row onto a DiaryPrinter: three heading lines read from the grid's cells, then
 * the lines of the entry's text file, decoded and each wrapped by LineWrapping. The grid's current
 * column is moved to read each cell, so it ends on the subject column.
 */
#include "printdiary.h"

#include "diaryprinter.h"
#include "entries/entrynames.h"
#include "entries/entrytextfile.h"
#include "linewrapping.h"
#include "main_window/entrygrid.h"
#include "shared/codepage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace
{

constexpr qreal entryFontSize = 14;

struct EntryLines {
    QStringList lines;
    QString error;
};

QString cannotRead(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("PrintDiary",
                                       "The text file of an entry could not be read:\n%1\n(%2)")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Lines end with CR LF, or LF alone; a final line end does not start another line.
QStringList splitLines(const QString &text)
{
    QStringList lines = text.split(u'\n');
    // split always returns at least one part. The empty last part, left by a final line end or by
    // an empty text, is dropped, so an empty file gives no lines.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

EntryLines readEntryLines(const QString &path)
{
    QFile file(path);
    // A missing file is told apart from one that cannot be read, and each gets its own reason.
    if (!file.exists())
        return {{},
                cannotRead(path, QCoreApplication::translate("PrintDiary", "it does not exist"))};
    const EntryTextFile::ContentResult content = EntryTextFile::readContent(path);
    if (!content.reason.isEmpty())
        return {{}, cannotRead(path, content.reason)};
    return {splitLines(CodePage::decode(content.bytes)), {}};
}

QString cellAt(EntryGrid &grid, int col)
{
    grid.setCol(col);
    return grid.text();
}

} // namespace

QString PrintDiary(EntryGrid &grid, DiaryPrinter &printer)
{
    printer.setFontSize(entryFontSize);
    printer.printLine(QString());
    const QString dateKey = cellAt(grid, 0);
    printer.printLine(QStringLiteral("              Date    ") + dateKey);
    printer.printLine(QStringLiteral("              Time    ") + cellAt(grid, 1));
    const QString subject = cellAt(grid, 2);
    printer.printLine(QStringLiteral("              Subject    ") + subject);

    // The heading lines have already gone to the printer when the text cannot be read; only the
    // error is returned.
    const EntryLines text = readEntryLines(EntryNames::textFilePath(subject, dateKey));
    if (!text.error.isEmpty())
        return text.error;
    for (const QString &line : text.lines) {
        for (const QString &printed : LineWrapping::wrapLine(line))
            printer.printLine(printed);
    }
    return {};
}
