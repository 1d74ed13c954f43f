// A schedule as plain data: what a file or a test supplies, and the dates calculated from it.
// Every enumeration has Microsoft Project's numbers.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/date.h"

namespace keldrin::standin::project {

using Seconds = std::chrono::seconds;
using UniqueId = std::int32_t;
using FieldId = std::int32_t;

// Nothing is the unset date. Durations and work are minutes, and a flag is 0 or 1.
using FieldValue = std::variant<std::monostate, double, Date, std::string>;

enum class Unit { Minutes = 3, Hours = 5, Days = 7, Weeks = 9, Months = 11, Percent = 19 };

// How a duration or a lag is counted and shown.
struct SpanFormat {
    Unit unit = Unit::Days;
    bool elapsed = false;
    bool estimated = false;

    // Nothing for a number that names no format.
    static std::optional<SpanFormat> FromCode(std::int32_t code);
    std::int32_t Code() const;
};

// A duration or a lag.
struct Span {
    double amount = 0;  // minutes, but a percentage in Unit::Percent
    SpanFormat format;
};

enum class LinkType { FF, FS, SF, SS };

// Which end of the predecessor binds which end of the successor.
constexpr bool LeavesStart(LinkType type) {
    return type == LinkType::SS || type == LinkType::SF;
}
constexpr bool ReachesFinish(LinkType type) {
    return type == LinkType::FF || type == LinkType::SF;
}

struct Link {
    UniqueId predecessor;
    LinkType type = LinkType::FS;
    Span lag;
};

enum class Constraint {
    AsSoonAsPossible,
    AsLateAsPossible,
    MustStartOn,
    MustFinishOn,
    StartNoEarlierThan,
    StartNoLaterThan,
    FinishNoEarlierThan,
    FinishNoLaterThan,
};

constexpr bool TakesDate(Constraint constraint) {
    return constraint != Constraint::AsSoonAsPossible && constraint != Constraint::AsLateAsPossible;
}
constexpr bool BindsFinish(Constraint constraint) {
    return constraint == Constraint::MustFinishOn ||
           constraint == Constraint::FinishNoEarlierThan ||
           constraint == Constraint::FinishNoLaterThan;
}

// Working time between two times of one day.
struct Shift {
    Seconds from;
    Seconds to;
};
using WorkingDay = std::vector<Shift>;
using WorkingWeek = std::array<WorkingDay, 7>;  // from Sunday

// Monday to Friday, 8:00 to 12:00 and 13:00 to 17:00.
WorkingWeek StandardWeek();

struct CalendarException {
    Date first_day;
    Date last_day;
    WorkingDay shifts;  // none for a holiday
};

struct Calendar {
    std::string name = "Standard";
    WorkingWeek week = StandardWeek();
    std::vector<CalendarException> exceptions;  // where two overlap, the later entry holds
};

// What a calculation gives a task.
struct Timing {
    Date start;
    Date finish;
    Date late_start;
    Date late_finish;
    // In working minutes.
    double start_slack = 0;
    double finish_slack = 0;
    double total_slack = 0;
};

// One row. A task is a summary when the next task is deeper in the outline; its duration, actual
// dates and percent complete are then calculated.
struct Task {
    UniqueId unique_id = 0;
    std::string name;
    int outline_level = 1;
    bool blank = false;
    bool external = false;
    bool subproject = false;
    bool marked_as_milestone = false;

    Span duration;
    std::optional<std::size_t> calendar;  // an index into Schedule::calendars
    std::vector<Link> predecessors;
    Constraint constraint = Constraint::AsSoonAsPossible;
    std::optional<Date> constraint_date;
    std::optional<Date> deadline;
    // A task with a manual start is scheduled by hand.
    std::optional<Date> manual_start;
    std::optional<Date> manual_finish;

    std::optional<Date> actual_start;
    std::optional<Date> actual_finish;
    double percent_complete = 0;

    std::map<FieldId, FieldValue>
        values;  // custom fields, baselines and all else that is only kept
    Timing timing;
};

struct Schedule {
    std::string name;
    Date start;
    std::optional<Date> status_date;

    Unit duration_unit = Unit::Days;
    double minutes_per_day = 480;
    double minutes_per_week = 2400;
    double days_per_month = 20;
    // The times of day that a date without one stands for.
    Seconds day_start = std::chrono::hours{8};
    Seconds day_end = std::chrono::hours{17};

    std::vector<Calendar> calendars = std::vector<Calendar>(1);  // the first is the project's
    std::map<FieldId, std::string> aliases;
    std::vector<Task> tasks;  // the first has ID 1
};

}  // namespace keldrin::standin::project
