#include "regionalsettings.h"

#include "codepage.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>

namespace
{

bool isPosixLocale(const QLocale &locale)
{
    return locale.language() == QLocale::C;
}

// Dates are always written with the whole year: M/d/yy becomes M/d/yyyy.
QString withFourDigitYear(QString format)
{
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    return format.replace(shortYear, QStringLiteral("yyyy"));
}

bool joinsTheZone(const QString &piece)
{
    return piece.trimmed().isEmpty() || piece == u"," || piece == u"\u060C" || piece == u"\u3001" ||
           piece == u"\uFF0C";
}

// The format in pieces: a quoted literal whole, a run of one field letter,
// and every other character alone.
QStringList formatPieces(const QString &format)
{
    QStringList pieces;
    for (qsizetype start = 0; start < format.size();) {
        qsizetype end = start + 1;
        if (format[start] == u'\'') {
            end = format.indexOf(u'\'', end);
            end = end < 0 ? format.size() : end + 1;
        } else if (format[start].isLetter()) {
            while (end < format.size() && format[end] == format[start])
                ++end;
        }
        pieces.append(format.sliced(start, end - start));
        start = end;
    }
    return pieces;
}

// The long time format without its time zone, and without what went with
// it: the brackets around it ("H:mm:ss (t)") or the comma and blanks that
// joined it to the time ("h:mm:ss AP, t").
QString withoutTimeZone(const QString &format)
{
    QStringList pieces = formatPieces(format);
    const auto isZone = [](const QString &piece) { return piece.front() == u't'; };
    for (auto found = std::find_if(pieces.begin(), pieces.end(), isZone); found != pieces.end();
         found = std::find_if(pieces.begin(), pieces.end(), isZone)) {
        const qsizetype zone = found - pieces.begin();
        qsizetype first = zone;
        qsizetype last = zone;
        while (first > 0 && pieces[first - 1].trimmed().isEmpty())
            --first;
        while (last + 1 < pieces.size() && pieces[last + 1].trimmed().isEmpty())
            ++last;
        const bool bracketed = first > 0 && last + 1 < pieces.size() &&
                               pieces[first - 1].size() == 1 && pieces[last + 1].size() == 1 &&
                               pieces[first - 1][0].category() == QChar::Punctuation_Open &&
                               pieces[last + 1][0].category() == QChar::Punctuation_Close;
        if (bracketed) {
            --first;
            ++last;
        }
        // The joining pieces before the zone go with it; at the start of the
        // format, those after it.
        while (first > 0 && joinsTheZone(pieces[first - 1]))
            --first;
        if (first == 0) {
            while (last + 1 < pieces.size() && joinsTheZone(pieces[last + 1]))
                ++last;
        }
        pieces.remove(first, last - first + 1);
    }
    return pieces.join(QString()).trimmed();
}

// The day period of the format ("B", as in Traditional Chinese "Bh:mm:ss",
// for "in the evening") is one Qt does not know, and would print as a "B";
// the morning or afternoon of the 12-hour clock stands in for it.
QString withKnownDayPeriod(const QString &format)
{
    QStringList pieces = formatPieces(format);
    for (QString &piece : pieces) {
        if (piece.front() == u'B')
            piece = QStringLiteral("AP");
    }
    return pieces.join(QString());
}

} // namespace

RegionalSettings::RegionalSettings(const QLocale &locale)
{
    if (isPosixLocale(locale)) {
        // Without regional settings the United States conventions apply.
        locale_ = QLocale(QLocale::English, QLocale::UnitedStates);
        shortDateFormat_ = QStringLiteral("M/d/yyyy");
        longDateFormat_ = QStringLiteral("dddd, MMMM d, yyyy");
        timeFormat_ = QStringLiteral("h:mm:ss AP");
        return;
    }
    locale_ = locale;
    shortDateFormat_ = withFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
    longDateFormat_ = locale.dateFormat(QLocale::LongFormat);
    timeFormat_ = withKnownDayPeriod(withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

RegionalSettings RegionalSettings::fromSystem()
{
    return RegionalSettings(QLocale::system());
}

QString RegionalSettings::shortDate(QDate date) const
{
    return locale_.toString(date, shortDateFormat_);
}

QString RegionalSettings::longDate(QDate date) const
{
    return locale_.toString(date, longDateFormat_);
}

QString RegionalSettings::timeText(QTime time) const
{
    return locale_.toString(time, timeFormat_);
}

QString RegionalSettings::monthName(int month) const
{
    return locale_.standaloneMonthName(month, QLocale::LongFormat);
}

QString RegionalSettings::toLower(const QString &text) const
{
    // Date keys and times are mostly digits and signs, which no language
    // lowers: they are given back without asking the locale.
    if (std::all_of(text.begin(), text.end(), [](QChar character) {
            return character.unicode() < 0x80 && !(character >= u'A' && character <= u'Z');
        }))
        return text;
    QString lowered = locale_.toLower(text);
    return CodePage::holds(lowered) ? lowered : plainLower(text);
}

// Letter by letter: the user's lower case where the code page holds it, the
// plain one elsewhere.
QString RegionalSettings::plainLower(const QString &text) const
{
    QString lowered;
    lowered.reserve(text.size());
    for (const QChar character : text) {
        const QString local = locale_.toLower(QString(character));
        lowered += CodePage::holds(local) ? local : QString(character.toLower());
    }
    return lowered;
}

QString RegionalSettings::digitDate(QDate date) const
{
    struct Part {
        qsizetype place;
        QString digits;
    };
    // Where day, month and year first appear in the format, literals aside.
    auto placeOf = [this](QChar letter) {
        bool quoted = false;
        for (qsizetype i = 0; i < shortDateFormat_.size(); ++i) {
            if (shortDateFormat_[i] == u'\'')
                quoted = !quoted;
            else if (!quoted && shortDateFormat_[i] == letter)
                return i;
        }
        return shortDateFormat_.size();
    };
    std::array<Part, 3> parts = {
        Part{placeOf(u'd'), QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'))},
        Part{placeOf(u'M'), QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'))},
        Part{placeOf(u'y'), QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'))}};
    std::stable_sort(parts.begin(), parts.end(),
                     [](const Part &a, const Part &b) { return a.place < b.place; });
    return parts[0].digits + u'-' + parts[1].digits + u'-' + parts[2].digits;
}
