#include "entrynames.h"

#include "codepage.h"
#include "diaryfile.h"
#include "regionalsettings.h"

#include <algorithm>

namespace EntryNames
{

QString dateKeyOf(const QString &shortDate)
{
    QString key = shortDate;
    for (QChar &character : key) {
        if (character == u'/' || character == u'\\' || character == u'\'' || character == u':')
            character = u'-';
    }
    return key;
}

QString dateKey(const RegionalSettings &regional, QDate date)
{
    const QString key = dateKeyOf(regional.shortDate(date));
    if (key.size() <= DiaryRecord::DateWidth && CodePage::holds(key))
        return key;
    return regional.digitDate(date);
}

bool isRefusedInSubject(QChar character)
{
    static const QString refused = QStringLiteral("\"()*/:<>?\\");
    return refused.contains(character) || character.category() == QChar::Other_Control;
}

bool hasRefusedCharacter(const QString &subject)
{
    return std::any_of(subject.begin(), subject.end(), isRefusedInSubject);
}

bool namesFile(const QString &subject, const QString &dateKey)
{
    const auto refusedInKey = [](QChar character) {
        return character == u'/' || character == u'\\' || character == u':' || character == u'\'' ||
               character.category() == QChar::Other_Control;
    };
    return !hasRefusedCharacter(subject) &&
           std::none_of(dateKey.begin(), dateKey.end(), refusedInKey);
}

QString textFileName(const QString &subject, const QString &dateKey)
{
    return subject + u' ' + dateKey + QStringLiteral(".txt");
}

} // namespace EntryNames
