#include "standins/project/working_time.h"

#include <algorithm>
#include <map>

#include "standins/project/refusal.h"

namespace keldrin::standin::project {
namespace {

namespace chrono = std::chrono;

constexpr Seconds kDay = chrono::days{1};
constexpr Seconds kWeek = chrono::weeks{1};
constexpr Date kFirstDate = chrono::local_days{chrono::year{100} / 1 / 1};
constexpr Date kEndOfTime = chrono::local_days{chrono::year{10000} / 1 / 1};
constexpr Date kSomeSunday = chrono::local_days{chrono::year{2000} / 1 / 2};

struct Division {
    std::int64_t whole;
    Seconds rest;  // never negative
};

Division Divide(Seconds amount, Seconds part) {
    const Seconds rest = (amount % part + part) % part;
    return {(amount - rest) / part, rest};
}

WorkingWeek EveryDay(const WorkingDay& day) {
    WorkingWeek week;
    week.fill(day);
    return week;
}

// The pattern in force from each date on: 0 for the week, else the number of an exception.
std::map<Date, std::size_t> PatternChanges(const std::vector<CalendarException>& exceptions) {
    std::map<Date, std::size_t> changes{{Date::min(), 0}};
    std::size_t pattern = 0;
    for (const CalendarException& exception : exceptions) {
        ++pattern;
        const Date begin = DayOf(exception.first_day);
        const Date end = DayOf(exception.last_day) + kDay;
        if (end <= begin) continue;
        const auto later = changes.upper_bound(end);
        const std::size_t resumed = std::prev(later)->second;
        changes.erase(changes.lower_bound(begin), later);
        changes[begin] = pattern;
        changes[end] = resumed;
    }
    changes.erase(Date::min());
    return changes;
}

Date InRange(Date date) {
    if (date < kFirstDate || date >= kEndOfTime) {
        throw Refusal("The schedule does not fit between the years 100 and 9999.");
    }
    return date;
}

}  // namespace

WorkingTime::Pattern::Pattern(const WorkingWeek& week) {
    Seconds midnight{0};
    for (WorkingDay day : week) {
        std::ranges::sort(day, {}, &Shift::from);
        Seconds free_from{0};
        for (const Shift& shift : day) {
            const Seconds from = std::max(shift.from, free_from);
            const Seconds to = std::min(shift.to, kDay);
            if (to <= from) continue;
            shifts_.push_back({midnight + from, midnight + to});
            total_ += to - from;
            free_from = to;
        }
        midnight += kDay;
    }
}

Seconds WorkingTime::Pattern::WorkAt(Date date) const {
    const auto [weeks, time] = Divide(date - kSomeSunday, kWeek);
    Seconds work = weeks * total_;
    for (const Shift& shift : shifts_) work += std::clamp(time, shift.from, shift.to) - shift.from;
    return work;
}

Date WorkingTime::Pattern::StartAt(Seconds work) const {
    auto [weeks, rest] = Divide(work, total_);
    auto shift = shifts_.begin();
    for (; rest >= shift->to - shift->from; ++shift) rest -= shift->to - shift->from;
    return kSomeSunday + weeks * kWeek + shift->from + rest;
}

WorkingTime::WorkingTime(const Calendar& calendar) : patterns_{Pattern(calendar.week)} {
    if (!patterns_.front().HasWork()) {
        throw Refusal("The calendar \"" + calendar.name + "\" has no working time.");
    }
    for (const CalendarException& exception : calendar.exceptions) {
        patterns_.emplace_back(EveryDay(exception.shifts));
    }
    eras_.push_back({Date::min(), Seconds::min(), Seconds{0}, 0});
    for (const auto& [begin, pattern] : PatternChanges(calendar.exceptions)) {
        const Seconds work = WorkAt(begin);
        eras_.push_back({begin, work, work - patterns_[pattern].WorkAt(begin), pattern});
    }
}

WorkingTime WorkingTime::AroundTheClock() {
    return WorkingTime({.week = EveryDay({{Seconds{0}, kDay}})});
}

Seconds WorkingTime::WorkAt(Date date) const {
    const Era& era = *std::prev(std::ranges::upper_bound(eras_, date, {}, &Era::begin));
    return patterns_[era.pattern].WorkAt(date) + era.lead;
}

// An era without work begins at the same point as the next one, so it is never the one found.
Date WorkingTime::StartAt(Seconds work) const {
    const Era& era = *std::prev(std::ranges::upper_bound(eras_, work, {}, &Era::work_at_begin));
    return InRange(patterns_[era.pattern].StartAt(work - era.lead));
}

Date WorkingTime::EndAt(Seconds work) const {
    return InRange(StartAt(work - Seconds{1}) + Seconds{1});
}

Date WorkingTime::Move(Date date, Seconds work) const {
    if (work == Seconds{0}) return date;
    return work > Seconds{0} ? EndAt(WorkAt(date) + work) : StartAt(WorkAt(date) + work);
}

}  // namespace keldrin::standin::project
