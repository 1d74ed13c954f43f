/*
 * Calculates the dates and slack of a plan's tasks by the critical path method. A forward pass
 * places tasks as early as their links and constraints allow, and a backward pass finds how late
 * they may go without delaying the project. If some tasks are to go as late as possible, a second
 * forward pass uses those late dates, and slack is taken last. The passes share one Work record
 * per row and write their results to each task's timing. They rely on the order of the plan's
 * steps: a predecessor is left before its successor is entered, and a summary encloses its
 * children.
 */
#include "standins/project/scheduler.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "standins/project/refusal.h"

namespace keldrin::standin::project {
namespace {

// A start and a finish, or a limit to each.
struct Dates {
    Date start;
    Date finish;

    Date& End(bool is_finish) { return is_finish ? finish : start; }
};

// These stand for "no limit" and must be tested for before any arithmetic, because they cannot be
// moved along a calendar in a meaningful way.
constexpr Date kNoLowerLimit = Date::min();
constexpr Date kNoUpperLimit = Date::max();

void RaiseTo(Date& date, Date limit) {
    date = std::max(date, limit);
}

void LowerTo(Date& date, Date limit) {
    date = std::min(date, limit);
}

// The two "must" constraints set both a lower and an upper limit, so they appear here and in
// SetsUpperLimit.
bool SetsLowerLimit(Constraint c) {
    return TakesDate(c) && c != Constraint::StartNoLaterThan && c != Constraint::FinishNoLaterThan;
}

bool SetsUpperLimit(Constraint c) {
    return TakesDate(c) && c != Constraint::StartNoEarlierThan &&
           c != Constraint::FinishNoEarlierThan;
}

// Such a task stays where its own dates put it, whatever its links and constraint ask.
bool HasFixedStart(const Task& task) {
    return task.actual_start || task.actual_finish || task.manual_start;
}

Seconds ToSeconds(double minutes) {
    constexpr double kTenThousandYears = 10000.0 * 366 * 24 * 60;
    // Refusing NaN and huge values keeps the rounding and the later sums of seconds from
    // overflowing.
    if (std::isnan(minutes) || std::abs(minutes) > kTenThousandYears) {
        throw Refusal("A duration or a lag is too long.");
    }
    return Seconds{std::llround(minutes * 60)};
}

// The result is negative when `to` has less work before it than `from`, which is how negative
// slack arises.
double MinutesBetween(const WorkingTime& time, Date from, Date to) {
    return static_cast<double>((time.WorkAt(to) - time.WorkAt(from)).count()) / 60;
}

Seconds LagOf(const Edge& edge, const Task& predecessor) {
    const bool is_share = edge.lag.format.unit == Unit::Percent;
    // A percentage is a share of the predecessor's duration: 50 percent of 480 minutes is a lag of
    // 240.
    return ToSeconds(edge.lag.amount * (is_share ? predecessor.duration.amount / 100 : 1));
}

// A task's duration on its own scale. A milestone takes any date as it is, so that it stays on the
// evening on which its predecessor ends.
class Bar {
public:
    Bar(const Plan& plan, Row row)
        : scale_(plan.ScaleOf(row, plan.TaskAt(row).duration)),
          length_(ToSeconds(plan.TaskAt(row).duration.amount)) {}

    Dates From(Date start) const { return {start, scale_.Move(start, length_)}; }
    Dates Until(Date finish) const { return {scale_.Move(finish, -length_), finish}; }

    Dates Earliest(Dates limits) const {
        // A limit on the finish is first turned into one on the start, so that a single start
        // satisfies both.
        if (limits.finish != kNoLowerLimit) RaiseTo(limits.start, Until(limits.finish).start);
        // After a predecessor that ends at 17:00, a task with a length starts on the next working
        // morning, while a milestone stays at 17:00.
        Dates dates = From(IsPoint() ? limits.start : scale_.StartAt(scale_.WorkAt(limits.start)));
        // A finish limit in non-working time can lie after the moment at which the work ends, so
        // the finish is raised to it.
        RaiseTo(dates.finish, limits.finish);
        return dates;
    }

    // Mirrors Earliest: the limit on the start becomes one on the finish, and the length is
    // counted back from there.
    Dates Latest(Dates limits) const {
        if (limits.start != kNoUpperLimit) LowerTo(limits.finish, From(limits.start).finish);
        return Until(IsPoint() ? limits.finish : scale_.EndAt(scale_.WorkAt(limits.finish)));
    }

