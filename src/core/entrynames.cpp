/*
 * Turns days into date keys and back, and checks whether a subject and key may name an entry's
 * text file. dateKey prefers the regional short date, falling back to the digit date.
 * DateKeyReader learns the digit date's order once, then reads a key by its three numbers. It
 * tries the locale's short formats only when a key is not three plain numbers.
 */
#include "entrynames.h"

#include "codepage.h"
#include "diaryfile.h"
#include "regionalsettings.h"

#include <QRegularExpression>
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

namespace
{

bool isAsciiDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

} // namespace

DateKeyReader::DateKeyReader(const RegionalSettings &regional) : regional_(regional)
{
    // A day whose day, month and year texts differ shows where each stands. For a digit date such
    // as "2033-11-22", the places are 8, 5 and 0, so order_ becomes {2, 1, 0}.
    const QString sample = regional.digitDate(QDate(2033, 11, 22));
    const std::array<qsizetype, 3> places = {sample.indexOf(QLatin1String("22")),
                                             sample.indexOf(QLatin1String("11")),
                                             sample.indexOf(QLatin1String("2033"))};
    for (int part = 0; part < 3; ++part)
        order_[std::size_t(part)] = int(std::count_if(
            places.begin(), places.end(), [&](qsizetype place) { return place < places[part]; }));
    shortFormats_ = {regional.locale().dateFormat(QLocale::ShortFormat)};
}

QDate DateKeyReader::dayOf(const QString &key) const
{
    std::array<int, 3> numbers{};
    std::array<int, 3> lengths{};
    int found = 0;
    bool letters = false;
    for (qsizetype i = 0; i < key.size();) {
        if (!isAsciiDigit(key[i])) {
            letters = letters || key[i].isLetter();
            ++i;
            continue;
        }
        // A fourth number means no three-part date, and the key reads as invalid without trying
        // the spelled-out formats.
        if (found == 3)
            return {};
        int value = 0;
        int length = 0;
        // A run of digits is cut at five so that int cannot overflow; the rest of the run starts
        // the next number.
        for (; i < key.size() && isAsciiDigit(key[i]) && length < 5; ++i, ++length)
            value = value * 10 + (key[i].unicode() - u'0');
        numbers[std::size_t(found)] = value;
        lengths[std::size_t(found)] = length;
        ++found;
    }
    // Letters mean a spelled-out month, which only the locale's formats can read.
    if (found == 3 && !letters) {
        const int day = numbers[std::size_t(order_[0])];
        const int month = numbers[std::size_t(order_[1])];
        int year = numbers[std::size_t(order_[2])];
        // "7-12-26" gives 2026 and "7-12-30" gives 1930. An impossible day or month leaves the
        // QDate invalid.
        if (lengths[std::size_t(order_[2])] <= 2)
            year += year < 30 ? 2000 : 1900;
        return QDate(year, month, day);
    }
    return readSpelledOut(key);
}

// A short date that spells out its month, with its separators made "-".
QDate DateKeyReader::readSpelledOut(const QString &key) const
{
    for (QString format : shortFormats_) {
        format = dateKeyOf(format);
        // The year is tried as four digits, then two, so a key of either length reads.
        for (const QString &year : {QStringLiteral("yyyy"), QStringLiteral("yy")}) {
            QString withYear = format;
            withYear.replace(QRegularExpression(QStringLiteral("y+")), year);
            const QDate date = regional_.locale().toDate(key, withYear);
            if (date.isValid())
                return date;
        }
    }
    return {};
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
