#pragma once

#include "importsource.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QString>

// What the readers of the import share, and the readers themselves: one a
// format, each taking the path of its source and giving its entries, or why
// the source cannot be read, naming the line or byte where it broke.
namespace ImportReaders
{

struct Words {
    Q_DECLARE_TR_FUNCTIONS(ImportSource)
};

// A source file's bytes, up to ImportSource::MaxFileBytes.
Result<QByteArray> readBytes(const QString &path);
// A source file's text: UTF-8, a byte-order mark in front taken off, line
// ends made "\n". Bytes that are not UTF-8 fail, naming the byte and line.
Result<QString> readText(const QString &path);
Result<QString> textOf(const QByteArray &bytes, const QString &path);

// Where bytes stop being UTF-8; -1 where they are UTF-8 throughout.
qsizetype firstInvalidUtf8(QByteArrayView bytes);
// The line, counted from 1, that the byte at offset stands on.
int lineAt(QByteArrayView bytes, qsizetype offset);

// A JSON document, or a failure naming the byte and line where it broke.
Result<QJsonDocument> parseJson(const QByteArray &bytes, const QString &path);
// The JSON document in the file at path, or why there is none.
Result<QJsonDocument> readJson(const QString &path);

// The day of "YYYY-MM-DD" (the rest after it ignored); invalid where the
// digits name no day of the calendar (30 February, year 0) or are no date.
QDate isoDay(QStringView text);
// A time of day as "9:15", "09:15:30" or "9:15 PM"; none where it is not one.
std::optional<QTime> clockTime(QStringView text);

// Line ends made "\n".
QString withNewlines(QString text);

// The note for an entry whose date names no day.
LeftOut noDay(const QString &origin, const QString &dateText);

// The file's path as the user reads it, under the folder chosen.
QString shownPath(const QString &folder, const QString &path);

Result<ImportBatch> readJrnlText(const QString &path);
// Appends the entries of a journal in jrnl's text form; origin names the file.
void parseJrnlText(const QString &text, const QString &origin, ImportBatch &batch);
Result<ImportBatch> readJrnlJson(const QString &path);
Result<ImportBatch> readJrnlFolder(const QString &path);
Result<ImportBatch> readDayOne(const QString &path);
Result<ImportBatch> readRedNotebook(const QString &path);
Result<ImportBatch> readMiniDiary(const QString &path);
Result<ImportBatch> readDatedFiles(const QString &path);
Result<ImportBatch> readCsv(const QString &path, const RegionalSettings &regional);

// The date a file's name or its path under the folder chosen gives it
// ("2024-03-19.txt", "20240319.md", "2024/03/19.txt"): whether one is there
// at all, and the day, invalid where the digits name none.
struct NamedDay {
    bool named = false;
    QDate day;
    QString digits;
    // The rest of the name beside the date, its extension left out.
    QString rest;
};
NamedDay dayNamedBy(const QString &relativePath);

// Whether a line begins a jrnl entry: "[2024-03-19 09:15] ".
bool isJrnlHeading(QStringView line);

} // namespace ImportReaders
