#include "entrytextreader.h"

#include "diary.h"
#include "entrytextfile.h"
#include "environment.h"
#include "privatediary.h"
#include "privateseal.h"
#include "wholefile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

using Status = EntryTextReader::Text::Status;

EntryTextReader::EntryTextReader(const Environment &environment, const PrivateSeal *seal)
    : environment_(environment), seal_(seal)
{
}

EntryTextReader EntryTextReader::forMany(const Environment &environment, const PrivateSeal *seal)
{
    EntryTextReader reader(environment, seal);
    reader.listed_ = true;
    if (!environment.entryFolder().ok())
        return reader;
    QDirIterator listing(environment.entryFolder().value(),
                         QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    while (listing.hasNext()) {
        listing.next();
        reader.plainFiles_.insert(listing.fileName());
    }
    return reader;
}

QString EntryTextReader::Text::text() const
{
    return status == Status::Read ? EntryTextFile::textOf(content) : QString();
}

EntryTextReader::Text EntryTextReader::read(const Diary &diary, int row)
{
    return read(diary.cell(row, Diary::SubjectColumn), diary.cell(row, Diary::DateColumn));
}

EntryTextReader::Text EntryTextReader::read(const QString &subject, const QString &dateKey)
{
    Text text;
    // The blank last row, or a row without a subject, is no entry: the entry
    // dialog opens it with no text and saves none.
    if (subject.isEmpty())
        return text;
    const Result<QString> path = environment_.entryTextFile(subject, dateKey, seal_);
    if (!path.ok()) {
        text.status = Status::Unnamed;
        text.why = path.message();
        return text;
    }
    text.path = path.value();
    if (listed_ && plainFiles_.contains(text.path.mid(text.path.lastIndexOf(u'/') + 1)))
        return opened(readListed(std::move(text)), subject, dateKey);

    const QFileInfo file(text.path);
    // A file that is not there is told with the system's own words for it.
    Result<QByteArray> content = EntryTextFile::readContent(file);
    if (content.ok()) {
        text.status = Status::Read;
        text.content = std::move(content.value());
    } else {
        text.status = EntryTextFile::exists(file) ? Status::Unreadable : Status::Missing;
        text.why = content.message();
    }
    return opened(std::move(text), subject, dateKey);
}

// A private diary's text, opened with its key: one that does not open is
// damaged, or another entry's put in its place.
EntryTextReader::Text EntryTextReader::opened(Text text, const QString &subject,
                                              const QString &dateKey) const
{
    if (!seal_ || keepSealed_ || !text.ok())
        return text;
    SealResult<QByteArray> content =
        PrivateDiary::openText(seal_->key, dateKey, subject, text.content);
    if (content.ok()) {
        text.content = std::move(content.value());
    } else {
        text.status = Status::Unreadable;
        text.content.clear();
        text.why = content.failure(text.path).message;
    }
    return text;
}

// Reads a file the listing showed as plain whole into the buffer, up to the
// entry text's limit, as the entry dialog reads it.
EntryTextReader::Text EntryTextReader::readListed(Text text)
{
    const Result<qsizetype> length =
        WholeFile::readInto(text.path, EntryTextFile::MaxBytes, buffer_);
    if (!length.ok()) {
        // It may have gone since the folder was listed.
        text.status = QFileInfo::exists(text.path) ? Status::Unreadable : Status::Missing;
        text.why = length.message();
        return text;
    }
    text.status = Status::Read;
    text.content = QByteArray::fromRawData(buffer_.constData(), length.value());
    return text;
}
