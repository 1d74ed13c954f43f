/*
 * Collects a schedule call by call, of which Build hands out a copy. Task, Milestone, Summary and
 * BlankRow append a row, and the describing calls change the row that Last returns, so they must
 * come before the next row is added. Custom values pass through Keep, which checks them against
 * the field. Spans count in minutes, except those in percent.
 */
#include "tests/support/schedule_builder.h"

#include <algorithm>

#include "platform/error.h"
#include "standins/project/fields.h"

namespace keldrin::test {
namespace {

namespace project = standin::project;

void Keep(project::Task& task, std::string_view name, project::FieldValue value) {
    const project::Field& field = project::FieldNamed(name);
    // The empty value of a kind shows which alternative of the variant it takes; dates are tested
    // for directly. A text for a number field throws here instead of being stored, as does any
    // value for a field that comes from the schedule.
    const bool fits = field.kind == project::Kind::Date
                          ? std::holds_alternative<Date>(value)
                          : value.index() == project::EmptyValue(field.kind).index();
    if (field.origin == project::Origin::Schedule || !fits) {
        throw Error(errors::kTypeMismatch, field.name + " cannot be given this value");
    }
    task.values[field.id] = std::move(value);
}

}  // namespace

Span Days(double days) {
    // A working day has 8 hours, so 5 days are 2400 minutes.
    return {days * 8 * 60};
}

Span Hours(double hours) {
    return {hours * 60, {project::Unit::Hours}};
}

Span ElapsedDays(double days) {
    // Elapsed time runs around the clock: 2 days are 2880 minutes, against 960 from Days.
    return {days * 24 * 60, {.elapsed = true}};
}

Span Percent(double percent) {
    return {percent, {project::Unit::Percent}};
}

ScheduleBuilder::ScheduleBuilder(Date start) : schedule_{.name = "Project1", .start = start} {}

ScheduleBuilder& ScheduleBuilder::StatusDate(Date date) {
    schedule_.status_date = date;
    return *this;
}

ScheduleBuilder& ScheduleBuilder::Alias(std::string_view field, std::string alias) {
    schedule_.aliases[project::FieldNamed(field).id] = std::move(alias);
    return *this;
}

ScheduleBuilder& ScheduleBuilder::Holiday(Date day) {
    // The project's calendar is the first one, and AddCalendar appends behind it.
    schedule_.calendars.front().exceptions.push_back({day, day});
    return *this;
}

ScheduleBuilder& ScheduleBuilder::AddCalendar(project::Calendar calendar) {
    schedule_.calendars.push_back(std::move(calendar));
    return *this;
}

ScheduleBuilder& ScheduleBuilder::Task(UniqueId unique_id, std::string name, double days) {
    return Task(unique_id, std::move(name), Days(days));
}

ScheduleBuilder& ScheduleBuilder::Task(UniqueId unique_id, std::string name, Span duration) {
    schedule_.tasks.push_back({.unique_id = unique_id,
                               .name = std::move(name),
                               .outline_level = outline_level_,
                               .duration = duration});
    return *this;
}

ScheduleBuilder& ScheduleBuilder::Milestone(UniqueId unique_id, std::string name) {
    return Task(unique_id, std::move(name), 0);
}

ScheduleBuilder& ScheduleBuilder::BlankRow() {
    schedule_.tasks.push_back({.blank = true});
    return *this;
}

ScheduleBuilder& ScheduleBuilder::Summary(UniqueId unique_id, std::string name) {
    Task(unique_id, std::move(name), 0);
    // The summary itself stays on the outer level: from level 1, its tasks get level 2 until
    // EndSummary steps back.
    ++outline_level_;
    return *this;
}

ScheduleBuilder& ScheduleBuilder::EndSummary() {
    --outline_level_;
    return *this;
}

ScheduleBuilder& ScheduleBuilder::After(UniqueId predecessor, LinkType type, Span lag) {
    // Only the unique ID is stored and no task is looked up, so the order of the tasks does not
    // matter.
    Last().predecessors.push_back({predecessor, type, lag});
    return *this;
}

ScheduleBuilder& ScheduleBuilder::After(std::initializer_list<UniqueId> predecessors) {
    for (const UniqueId predecessor : predecessors) After(predecessor);
    return *this;
}

ScheduleBuilder& ScheduleBuilder::Constrain(Constraint type, std::optional<Date> date) {
    Last().constraint = type;
    // A call without a date clears an earlier one.
    Last().constraint_date = date;
    return *this;
}

ScheduleBuilder& ScheduleBuilder::Deadline(Date date) {
    Last().deadline = date;
    return *this;
}

ScheduleBuilder& ScheduleBuilder::Started(Date start, double percent_complete) {
    Last().actual_start = start;
    Last().percent_complete = percent_complete;
    return *this;
}

ScheduleBuilder& ScheduleBuilder::Finished(Date start, Date finish) {
    Last().actual_finish = finish;
    return Started(start, 100);
}

ScheduleBuilder& ScheduleBuilder::Manual(Date start) {
    Last().manual_start = start;
    return *this;
}

ScheduleBuilder& ScheduleBuilder::OnCalendar(std::string_view name) {
    const std::vector<project::Calendar>& calendars = schedule_.calendars;
    Last().calendar =
        std::ranges::find(calendars, name, &project::Calendar::name) - calendars.begin();
    // For an unknown name the index found equals the size, which is just where AddCalendar puts
    // the new calendar: with one calendar there, index 1.
    return Last().calendar == calendars.size() ? AddCalendar({std::string(name)}) : *this;
}

ScheduleBuilder& ScheduleBuilder::External() {
    Last().external = true;
    return *this;
}

ScheduleBuilder& ScheduleBuilder::Subproject() {
    Last().subproject = true;
    return *this;
}

ScheduleBuilder& ScheduleBuilder::Field(std::string_view field, std::string text) {
    Keep(Last(), field, std::move(text));
    return *this;
}

ScheduleBuilder& ScheduleBuilder::Field(std::string_view field, double number) {
    Keep(Last(), field, number);
    return *this;
}

ScheduleBuilder& ScheduleBuilder::Field(std::string_view field, Date date) {
    Keep(Last(), field, date);
    return *this;
}

project::Task& ScheduleBuilder::Last() {
    // With no tasks, size() - 1 wraps to the largest index and at() throws, so a describing call
    // before the first row fails at once.
    return schedule_.tasks.at(schedule_.tasks.size() - 1);
}

}  // namespace keldrin::test
