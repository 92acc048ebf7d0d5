// Mini Diary's JSON export: its entries by day ("2024-03-19"), each with a
// title and a text in Markdown, and the moment it was last changed, which is
// not when it was written: the entries come without a time.
#include "importreaders.h"

#include <QJsonObject>

namespace ImportReaders
{

Result<ImportBatch> readMiniDiary(const QString &path)
{
    const Result<QJsonDocument> document = readJson(path);
    if (!document.ok())
        return document.failure();
    const QJsonValue entries = document->object().value(QLatin1String("entries"));
    if (!entries.isObject())
        return Failures::ofFile(
            path, Words::tr("It is not an export of Mini Diary: it holds no entries by day."));
    ImportBatch batch;
    const QJsonObject days = entries.toObject();
    for (auto day = days.begin(); day != days.end(); ++day) {
        const QDate date = day.key().size() == 10 ? isoDay(day.key()) : QDate();
        if (!date.isValid()) {
            batch.leftOut.push_back(noDay(day.key(), day.key()));
            continue;
        }
        const QJsonObject entry = day.value().toObject();
        ImportedEntry imported;
        imported.day = date;
        imported.title = entry.value(QLatin1String("title")).toString();
        imported.body = withNewlines(entry.value(QLatin1String("text")).toString());
        imported.origin = day.key();
        batch.entries.push_back(std::move(imported));
    }
    return batch;
}

} // namespace ImportReaders
