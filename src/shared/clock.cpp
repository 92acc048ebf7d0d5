/*
 * Gives the system date and time unless setFixed has stored a moment, which useSystem clears
 * again.
 */
#include "clock.h"

#include <optional>

namespace
{
std::optional<QDateTime> fixedMoment;
}

QDate Clock::today()
{
    return fixedMoment ? fixedMoment->date() : QDate::currentDate();
}

QTime Clock::now()
{
    return fixedMoment ? fixedMoment->time() : QTime::currentTime();
}

void Clock::setFixed(const QDateTime &moment)
{
    fixedMoment = moment;
}

void Clock::useSystem()
{
    fixedMoment.reset();
}