    // When the work that is left has to begin, for the task to end then.
    Date StartOfRest(Date finish, double percent_complete) const {
        // A task of 480 minutes that is 25 percent complete has 360 left, so its rest begins 360
        // minutes before the finish.
        const double share_left = (100 - percent_complete) / 100;
        const auto seconds = static_cast<double>(length_.count());
        return scale_.Move(finish, -Seconds{std::llround(seconds * share_left)});
    }

private:
    bool IsPoint() const { return length_ == Seconds{0}; }

    const WorkingTime& scale_;
    Seconds length_;
};

// The earliest date that a link allows the end of `successor` that it reaches.
Date AllowedBy(const Plan& plan, const Task& predecessor, const Edge& edge, Row successor) {
    const Timing& timing = predecessor.timing;
    const Date date = LeavesStart(edge.type) ? timing.start : timing.finish;
    // The lag runs on the successor's scale. SetUpperLimits uses the same one, so that both passes
    // measure a link alike.
    const WorkingTime& scale = plan.ScaleOf(successor, edge.lag);
    const Seconds lag = LagOf(edge, predecessor);
    // Two finishes a whole number of days apart both fall on an evening.
    if (edge.type == LinkType::FF && lag < Seconds{0}) return scale.EndAt(scale.WorkAt(date) + lag);
    return scale.Move(date, lag);
}

void RaiseByOwnLimits(const Plan& plan, Row row, Dates& limits) {
    // Reads the predecessors' timing, so they must have been placed already.
    for (const Edge& edge : plan.NodeAt(row).predecessors) {
        RaiseTo(limits.End(ReachesFinish(edge.type)),
                AllowedBy(plan, plan.TaskAt(edge.other), edge, row));
    }
    const Task& task = plan.TaskAt(row);
    if (SetsLowerLimit(task.constraint)) {
        RaiseTo(limits.End(BindsFinish(task.constraint)), *task.constraint_date);
    }
}

Dates EarlyDates(const Task& task, const Bar& bar, Dates limits) {
    // The order is one of precedence: actual dates win over manual ones, and the limits count only
    // when there are neither. A finish without a start has its start counted back.
    if (task.actual_finish) {
        return {task.actual_start.value_or(bar.Until(*task.actual_finish).start),
                *task.actual_finish};
    }
    if (task.actual_start) return bar.From(*task.actual_start);
    if (!task.manual_start) return bar.Earliest(limits);
    if (task.manual_finish) return {*task.manual_start, *task.manual_finish};
    return bar.From(*task.manual_start);
}

// Sets a task's start and finish. The result is what its limits allow, from which slack is counted:
// a task that overruns its constraint is nevertheless shown at it.
Dates PlaceEarly(Plan& plan, Row row, Dates limits) {
    Task& task = plan.TaskAt(row);
    const Bar bar(plan, row);
    Dates allowed = EarlyDates(task, bar, limits);
    Dates shown = allowed;
    if (!HasFixedStart(task) && SetsUpperLimit(task.constraint)) {
        const bool at_finish = BindsFinish(task.constraint);
        const Date date = *task.constraint_date;
        // If the links allow Wednesday at the earliest but the task must start no later than
        // Monday, it is shown on Monday. The Wednesday is still returned, so its slack comes out
        // negative.
        if (allowed.End(at_finish) > date) shown = at_finish ? bar.Until(date) : bar.From(date);
    }
    task.timing.start = shown.start;
    task.timing.finish = shown.finish;
    return allowed;
}

// Looks at direct children only. A nested summary has its own figures by then, because it is left
// before its parent. The summary's finish must already be set.
void RollUpProgress(Plan& plan, Row row) {
    Date first_start = kNoUpperLimit;
    bool all_finished = true;
    double total = 0;
    double done = 0;
    for (const Row child : plan.NodeAt(row).children) {
        const Task& task = plan.TaskAt(child);
        LowerTo(first_start, task.actual_start.value_or(kNoUpperLimit));
        all_finished = all_finished && task.actual_finish;
        total += task.duration.amount;
        done += task.duration.amount * task.percent_complete;
    }
    Task& summary = plan.TaskAt(row);
    summary.actual_start = first_start == kNoUpperLimit ? std::nullopt : std::optional(first_start);
    summary.actual_finish = all_finished ? std::optional(summary.timing.finish) : std::nullopt;
    // Weighted by duration: 480 minutes at 50 percent and 960 at 100 give 120000 / 1440, rounded
    // to 83. The floor of 1 avoids a division by zero when the children are all milestones.
    summary.percent_complete = all_finished ? 100 : std::round(done / std::max(total, 1.0));
}

class Calculation {
public:
    explicit Calculation(Plan& plan) : plan_(plan), work_(plan.RowCount()) {}

