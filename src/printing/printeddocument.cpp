/*
 * Gathers one diary row into a PrintedDocument: three heading lines from the diary's cells, then
 * the entry's text as returned by the EntryTextReader, decoded, split into lines and wrapped.
 * Every line is in 14 points. The cells are read from the diary, so no grid is involved.
 */
#include "printeddocument.h"

#include "core/diary.h"
#include "core/entrytextfile.h"
#include "core/entrytextreader.h"
#include "linewrapping.h"

#include <QCoreApplication>

namespace
{

constexpr qreal entryFontSize = 14;

Failure cannotRead(const Failure &why)
{
    return {QCoreApplication::translate("PrintDiary",
                                        "The text file of an entry could not be read:\n%1")
                .arg(why.message)};
}

// Lines end with CR LF, or LF alone; a final line end does not start another line.
QStringList splitLines(const QString &text)
{
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

} // namespace

Result<> PrintDiary(const Diary &diary, int row, EntryTextReader &texts, PrintedDocument &document)
{
    auto print = [&document](const QString &line) { document.lines.append({entryFontSize, line}); };
    const QString dateKey = diary.cell(row, Diary::DateColumn);
    const QString subject = diary.cell(row, Diary::SubjectColumn);
    // Each heading stands between 14 blanks and 4.
    const auto heading = [](const char *word) {
        // The word is only marked for translation at each call and is translated here, in the same
        // PrintDiary context.
        return QString(14, u' ') + QCoreApplication::translate("PrintDiary", word) +
               QStringLiteral("    ");
    };
    print(QString());
    print(heading(QT_TRANSLATE_NOOP("PrintDiary", "Date")) + dateKey);
    print(heading(QT_TRANSLATE_NOOP("PrintDiary", "Time")) + diary.cell(row, Diary::TimeColumn));
    print(heading(QT_TRANSLATE_NOOP("PrintDiary", "Subject")) + subject);

    const EntryTextReader::Text text = texts.read(subject, dateKey);
    switch (text.status) {
    // An entry without text adds its headings alone and succeeds.
    case EntryTextReader::Text::Status::NoText:
        return {};
    case EntryTextReader::Text::Status::Unnamed:
        // Unnamed reasons are passed on as they are, while Missing and Unreadable ones are wrapped
        // in the common could-not-be-read message.
        return Failure{text.why};
    case EntryTextReader::Text::Status::Missing:
    case EntryTextReader::Text::Status::Unreadable:
        return cannotRead(Failure{text.why});
    case EntryTextReader::Text::Status::Read:
        break;
    }
    for (const QString &line : splitLines(EntryTextFile::decoded(text.content))) {
        for (const QString &printed : LineWrapping::wrapLine(line))
            print(printed);
    }
    return {};
}
