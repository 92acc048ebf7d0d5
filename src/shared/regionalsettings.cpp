/*
 * Turns a locale into the date and time formats and month names the program writes with, and keeps
 * one such setting for the run. The C locale gets fixed United States formats; any other keeps its
 * own, with a four-digit year in short dates and no time zone in times. current() reads the system
 * locale only at its first call and keeps it; setCurrent replaces what later calls return.
 */
#include "regionalsettings.h"

#include <QRegularExpression>
#include <optional>

namespace
{

std::optional<RegionalSettings> currentSettings;

bool isPosixLocale(const QLocale &locale)
{
    return locale.language() == QLocale::C;
}

// Dates are always written with the whole year: M/d/yy becomes M/d/yyyy.
QString withFourDigitYear(QString format)
{
    // The look-around lets only a pair of y's that stands alone match, so "dd.MM.yy" becomes
    // "dd.MM.yyyy" while "yyyy" is left as it is.
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    return format.replace(shortYear, QStringLiteral("yyyy"));
}

// The long time format without its time zone: h:mm:ss AP t becomes h:mm:ss AP.
QString withoutTimeZone(QString format)
{
    // A run of t's and the spaces around it become one space, which trimmed() then drops at an
    // end: "HH:mm:ss t" becomes "HH:mm:ss".
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
    return format.replace(zone, QStringLiteral(" ")).trimmed();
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
    timeFormat_ = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
}

RegionalSettings RegionalSettings::fromSystem()
{
    return RegionalSettings(QLocale::system());
}

const RegionalSettings &RegionalSettings::current()
{
    if (!currentSettings)
        currentSettings = fromSystem();
    return *currentSettings;
}

void RegionalSettings::setCurrent(const RegionalSettings &settings)
{
    currentSettings = settings;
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
    return locale_.toLower(text);
}
