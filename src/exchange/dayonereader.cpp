// Day One's JSON export: a zip, or the folder it unpacks to, holding a JSON
// file a journal (Journal.json) with its entries: the moment each was
// written in UTC and the time zone where, its text in Markdown with
// backslash escapes, its tags, and its photos and other media, kept as files
// beside the JSON, which a diary of texts cannot take.
#include "importreaders.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace ImportReaders
{

namespace
{

// Markdown's backslash escapes ("\.", "\!", "\-") made the characters they
// stand for, and the references to the entry's media taken out of the text:
// the media are named at its end.
QString plainText(const QString &markdown)
{
    static const QRegularExpression media(
        QStringLiteral("!\\[[^\\]\\n]*\\]\\(dayone-moment:[^)\\n]*\\)\\n?"));
    QString text = QString(markdown).remove(media);
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text[i];
        if (character == u'\\' && i + 1 < text.size() && text[i + 1].unicode() < 128 &&
            (text[i + 1].isPunct() || text[i + 1].isSymbol())) {
            plain += text[++i];
            continue;
        }
        plain += character;
    }
    return plain;
}

void addMedia(const QJsonObject &entry, ImportedEntry &imported)
{
    static const std::pair<const char *, const char *> kinds[] = {{"photos", "photos"},
                                                                  {"videos", "videos"},
                                                                  {"audios", "audios"},
                                                                  {"pdfAttachments", "pdfs"}};
    for (const auto &[key, folder] : kinds) {
        for (const QJsonValue value : entry.value(QLatin1String(key)).toArray()) {
            const QJsonObject media = value.toObject();
            const QString md5 = media.value(QLatin1String("md5")).toString();
            const QString type = media.value(QLatin1String("type")).toString();
            const QString name = !md5.isEmpty()
                                     ? QLatin1String(folder) + u'/' + md5 +
                                           (type.isEmpty() ? QString() : u'.' + type)
                                     : media.value(QLatin1String("identifier")).toString();
            imported.attachments.append(name);
        }
    }
}

// The entries of one journal's JSON; false when it is not Day One's.
bool readJournal(const QJsonDocument &document, const QString &journal, ImportBatch &batch)
{
    const QJsonValue entries = document.object().value(QLatin1String("entries"));
    if (!entries.isArray())
        return false;
    const QJsonArray list = entries.toArray();
    if (!list.isEmpty() && !list.first().toObject().contains(QLatin1String("creationDate")))
        return false;
    int number = 0;
    for (const QJsonValue value : list) {
        ++number;
        const QJsonObject entry = value.toObject();
        const QString where = Words::tr("%1, entry %2").arg(journal).arg(number);
        const QString created = entry.value(QLatin1String("creationDate")).toString();
        QDateTime moment = QDateTime::fromString(created, Qt::ISODate);
        if (!moment.isValid()) {
            batch.leftOut.push_back(noDay(where, created));
            continue;
        }
        // The day and time where the entry was written; where the zone is
        // not known, those of UTC.
        const QTimeZone zone(entry.value(QLatin1String("timeZone")).toString().toUtf8());
        moment = zone.isValid() ? moment.toTimeZone(zone) : moment.toUTC();
        ImportedEntry imported;
        imported.day = moment.date();
        imported.time = QTime(moment.time().hour(), moment.time().minute(), moment.time().second());
        imported.body = withNewlines(plainText(entry.value(QLatin1String("text")).toString()));
        imported.starred = entry.value(QLatin1String("starred")).toBool();
        for (const QJsonValue tag : entry.value(QLatin1String("tags")).toArray())
            imported.tags.append(tag.toString());
        addMedia(entry, imported);
        imported.origin = where;
        batch.entries.push_back(std::move(imported));
    }
    return true;
}

Result<ImportBatch> notDayOne(const QString &path)
{
    return Failures::ofFile(path, Words::tr("It is not an export of Day One: it holds no "
                                            "journal in Day One's JSON (Journal.json)."));
}

// A name in a zip that would lead out of the folder it is unpacked into.
bool leadsOut(const QString &name)
{
    const QString path = QString(name).replace(u'\\', u'/');
    return path.startsWith(u'/') || QDir::isAbsolutePath(path) ||
           path.split(u'/').contains(QLatin1String(".."));
}

Result<ImportBatch> readZip(const QString &path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return Failures::ofFile(path, Words::tr("It is not a zip file, or a damaged one."));
    ImportBatch batch;
    bool journals = false;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return Failures::ofFile(path, Words::tr("It is not a zip file, or a damaged one."));
        if (leadsOut(info.name))
            return Failures::ofFile(path, Words::tr("It holds a name that leads out of the zip, "
                                                    "%1, and is not read.")
                                              .arg(info.name));
        if (info.name.contains(u'/') || !info.name.endsWith(QLatin1String(".json")))
            continue;
        if (info.uncompressedSize > quint64(ImportSource::MaxFileBytes))
            return Failures::ofFile(path, Words::tr("Its member %1 is larger than %2 MB.")
                                              .arg(info.name)
                                              .arg(ImportSource::MaxFileBytes / 1000000));
        QuaZipFile member(&zip);
        if (!member.open(QIODevice::ReadOnly))
            return Failures::ofFile(path, Words::tr("It is not a zip file, or a damaged one."));
        // The size the zip states is not trusted: a byte more is asked for.
        const QByteArray bytes = member.read(qint64(info.uncompressedSize) + 1);
        const bool whole = bytes.size() == qsizetype(info.uncompressedSize) && member.atEnd();
        member.close();
        if (!whole || member.getZipError() != UNZ_OK)
            return Failures::ofFile(path, Words::tr("Its member %1 cannot be read: the zip "
                                                    "file is damaged.")
                                              .arg(info.name));
        const Result<QJsonDocument> document = parseJson(bytes, QDir(path).filePath(info.name));
        if (!document.ok())
            return document.failure();
        journals = readJournal(document.value(), info.name, batch) || journals;
    }
    if (zip.getZipError() != UNZ_OK)
        return Failures::ofFile(path, Words::tr("It is not a zip file, or a damaged one."));
    if (!journals)
        return notDayOne(path);
    return batch;
}

Result<ImportBatch> readJsonFiles(const QString &path, const QStringList &files)
{
    ImportBatch batch;
    bool journals = false;
    for (const QString &file : files) {
        const Result<QJsonDocument> document = readJson(file);
        if (!document.ok())
            return document.failure();
        journals = readJournal(document.value(), QFileInfo(file).fileName(), batch) || journals;
    }
    if (!journals)
        return notDayOne(path);
    return batch;
}

} // namespace

Result<ImportBatch> readDayOne(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        const QDir folder(path);
        QStringList files;
        for (const QString &name : folder.entryList({QStringLiteral("*.json")}, QDir::Files))
            files.append(folder.filePath(name));
        return readJsonFiles(path, files);
    }
    if (info.suffix().compare(QLatin1String("json"), Qt::CaseInsensitive) == 0)
        return readJsonFiles(path, {path});
    return readZip(path);
}

} // namespace ImportReaders
