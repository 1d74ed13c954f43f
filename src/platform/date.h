// A wall-clock date and time without a zone, as schedules and charts hold them, and the calendar
// arithmetic on it. Turning a date into text is the business of Regional.
#pragma once

#include <chrono>

namespace keldrin {

using Date = std::chrono::local_seconds;

struct DateParts {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

Date MakeDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
DateParts PartsOf(Date date);

// The date without its time of day.
Date DayOf(Date date);

// The same day and time in another month, or that month's last day when it is shorter.
Date AddMonths(Date date, int months);
Date AddYears(Date date, int years);

// The number of midnights from `from` to `to`; negative when `to` is the earlier.
int DaysBetween(Date from, Date to);

}  // namespace keldrin
