#include "printeddocument.h"

#include "core/diary.h"
#include "core/entrynames.h"
#include "core/entrytextfile.h"
#include "core/environment.h"
#include "linewrapping.h"
#include "widgets/messages.h"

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
    if (!file.exists())
        return {{},
                cannotRead(path, QCoreApplication::translate("PrintDiary", "It does not exist."))};
    const EntryTextFile::ContentResult content = EntryTextFile::readContent(path);
    if (!content.reason.isEmpty())
        return {{}, cannotRead(path, content.reason)};
    return {splitLines(EntryTextFile::decoded(content.bytes)), {}};
}

} // namespace

QString PrintDiary(const Diary &diary, int row, const Environment &environment,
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

    if (!EntryNames::namesFile(subject, dateKey))
        return Messages::cannotNameFile();
    const EntryLines text = readEntryLines(environment.entryTextPath(subject, dateKey));
    if (!text.error.isEmpty())
        return text.error;
    for (const QString &line : text.lines) {
        for (const QString &printed : LineWrapping::wrapLine(line))
            print(printed);
    }
    return {};
}
