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

    const QLocale &locale() const { return locale_; }

    QString shortDate(QDate date) const;
    QString longDate(QDate date) const;
    QString timeText(QTime time) const;
    QString monthName(int month) const;
    // Lower case by the user's rules, as far as the diary's code page can hold
    // it: a letter whose lower case it cannot hold (the Turkish dotless i of
    // I, say) takes its plain lower case instead, so that a subject's file
    // name and its record always agree.
    QString toLower(const QString &text) const;

    // The date with ASCII digits in the short date's order of day, month and
    // year, separated by "-": "07-12-2026", "2026-12-07".
    QString digitDate(QDate date) const;

private:
    QString plainLower(const QString &text) const;

    QLocale locale_;
    QString shortDateFormat_;
    QString longDateFormat_;
    QString timeFormat_;
};
