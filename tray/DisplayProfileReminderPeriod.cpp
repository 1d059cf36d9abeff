/*
 * Translates a display's reminder between the pair the interface works with, on or off plus a
 * period, and the single day count that is stored.
 */
#include "DisplayProfileReminderPeriod.h"

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kOff = -1;

} // namespace

const QMap<int, QString>& DisplayProfileReminderPeriodMapper::names()
{
    // The names are translated on the first call, so a translator installed later does not change
    // them.
    static const QMap<int, QString> table{{OneWeek, QObject::tr("week")},
                                          {TwoWeeks, QObject::tr("2 weeks")},
                                          {ThreeWeeks, QObject::tr("3 weeks")},
                                          {FourWeeks, QObject::tr("4 weeks")}};
    return table;
}

int DisplayProfileReminderPeriodMapper::storedDays(bool enabled, DisplayProfileReminderPeriod period)
{
    if (!enabled)
        return kOff;
    if (period < OneWeek || period > FourWeeks)
        return kDaysPerWeek;
    return (period + 1) * kDaysPerWeek;
}

void DisplayProfileReminderPeriodMapper::fromStoredDays(int days, bool* enabled,
                                                        DisplayProfileReminderPeriod* period)
{
    // 21 gives 3 whole weeks, so ThreeWeeks; 35 gives 5, over the limit of 4, and reads as off.
    const bool whole = days > 0 && days % kDaysPerWeek == 0 && days / kDaysPerWeek <= FourWeeks + 1;
    *enabled = whole;
    *period = whole ? static_cast<DisplayProfileReminderPeriod>(days / kDaysPerWeek - 1) : OneWeek;
}
