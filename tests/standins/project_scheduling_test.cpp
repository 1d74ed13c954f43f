#include <random>

#include "standins/project/working_time.h"
#include "tests/standins/project_fixture.h"

namespace keldrin::test {
namespace {

using namespace std::chrono_literals;
using standin::project::Calendar;
using standin::project::Seconds;
using standin::project::WorkingTime;
using enum Constraint;
using enum LinkType;

using Scheduling = ProjectFixture;

TEST(WorkingTimeTest, AgreesWithCountingHourByHour) {
    Calendar calendar;
    std::mt19937 random(7);
    for (int i = 0; i < 30; ++i) {
        const Date first = Jan(1, 0) + std::chrono::days{random() % 120};
        calendar.exceptions.push_back({first, first + std::chrono::days{random() % 6}});
        if (i % 3 == 0) calendar.exceptions.back().shifts = {{22h, 24h}, {0h, 6h}};
    }
    const auto works = [&](Date hour) {
        const std::chrono::weekday weekday{std::chrono::floor<std::chrono::days>(hour)};
        auto shifts = calendar.week.at(weekday.c_encoding());
        for (const auto& exception : calendar.exceptions) {
            if (DayOf(hour) < exception.first_day || DayOf(hour) > exception.last_day) continue;
            shifts = exception.shifts;
        }
        const Seconds time = hour - DayOf(hour);
        return std::ranges::any_of(shifts, [&](auto s) { return time >= s.from && time < s.to; });
    };

    const WorkingTime time(calendar);
    const Date begin = MakeDate(2025, 12, 20);
    Seconds work = time.WorkAt(begin);
    for (Date hour = begin; hour < MakeDate(2026, 5, 20); hour += 1h) {
        ASSERT_EQ(time.WorkAt(hour), work);
        if (!works(hour)) continue;
        ASSERT_EQ(time.StartAt(work), hour);
        work += 1h;
        ASSERT_EQ(time.EndAt(work), hour + 1h);
    }
}

TEST_F(Scheduling, LinksAndLagsBindInBothDirections) {
    struct Case {
        LinkType type;
        Span lag;
        double days;
        Date start;
        Date finish;
    };
    // The predecessor runs from Monday the 12th to Friday the 16th.
    const std::vector<Case> cases{{FS, {}, 2, Jan(19, 8), Jan(20, 17)},
                                  {FS, {}, 0, Jan(16, 17), Jan(16, 17)},
                                  {FS, Days(1), 0, Jan(19, 17), Jan(19, 17)},
                                  {FS, Hours(4), 1, Jan(19, 13), Jan(20, 12)},
                                  {FS, Days(-2), 2, Jan(15, 8), Jan(16, 17)},
                                  {FS, ElapsedDays(3), 1, Jan(20, 8), Jan(20, 17)},
                                  {SS, {}, 0, Jan(12, 8), Jan(12, 8)},
                                  {SS, Percent(40), 2, Jan(14, 8), Jan(15, 17)},
                                  {FF, Days(1), 2, Jan(16, 8), Jan(19, 17)},
                                  {FF, Days(-1), 2, Jan(14, 8), Jan(15, 17)},
                                  {SF, {}, 2, Jan(8, 8), Jan(12, 8)},
                                  {SF, Days(3), 2, Jan(13, 8), Jan(14, 17)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases.data());
        plan = ScheduleBuilder();
        plan.Task(1, "First", 5).Constrain(StartNoEarlierThan, Jan(12, 8));
        plan.Task(2, "Second", c.days).After(1, c.type, c.lag).Deadline(c.finish);
        plan.Task(3, "Long", 40);
        Open();
        EXPECT_EQ(TimingOf(2).start, c.start);
        EXPECT_EQ(TimingOf(2).finish, c.finish);
        EXPECT_EQ(SlackDays(1), 0);
    }
}

TEST_F(Scheduling, ConstraintsMoveTheTaskOrItsSlack) {
    struct Case {
        Constraint type;
        Date date;
        Date finish;
        double slack;
        double predecessor_slack;
    };
    // Left alone, the task takes the 8th and 9th, and the project ends on the 30th.
    const std::vector<Case> cases{{AsSoonAsPossible, {}, Jan(9, 17), 15, 15},
                                  {AsLateAsPossible, {}, Jan(30, 17), 0, 15},
                                  {StartNoEarlierThan, Jan(10, 8), Jan(13, 17), 13, 15},
                                  {FinishNoEarlierThan, Jan(14, 17), Jan(14, 17), 12, 15},
                                  {StartNoLaterThan, Jan(12, 8), Jan(9, 17), 2, 2},
                                  {StartNoLaterThan, Jan(7, 8), Jan(8, 17), -1, -1},
                                  {FinishNoLaterThan, Jan(7, 17), Jan(7, 17), -2, -2},
                                  {MustStartOn, Jan(13, 8), Jan(14, 17), 0, 3},
                                  {MustFinishOn, Jan(14, 17), Jan(14, 17), 0, 3},
                                  {MustFinishOn, Jan(8, 17), Jan(8, 17), -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases.data());
        plan = ScheduleBuilder();
        plan.Task(1, "First", 3).Task(2, "Second", 2).After(1).Constrain(c.type, c.date);
        plan.Task(3, "Long", 20);
        Open();
        EXPECT_EQ(TimingOf(2).finish, c.finish);
        EXPECT_EQ(SlackDays(2), c.slack);
        EXPECT_EQ(SlackDays(1), c.predecessor_slack);
    }
}

TEST_F(Scheduling, APinTwentyYearsBackShowsTheDriversInOrder) {
    const Date saturday = MakeDate(2006, 1, 14, 17);
    plan.Task(1, "Long", 5).Task(2, "Short", 3).Task(3, "Aside", 1);
    plan.Milestone(4, "Event").After({1, 2}).Constrain(FinishNoLaterThan, saturday);
    Open();
    EXPECT_EQ(TimingOf(4).finish, saturday);
    EXPECT_EQ(TimingOf(1).late_finish, MakeDate(2006, 1, 13, 17));
    EXPECT_EQ(SlackDays(4), -1043 * 5);
    EXPECT_EQ(SlackDays(1), SlackDays(4));
    EXPECT_EQ(SlackDays(2), SlackDays(4) + 2);
    EXPECT_EQ(SlackDays(3), 4);
}

TEST_F(Scheduling, ASummarySpansItsTasksAndHandsItsLinksDown) {
    plan.Task(1, "Before", 2);
    plan.Summary(2, "Outer").After(1).Deadline(Jan(13, 17));
    plan.Task(3, "A", 1).BlankRow().Summary(4, "Inner").Task(5, "B", 3).After(3);
    plan.EndSummary().EndSummary();
    plan.Task(6, "After", 1).After(2).Task(7, "Beside", 20).After(2, SS);
    Open();
    EXPECT_EQ(TimingOf(2).start, Jan(7, 8));
    EXPECT_EQ(TimingOf(2).finish, Jan(12, 17));
    EXPECT_EQ(host.FieldText(2, "Duration"), "4 days");
    EXPECT_EQ(TimingOf(6).start, Jan(13, 8));
    EXPECT_EQ(SlackDays(5), -1);  // the long task's link binds its start too
    EXPECT_EQ(SlackDays(1), -1);

    TaskObject(7).Delete();
    EXPECT_EQ(SlackDays(5), 0);
    TaskObject(6).SetStart(Jan(26, 8));
    EXPECT_EQ(SlackDays(5), 1);  // the deadline
}

TEST_F(Scheduling, ALinkFromItsStartBindsAStartedTaskButNotAManualOne) {
    plan.Task(1, "Running", 2).Started(Jan(5, 8), 50).Task(2, "By hand", 2).Manual(Jan(5, 8));
    plan.Task(3, "Long", 10).After(1, SS).After(2, SS);
    Open();
    EXPECT_EQ(SlackDays(1), 0);
    EXPECT_EQ(SlackDays(2), 8);
}

// The case measured on a plan that Microsoft Project calculated.
TEST_F(Scheduling, AStartedTaskHoldsItsPredecessorsOnlyToTheStartOfItsRemainingWork) {
    plan = ScheduleBuilder(MakeDate(2025, 6, 2, 8));
    for (UniqueId task = 1; task <= 7; ++task) plan.Task(task, "Before", 1);
    plan.Task(8, "Running", Hours(9)).After({1, 2, 3, 4, 5, 6, 7});
    plan.Started(MakeDate(2025, 6, 9, 8), 20).Deadline(MakeDate(2025, 6, 13, 9, 30));
    plan.Task(9, "Long", 20);
    Open();
    EXPECT_EQ(TimingOf(8).late_finish, MakeDate(2025, 6, 13, 9, 30));
    EXPECT_EQ(TimingOf(8).total_slack, 1470);  // from its finish on the 10th at 9:00
    for (UniqueId task = 1; task <= 7; ++task) {
        EXPECT_EQ(TimingOf(task).late_finish, MakeDate(2025, 6, 12, 10, 18)) << task;
        EXPECT_EQ(TimingOf(task).total_slack, 7 * 480 + 138) << task;
    }
}

TEST_F(Scheduling, ActualAndManualDatesHold) {
    plan.Task(1, "Overtaken", 2);
    plan.Summary(2, "Phase").Task(3, "Done", 1).After(1).Finished(Jan(2, 8), Jan(5, 12));
    plan.Task(4, "Running", 4).After(3).Started(Jan(6, 8), 50).EndSummary();
    plan.Task(5, "By hand", 2).After(4).Manual(Jan(8, 8)).Task(6, "Last", 5).After(5);
    Open();
    EXPECT_EQ(TimingOf(3).finish, Jan(5, 12));
    EXPECT_EQ(SlackDays(3), 0);
    EXPECT_EQ(SlackDays(1), 8);
    EXPECT_EQ(TimingOf(4).finish, Jan(9, 17));
    EXPECT_EQ(SlackDays(4), -2);
    EXPECT_EQ(TimingOf(6).start, Jan(12, 8));
    EXPECT_EQ(host.GetTask(2).actual_start, Jan(2, 8));
    EXPECT_EQ(host.FieldText(2, "Actual Finish"), "NA");
    EXPECT_EQ(host.FieldText(2, "% Complete"), "60%");
}

TEST_F(Scheduling, EachTaskWorksByItsOwnCalendar) {
    Calendar weekend{"Weekend", {}};
    weekend.week[0] = weekend.week[6] = {{8h, 16h}};
    plan.Holiday(Jan(6, 0)).AddCalendar(weekend);
    plan.Task(1, "Office", 2).Task(2, "Outage", 3).After(1).OnCalendar("Weekend");
    plan.Task(3, "Curing", ElapsedDays(4)).After(1);
    Open();
    EXPECT_EQ(TimingOf(1).finish, Jan(7, 17));
    EXPECT_EQ(TimingOf(2).start, Jan(10, 8));
    EXPECT_EQ(TimingOf(2).finish, Jan(17, 16));
    EXPECT_EQ(TimingOf(3).finish, Jan(11, 17));
}

TEST_F(Scheduling, NeitherALongChainNorADeepOutlineExhaustsTheStack) {
    constexpr int kCount = 50'000;
    for (int i = 1; i <= kCount; ++i) plan.Summary(kCount + i, "Level");
    plan.Task(1, "Step", 1);
    for (int i = 2; i <= kCount; ++i) plan.Task(i, "Step", 1).After(i - 1);
    Open();
    app.SortByUniqueID();
    EXPECT_EQ(TimingOf(kCount + 1).finish, Jan(2, 17) + std::chrono::weeks{kCount / 5});
    EXPECT_EQ(SlackDays(1), 0);
}

}  // namespace
}  // namespace keldrin::test
