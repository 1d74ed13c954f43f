#include "platform/date.h"

namespace keldrin {

namespace chrono = std::chrono;

Date MakeDate(int year, int month, int day, int hour, int minute, int second) {
    return chrono::local_days{chrono::year{year} / month / day} + chrono::hours{hour} +
           chrono::minutes{minute} + chrono::seconds{second};
}

DateParts PartsOf(Date date) {
    const chrono::year_month_day day{chrono::floor<chrono::days>(date)};
    const chrono::hh_mm_ss time{date - DayOf(date)};
    return {static_cast<int>(day.year()),
            static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

Date DayOf(Date date) {
    return chrono::floor<chrono::days>(date);
}

Date AddMonths(Date date, int months) {
    auto day = chrono::year_month_day{chrono::floor<chrono::days>(date)} + chrono::months{months};
    if (!day.ok()) day = day.year() / day.month() / chrono::last;
    return chrono::local_days{day} + (date - DayOf(date));
}

Date AddYears(Date date, int years) {
    return AddMonths(date, 12 * years);
}

int DaysBetween(Date from, Date to) {
    return static_cast<int>(chrono::floor<chrono::days>(DayOf(to) - DayOf(from)).count());
}

}  // namespace keldrin
