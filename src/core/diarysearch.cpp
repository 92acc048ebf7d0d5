#include "diarysearch.h"

#include "diary.h"
#include "regionalsettings.h"

namespace DiarySearch
{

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

// Lower-cases by the user's rules, without copying text that is lower case
// already: the search compares every row of the diary.
bool matchesLowered(const QString &text, const QString &lowered, const RegionalSettings &regional)
{
    // A digit, a space or a sign stays itself when lower-cased, in every
    // language; a text that ends in one other than the wanted text's last
    // character cannot match. Dates end in a digit, so most rows stop here.
    if (!text.isEmpty() && !lowered.isEmpty()) {
        const char16_t last = text.back().unicode();
        const bool letter = (last >= u'A' && last <= u'Z') || (last >= u'a' && last <= u'z');
        if (last < 0x80 && !letter && last != lowered.back().unicode())
            return false;
    }
    if (text == lowered)
        return true;
    return !isLowerCase(text) && regional.toLower(text) == lowered;
}

int findEntry(const Diary &diary, const RegionalSettings &regional, const QString &dateKey,
              const QString &subject)
{
    const QString key = regional.toLower(dateKey.trimmed());
    const QString lowered = regional.toLower(subject.trimmed());
    const int rows = diary.rowCount();
    for (int row = 0; row < rows; ++row) {
        if (matchesLowered(diary.cell(row, Diary::DateColumn), key, regional) &&
            (lowered.isEmpty() ||
             matchesLowered(diary.cell(row, Diary::SubjectColumn), lowered, regional)))
            return row;
    }
    return -1;
}

} // namespace DiarySearch
