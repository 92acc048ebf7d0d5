#include "printeddocument.h"

#include "core/diary.h"
#include "core/entrytextfile.h"
#include "core/environment.h"
#include "linewrapping.h"

#include <QCoreApplication>
#include <QFileInfo>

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

Result<QStringList> readEntryLines(const QString &path)
{
    // A file that is not there fails with the system's own words for it.
    const Result<QByteArray> content = EntryTextFile::readContent(QFileInfo(path));
    if (!content.ok())
        return cannotRead(content.failure());
    return splitLines(EntryTextFile::decoded(content.value()));
}

} // namespace

Result<> PrintDiary(const Diary &diary, int row, const Environment &environment,
                    PrintedDocument &document)
{
    auto print = [&document](const QString &line) { document.lines.append({entryFontSize, line}); };
    const QString dateKey = diary.cell(row, Diary::DateColumn);
    const QString subject = diary.cell(row, Diary::SubjectColumn);
    // Each heading stands between 14 blanks and 4.
    const auto heading = [](const char *word) {
        return QString(14, u' ') + QCoreApplication::translate("PrintDiary", word) +
               QStringLiteral("    ");
    };
    print(QString());
    print(heading(QT_TRANSLATE_NOOP("PrintDiary", "Date")) + dateKey);
    print(heading(QT_TRANSLATE_NOOP("PrintDiary", "Time")) + diary.cell(row, Diary::TimeColumn));
    print(heading(QT_TRANSLATE_NOOP("PrintDiary", "Subject")) + subject);

    const Result<QString> path = environment.entryTextFile(subject, dateKey);
    if (!path.ok())
        return path.failure();
    const Result<QStringList> text = readEntryLines(path.value());
    if (!text.ok())
        return text.failure();
    for (const QString &line : text.value()) {
        for (const QString &printed : LineWrapping::wrapLine(line))
            print(printed);
    }
    return {};
}
