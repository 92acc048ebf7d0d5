#include "entrytextreader.h"

#include "diary.h"
#include "entrytextfile.h"
#include "environment.h"
#include "privatediary.h"
#include "privateseal.h"
#include "wholefile.h"

#include <QFileInfo>

using Status = EntryTextReader::Text::Status;

EntryTextReader::EntryTextReader(const Environment &environment, const PrivateSeal *seal)
    : environment_(environment), seal_(seal)
{
}

EntryTextReader EntryTextReader::forMany(const Environment &environment, const PrivateSeal *seal)
{
    EntryTextReader reader(environment, seal);
    reader.many_ = true;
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
    const Result<std::optional<qsizetype>> plain =
        WholeFile::readPlainInto(text.path, EntryTextFile::MaxBytes, buffer_);
    if (plain.ok() && plain.value()) {
        text.status = Status::Read;
        text.content = many_ ? QByteArray::fromRawData(buffer_.constData(), *plain.value())
                             : buffer_.first(*plain.value());
        return opened(std::move(text), subject, dateKey);
    }
    // A link, or no plain file: read as the entry dialog reads it, which
    // follows a link only to a file in the entry folder and tells the rest.
    Result<QByteArray> content = plain.ok() ? EntryTextFile::readContent(QFileInfo(text.path))
                                            : Result<QByteArray>(plain.failure());
    if (!content.ok()) {
        text.status = EntryTextFile::exists(text.path) ? Status::Unreadable : Status::Missing;
        text.why = content.message();
        return text;
    }
    text.status = Status::Read;
    text.content = std::move(content.value());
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
