#include "diarysearch.h"

#include "diary.h"
#include "regionalsettings.h"

namespace DiarySearch
{

namespace
{

class LoweredField
{
public:
    LoweredField(const QString &lowered, int column) : lowered_(lowered), column_(column)
    {
        // A row's text fits its field, and so does its lower case: another
        // text matches no row.
        matchable_ = DiaryRecords::fits(lowered, column);
        if (matchable_)
            field_ = DiaryRecords::fieldOf(lowered, column);
    }

    bool matchable() const { return matchable_; }

    // Byte by byte: most rows differ from the wanted text in their first
    // bytes. A capital A to Z is a to z under every regional setting; any
    // other letter is read as text and lowered.
    bool matches(const DiaryRecords &records, int row, const RegionalSettings &regional) const
    {
        const QByteArrayView field = records.field(row, column_);
        for (qsizetype i = 0; i < field.size(); ++i) {
            const auto byte = static_cast<unsigned char>(field[i]);
            const char wanted = field_[i];
            if (char(byte) == wanted || (byte >= 'A' && byte <= 'Z' && char(byte + 32) == wanted))
                continue;
            return byte >= 0x80 && regional.toLower(records.text(row, column_)) == lowered_;
        }
        return true;
    }

private:
    QString lowered_;
    int column_;
    QByteArray field_;
    bool matchable_ = false;
};

} // namespace

// Whether lower-casing leaves the text as it is. Most diary texts are dates
// and lower-case subjects, so plain ASCII is settled without the character
// tables; only other text asks QString.
bool isLowerCase(const QString &text)
{
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code >= 0x80)
            return text.isLower();
        if (code >= u'A' && code <= u'Z')
            return false;
    }
    return true;
}

bool matchesLowered(const QString &text, const QString &lowered, const RegionalSettings &regional)
{
    return text == lowered || (!isLowerCase(text) && regional.toLower(text) == lowered);
}

int findEntry(const Diary &diary, const RegionalSettings &regional, const QString &dateKey,
              const QString &subject)
{
    const LoweredField date(regional.toLower(dateKey.trimmed()), Diary::DateColumn);
    const QString loweredSubject = regional.toLower(subject.trimmed());
    const LoweredField wanted(loweredSubject, Diary::SubjectColumn);
    if (!date.matchable() || (!loweredSubject.isEmpty() && !wanted.matchable()))
        return -1;
    const DiaryRecords &records = diary.records();
    for (int row = 0; row < records.count(); ++row) {
        if (date.matches(records, row, regional) &&
            (loweredSubject.isEmpty() || wanted.matches(records, row, regional)))
            return row;
    }
    return -1;
}

} // namespace DiarySearch