    void Run() {
        Forward(false);
        Backward();
        // Late dates exist only after the backward pass, so tasks that wait for them need this
        // second run. It also moves their successors where necessary.
        if (has_late_tasks_) Forward(true);
        // Slack compares the final early dates with the late ones, so it has to follow the last
        // pass.
        for (const Step& step : plan_.Steps()) {
            if (step.entering) SetSlack(step.row);
        }
    }

private:
    // What the passes note about a task. A summary hands its limits down.
    struct Work {
        Dates lower_limits;
        Dates allowed;
        Dates upper_limits;
        Dates binding;  // the late dates that its predecessors have to meet
    };

    void Forward(bool late_dates_known) {
        for (const auto& [row, entering] : plan_.Steps()) {
            const Node& node = plan_.NodeAt(row);
            Work& work = work_[row];
            if (!entering) {
                work.allowed =
                    node.IsSummary() ? SpanEarly(row) : PlaceEarly(plan_, row, work.lower_limits);
                continue;
            }
            // A child starts from its summary's limits, so a link or constraint on the summary
            // holds for the rows inside it.
            work.lower_limits = node.parent ? work_[*node.parent].lower_limits
                                            : Dates{plan_.Data().start, kNoLowerLimit};
            RaiseByOwnLimits(plan_, row, work.lower_limits);
            const Task& task = plan_.TaskAt(row);
            if (task.constraint != Constraint::AsLateAsPossible) continue;
            has_late_tasks_ = true;
            if (late_dates_known) RaiseTo(work.lower_limits.start, task.timing.late_start);
        }
    }

    Dates SpanEarly(Row row) {
        // Starts with the ends reversed, so that the first child replaces both.
        Dates allowed{kNoUpperLimit, kNoLowerLimit};
        Dates shown = allowed;
        for (const Row child : plan_.NodeAt(row).children) {
            LowerTo(allowed.start, work_[child].allowed.start);
            RaiseTo(allowed.finish, work_[child].allowed.finish);
            LowerTo(shown.start, plan_.TaskAt(child).timing.start);
            RaiseTo(shown.finish, plan_.TaskAt(child).timing.finish);
        }
        Task& summary = plan_.TaskAt(row);
        // Manual dates on a summary replace the span of its children, and its duration follows the
        // dates shown.
        summary.timing.start = summary.manual_start.value_or(shown.start);
        summary.timing.finish = summary.manual_finish.value_or(shown.finish);
        summary.duration.amount = MinutesBetween(plan_.ScaleOf(row, summary.duration),
                                                 summary.timing.start, summary.timing.finish);
        RollUpProgress(plan_, row);
        return allowed;
    }

    void Backward() {
        const Date project_finish = plan_.Finish();
        // Reversed steps meet a row's leaving first, so a summary's limits are ready before its
        // children, and successors are placed before their predecessors.
        for (const auto& [row, entering] : plan_.Steps() | std::views::reverse) {
            if (!entering) {
                SetUpperLimits(row, project_finish);
            } else if (plan_.NodeAt(row).IsSummary()) {
                SpanLate(row);
            } else {
                PlaceLate(row);
            }
        }
    }

    void SetUpperLimits(Row row, Date project_finish) {
        const Task& task = plan_.TaskAt(row);
        const Node& node = plan_.NodeAt(row);
        Dates limits =
            node.parent ? work_[*node.parent].upper_limits : Dates{kNoUpperLimit, project_finish};
        for (const Edge& edge : node.successors) {
            const Date date = work_[edge.other].binding.End(ReachesFinish(edge.type));
            // A successor that asks nothing of its predecessors has no date to move back.
            if (date == kNoUpperLimit) continue;
            // Undoes the link: a successor that must start by Thursday 8:00 with 480 working
            // minutes of lag needs its predecessor finished one working day earlier.
            LowerTo(limits.End(!LeavesStart(edge.type)),
                    plan_.ScaleOf(edge.other, edge.lag).Move(date, -LagOf(edge, task)));
        }
        // A deadline lowers the late dates and so the slack, but it does not move the early dates.
        if (task.deadline) LowerTo(limits.finish, *task.deadline);
        if (SetsUpperLimit(task.constraint)) {
            LowerTo(limits.End(BindsFinish(task.constraint)), *task.constraint_date);
        }
        work_[row].upper_limits = limits;
    }

