#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// The user's regional settings: how dates and times are written, the month
// names and lower-casing. Date keys, and so entry file names, are made from
// the short date, which is why a changed setting makes older entries
// unreachable from the calendar.
class RegionalSettings
{
public:
    explicit RegionalSettings(const QLocale &locale);

    static RegionalSettings fromSystem();
    static const RegionalSettings &current();
    static void setCurrent(const RegionalSettings &settings);

    QString shortDate(QDate date) const;
    QString longDate(QDate date) const;
    QString timeText(QTime time) const;
    QString monthName(int month) const;
    QString toLower(const QString &text) const;

    QString shortDateFormat() const { return shortDateFormat_; }
    QString longDateFormat() const { return longDateFormat_; }
    QString timeFormat() const { return timeFormat_; }

private:
    QLocale locale_;
    QString shortDateFormat_;
    QString longDateFormat_;
    QString timeFormat_;
};
