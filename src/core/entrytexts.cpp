/*
 * Keeps each diary row's subject and entry text lowered by a case fold, so that a search runs over
 * memory rather than over files. Signals from the diary keep held_ in step row by row, but only
 * while following_ is set, and readTexts() is what turns it on. readTexts() fills the rows still
 * Unread, and find() and shownLine() look only at rows already read. A model reset or a new fold
 * drops everything, so the next readTexts() reads every text again. A code-page text stores a
 * capitals bitmap after its lowered bytes, and textOf() uses it to rebuild the original.
 */
#include "entrytexts.h"

#include "diary.h"
#include "entrytextfile.h"
#include "environment.h"

#include <algorithm>

EntryTexts::EntryTexts(const Diary &diary, const Environment &environment, QObject *parent)
    : QObject(parent), diary_(diary), environment_(environment)
{
    // The connections are made at once, but each handler only touches held_ once readTexts() has
    // sized it to the diary's row count.
    follow();
}

void EntryTexts::follow()
{
    connect(&diary_, &Diary::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first, int last) {
                // Runs before the model adds its rows, so the indices still match: first 3 and
                // last 4 put two Unread entries at index 3.
                if (following_)
                    held_.insert(held_.begin() + first, std::size_t(last - first + 1), Held());
            });
    connect(&diary_, &Diary::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                // The end of the range is last + 1 because erase() leaves out its end; removed
                // rows take their texts with them.
                if (following_)
                    held_.erase(held_.begin() + first, held_.begin() + last + 1);
            });
    connect(&diary_, &Diary::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                if (!following_)
                    return;
                // Each changed row goes back to Unread, so it alone is read again at the next
                // search.
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                    held_[std::size_t(row)] = Held();
            });
    // After a reset the rows may belong to another diary, so following stops and the next
    // readTexts() sizes held_ afresh.
    connect(&diary_, &Diary::modelAboutToBeReset, this, &EntryTexts::forget);
}

void EntryTexts::forget()
{
    following_ = false;
    // Swapping with an empty vector frees the memory that clear() would keep.
    std::vector<Held>().swap(held_);
    missing_ = 0;
    unreadable_ = 0;
}

void EntryTexts::readTexts(const TextSearch::CaseFold &fold)
{
    // On the first call fold_ is empty, so it differs from any fold and is set here before any
    // text is read.
    if (fold_ != fold) {
        forget();
        fold_ = fold;
    }
    if (!following_) {
        // New entries are Unread, so the loop below reads every row.
        held_.resize(std::size_t(diary_.rowCount()));
        following_ = true;
    }
    // The counts are taken again over every row, not only over the rows read now.
    missing_ = 0;
    unreadable_ = 0;
    // Listing the entry folder pays off for many texts, not for the few
    // changed since the last search.
    const auto unread = std::count_if(held_.begin(), held_.end(),
                                      [](const Held &held) { return held.state == State::Unread; });
    const PrivateSeal *seal = diary_.seal().get();
    EntryTextReader reader = unread > 64 ? EntryTextReader::forMany(environment_, seal)
                                         : EntryTextReader(environment_, seal);
    for (std::size_t row = 0; row < held_.size(); ++row) {
        Held &held = held_[row];
        if (held.state == State::Unread)
            held = read(reader, int(row));
        // Each comparison adds 1 or 0.
        missing_ += held.state == State::Missing;
        unreadable_ += held.state == State::Unreadable;
    }
}

// A row with no text gets no bytes, so find() passes it by. Missing and unreadable texts still
// store the subject with whatever content the reader returned, so the subject is still searched.
EntryTexts::Held EntryTexts::read(EntryTextReader &reader, int row) const
{
    const EntryTextReader::Text text = reader.read(diary_, row);
    Held held;
    switch (text.status) {
    case EntryTextReader::Text::Status::NoText:
        held.state = State::NoEntry;
        return held;
    case EntryTextReader::Text::Status::Read:
        held.state = State::Read;
        break;
    case EntryTextReader::Text::Status::Missing:
        held.state = State::Missing;
        break;
    case EntryTextReader::Text::Status::Unnamed:
    case EntryTextReader::Text::Status::Unreadable:
        held.state = State::Unreadable;
        break;
    }
    const QString subject = diary_.cell(row, Diary::SubjectColumn);
    if (EntryTextFile::isUtf8(text.content))
        holdUtf8(held, subject, EntryTextFile::textOf(text.content));
    else
        holdCodePage(held, subject, EntryTextFile::textBytesOf(text.content));
    return held;
}

