#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// Today's date and the time of day. Tests fix the moment so that calendars,
// date keys and time texts are predictable.
class Clock
{
public:
    static QDate today();
    static QTime now();

    static void setFixed(const QDateTime &moment);
    static void useSystem();
};
