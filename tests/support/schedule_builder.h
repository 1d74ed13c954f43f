// Writes a schedule for ProjectHost::Open in a few lines (library: test_schedules). Tasks get their
// IDs in the order of the calls, and the calls that follow a task describe it:
//
//     ScheduleBuilder plan;
//     plan.Task(1, "Design", 5).Started(MakeDate(2026, 1, 5, 8), 40);
//     plan.Task(2, "Build", 10).After(1, LinkType::SS, Days(2));
//     plan.Milestone(3, "Review").After({1, 2}).Field("Text1", "CDR");
//     host.Open(plan.Build());
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "standins/project/schedule.h"

namespace keldrin::test {

using standin::project::Constraint;
using standin::project::LinkType;
using standin::project::Span;
using standin::project::UniqueId;

Span Days(double days);
Span Hours(double hours);
Span ElapsedDays(double days);
// A lag as a share of the predecessor's duration.
Span Percent(double percent);

class ScheduleBuilder {
public:
    // The project works Monday to Friday, 8:00 to 17:00, and by default starts on a Monday.
    explicit ScheduleBuilder(Date start = MakeDate(2026, 1, 5, 8));

    ScheduleBuilder& StatusDate(Date date);
    ScheduleBuilder& Alias(std::string_view field, std::string alias);
    // A day off in the project's calendar.
    ScheduleBuilder& Holiday(Date day);
    ScheduleBuilder& AddCalendar(standin::project::Calendar calendar);

    ScheduleBuilder& Task(UniqueId unique_id, std::string name, double days);
    ScheduleBuilder& Task(UniqueId unique_id, std::string name, Span duration);
    ScheduleBuilder& Milestone(UniqueId unique_id, std::string name);
    ScheduleBuilder& BlankRow();
    // The tasks up to the matching EndSummary lie under it.
    ScheduleBuilder& Summary(UniqueId unique_id, std::string name);
    ScheduleBuilder& EndSummary();

    // A predecessor may be added to the schedule later.
    ScheduleBuilder& After(UniqueId predecessor, LinkType type = LinkType::FS, Span lag = {});
    ScheduleBuilder& After(std::initializer_list<UniqueId> predecessors);
    ScheduleBuilder& Constrain(Constraint type, std::optional<Date> date = {});
    ScheduleBuilder& Deadline(Date date);
    ScheduleBuilder& Started(Date start, double percent_complete);
    ScheduleBuilder& Finished(Date start, Date finish);
    ScheduleBuilder& Manual(Date start);
    // A name that AddCalendar was not given makes a calendar with the standard week.
    ScheduleBuilder& OnCalendar(std::string_view name);
    ScheduleBuilder& External();
    ScheduleBuilder& Subproject();
    // Any field that is kept rather than calculated: "Text1", "Number3", "Finish1", "Baseline
    // Finish", "Physical % Complete", "Notes".
    ScheduleBuilder& Field(std::string_view field, std::string text);
    ScheduleBuilder& Field(std::string_view field, double number);
    ScheduleBuilder& Field(std::string_view field, Date date);

    standin::project::Schedule Build() const { return schedule_; }

private:
    standin::project::Task& Last();

    standin::project::Schedule schedule_;
    int outline_level_ = 1;
};

}  // namespace keldrin::test