    void PlaceLate(Row row) {
        Task& task = plan_.TaskAt(row);
        Work& work = work_[row];
        if (task.actual_finish) {
            // A finished task no longer constrains its predecessors, and late dates equal to its
            // own give it a slack of zero.
            work.binding = {kNoUpperLimit, kNoUpperLimit};
            task.timing.late_start = task.timing.start;
            task.timing.late_finish = task.timing.finish;
            return;
        }
        const Bar bar(plan_, row);
        // Microsoft Project lets nothing limit the start of a manually scheduled task.
        const Dates& limits = work.upper_limits;
        work.binding = task.manual_start ? bar.Until(limits.finish) : bar.Latest(limits);
        task.timing.late_start = task.actual_start.value_or(work.binding.start);
        task.timing.late_finish = work.binding.finish;
        // As measured: a started task asks of its predecessors only that its rest can be done.
        if (task.actual_start) {
            // Has to come after the late start is taken from the same field. Only what is sent
            // back to the predecessors changes.
            work.binding.start = bar.StartOfRest(work.binding.finish, task.percent_complete);
        }
    }

    void SpanLate(Row row) {
        // The binding dates are the earliest among the children, because a link into the summary
        // holds for them all. The late dates shown are instead the span from first start to last
        // finish.
        Dates binding{kNoUpperLimit, kNoUpperLimit};
        Dates late{kNoUpperLimit, kNoLowerLimit};
        for (const Row child : plan_.NodeAt(row).children) {
            LowerTo(binding.start, work_[child].binding.start);
            LowerTo(binding.finish, work_[child].binding.finish);
            LowerTo(late.start, plan_.TaskAt(child).timing.late_start);
            RaiseTo(late.finish, plan_.TaskAt(child).timing.late_finish);
        }
        work_[row].binding = binding;
        plan_.TaskAt(row).timing.late_start = late.start;
        plan_.TaskAt(row).timing.late_finish = late.finish;
    }

    void SetSlack(Row row) {
        Task& task = plan_.TaskAt(row);
        Timing& timing = task.timing;
        const WorkingTime& time = plan_.WorkingTimeOf(row);
        timing.start_slack = MinutesBetween(time, work_[row].allowed.start, timing.late_start);
        timing.finish_slack = MinutesBetween(time, work_[row].allowed.finish, timing.late_finish);
        // A started task can no longer move its start, so only its finish counts.
        timing.total_slack = task.actual_start ? timing.finish_slack
                                               : std::min(timing.start_slack, timing.finish_slack);
    }

    Plan& plan_;
    std::vector<Work> work_;
    bool has_late_tasks_ = false;  // some are to go as late as possible
};

}  // namespace

void Calculate(Plan& plan) {
    Calculation(plan).Run();
}

// Places one task from the current dates of its predecessors. Late dates, slack and other rows
// stay as they were, and a summary is left alone because its dates come from its children.
void CalculateOne(Plan& plan, Row row) {
    if (plan.NodeAt(row).IsSummary()) return;
    Dates limits{plan.Data().start, kNoLowerLimit};
    // Collects the limits that Forward would hand down through the outline. The order does not
    // matter, since limits are only ever raised.
    for (std::optional<Row> level = row; level; level = plan.NodeAt(*level).parent) {
        RaiseByOwnLimits(plan, *level, limits);
    }
    PlaceEarly(plan, row, limits);
}

// Needs calculated timings. The gap between what a link asks for and where the successor stands is
// measured in this task's working time, and the smallest gap wins, capped by the total slack and
// never below zero.
double FreeSlack(const Plan& plan, Row row) {
    const Task& task = plan.TaskAt(row);
    double slack = task.timing.total_slack;
    for (const Edge& edge : plan.NodeAt(row).successors) {
        const Timing& next = plan.TaskAt(edge.other).timing;
        slack = std::min(
            slack, MinutesBetween(plan.WorkingTimeOf(row), AllowedBy(plan, task, edge, edge.other),
                                  ReachesFinish(edge.type) ? next.finish : next.start));
    }
    return std::max(slack, 0.0);
}

}  // namespace keldrin::standin::project