// Lays out the subject, a newline, the lowered text and a bitmap of (length + 7) / 8 bytes. For
// example, a 2-byte subject and a 10-byte text take 2 + 1 + 10 + 2 = 15 bytes.
void EntryTexts::holdCodePage(Held &held, const QString &subject, const QByteArray &text) const
{
    // readTexts() sets fold_ before it reads any text, so it holds a value here.
    const TextSearch::CaseFold &fold = *fold_;
    const QByteArray loweredSubject = fold.lowered(subject);
    held.subjectLength = qint32(loweredSubject.size());
    const qsizetype length = text.size();
    held.textLength = qint32(length);
    // The buffer starts zero-filled, so only the bytes that were capitals set a bit below.
    held.bytes = QByteArray(held.subjectLength + 1 + length + (length + 7) / 8, '\0');
    char *out = held.bytes.data();
    std::copy(loweredSubject.begin(), loweredSubject.end(), out);
    out += held.subjectLength;
    *out++ = '\n';
    auto *capitals = reinterpret_cast<unsigned char *>(out + length);
    const char *in = text.constData();
    for (qsizetype i = 0; i < length; ++i) {
        const char lowered = fold.lower(in[i]);
        out[i] = lowered;
        // A bit is set wherever lowering changed the byte. An 'A' at i = 9 sets bit 1 of
        // capitals[1].
        if (lowered != in[i])
            capitals[i / 8] |= static_cast<unsigned char>(1u << (i % 8));
    }
}

void EntryTexts::holdUtf8(Held &held, const QString &subject, const QString &text) const
{
    // Folding can change the byte count, so the folded and the original UTF-8 are both kept, and
    // textLength counts only the folded bytes.
    const QByteArray loweredSubject = fold_->loweredUtf8(subject);
    const QByteArray original = text.toUtf8();
    const QByteArray folded = fold_->loweredUtf8(text);
    held.encoding = TextSearch::Encoding::Utf8;
    held.subjectLength = qint32(loweredSubject.size());
    held.textLength = qint32(folded.size());
    held.bytes = loweredSubject + '\n' + folded + original;
}

// In UTF-8 the original is everything after the lowered text. In the code page, each byte whose
// bit is set is raised again through the fold.
QByteArray EntryTexts::textOf(const Held &held) const
{
    const QByteArrayView lowered = held.loweredText();
    if (held.encoding == TextSearch::Encoding::Utf8) {
        const char *original = lowered.data() + lowered.size();
        return QByteArray(original, held.bytes.constEnd() - original);
    }
    const auto *capitals = reinterpret_cast<const unsigned char *>(lowered.data() + lowered.size());
    QByteArray text(lowered.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < lowered.size(); ++i)
        text[i] = (capitals[i / 8] >> (i % 8)) & 1 ? fold_->upper(lowered[i]) : lowered[i];
    return text;
}

std::vector<int> EntryTexts::find(const TextSearch::Query &query,
                                  const std::vector<int> *among) const
{
    std::vector<int> found;
    // Before the first readTexts() there is nothing to search.
    if (query.isEmpty() || !following_)
        return found;
    // Rows not read yet and rows with no entry never match. Missing and unreadable rows are
    // matched on what was stored, their subject included.
    auto test = [&](int row) {
        const Held &held = held_[std::size_t(row)];
        if (held.state != State::NoEntry && held.state != State::Unread &&
            query.matches(held.lowered(), held.encoding))
            found.push_back(row);
    };
    if (among) {
        // Rows outside the diary are skipped. Results come in the order of among, or else in row
        // order.
        for (const int row : *among) {
            if (row >= 0 && row < int(held_.size()))
                test(row);
        }
    } else {
        for (int row = 0; row < int(held_.size()); ++row)
            test(row);
    }
    return found;
}

TextSearch::ShownLine EntryTexts::shownLine(int row, const TextSearch::Query &query) const
{
    if (!following_ || row < 0 || row >= int(held_.size()))
        return {};
    const Held &held = held_[std::size_t(row)];
    // Only a row whose text was read has a line to show.
    if (held.state != State::Read)
        return {};
    return TextSearch::shownLine(textOf(held), held.loweredText(), query, held.encoding);
}
