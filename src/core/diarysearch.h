#pragma once

#include <QString>

class Diary;
class RegionalSettings;

namespace DiarySearch
{

// The first row, from the top, whose date key is dateKey and, unless subject
// is blank, whose subject is subject. Both are trimmed of blanks and compared
// with the row's texts whole, ignoring letter case by the regional settings.
// -1 when there is none.
int findEntry(const Diary &diary, const RegionalSettings &regional, const QString &dateKey,
              const QString &subject);

// Whether a row's text matches lowered, which is in lower case already: the
// text lower-cased by the regional settings is lowered.
bool matchesLowered(const QString &text, const QString &lowered, const RegionalSettings &regional);

// Whether lower-casing leaves the text as it is.
bool isLowerCase(const QString &text);

} // namespace DiarySearch
