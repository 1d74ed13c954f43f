/*
 * Runs the schedule check on a scripted project and compares its counts, status texts and messages
 * with figures worked out from the plan. The fixture's constructor builds and opens that plan, and
 * Open then shows the window with a script, so assertions in the script run while the form is up
 * and later ones see what it left behind. Two cases go around the window: one calls the counting
 * function on a large plan, the other gives duration texts to the parser.
 */
#include "lists/schedule_check.h"

#include <gmock/gmock.h>

#include "lists/check_schedule_window.h"
#include "tests/support/project_platform.h"
#include "tests/support/schedule_builder.h"

namespace keldrin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct ScheduleCheck : testing::Test, ProjectPlatform {
    // Task 2 is a near miss: it has an elapsed duration, its own calendar and an elapsed lag to
    // task 4, but it is finished and adds to neither total.
    ScheduleCheck() {
        const Date start = MakeDate(2026, 1, 5, 8);
        const Date finish = MakeDate(2026, 1, 5, 17);
        ScheduleBuilder plan;
        plan.Task(1, "Theirs", 1).External().Finished(start, finish);
        plan.Task(2, "Done", ElapsedDays(1)).OnCalendar("Old").Finished(start, finish);
        plan.BlankRow();
        plan.Summary(3, "With a predecessor").After(1);
        plan.Task(4, "Cure", ElapsedDays(4)).After(2, LinkType::FS, ElapsedDays(2));
        plan.Task(5, "Night", 1).OnCalendar("Night shift").After(4, LinkType::SS, ElapsedDays(1));
        plan.EndSummary().Summary(6, "With a successor");
        plan.Task(7, "Night too", 1).OnCalendar("Night shift").After(5, LinkType::FS, Days(2));
        plan.EndSummary().Summary(8, "Without links");
        plan.Task(9, "Usual", 1).OnCalendar("Standard").After(6);
        plan.Task(10, "Weekend", 1).OnCalendar("Weekend").EndSummary();
        plan.Task(11, "Inserted", 1).Subproject();
        host.Open(plan.Build());
    }

    void Open(const ScriptedWindowing::Script& script) {
        // The script has to be registered before the form is shown, because it runs inside
        // ShowFormCentered.
        windowing.When("frmCheckSchedule", script);
        frmCheckSchedule form({regional, windowing, feedback, project});
        feedback.ShowFormCentered(form);
    }
};

TEST_F(ScheduleCheck, CountsEachIssueAfreshAndCannotBeClosedMeanwhile) {
    Open([&](const User& user) {
        EXPECT_FALSE(user.CanUse("lblIssue1"));
        windowing.on_do_events = [&] {
            EXPECT_FALSE(user.CanUse("bntRun"));
            // Closing in the middle of a run must have no effect, or the clicks and label checks
            // after it would meet a closed form.
            user.CloseWindow();
        };
        user.Click("bntRun");
        EXPECT_TRUE(user.CanUse("lblIssue1"));
        EXPECT_EQ(user.Text("lblIssue1"), "2: Summaries with Pred/Succ");
        // Night shift counts once although tasks 5 and 7 both use it, and Weekend makes two;
        // Standard adds nothing.
        EXPECT_EQ(user.Text("lblIssue2"), "2: Multiple Task Calendars");
        // A lag counts at both ends of its link: task 4 gives its duration and two lags, task 5
        // gives their shared lag again, so 3 + 1 = 4.
        EXPECT_EQ(user.Text("lblIssue3"), "4: Elapsed Durations/Leads/Lags");
        EXPECT_EQ(user.Text("lblIssue4"), "1: Sub Projects Inserted");
        EXPECT_EQ(user.Text("lblIssue5"), "1: External Links");
        // The blank row is part of the total: 11 tasks and 1 blank make 12, and 4 / 12 is 33%.
        EXPECT_EQ(feedback.statuses.at(2), "Checking Task 4 of 12 (33%)");
        EXPECT_EQ(feedback.statuses.back(), "");
        EXPECT_THAT(feedback.messages, ElementsAre("Check Completed. Please review the results"));

        host.Open(ScheduleBuilder().Build());
        user.Click("bntRun");
        EXPECT_EQ(user.Text("lblIssue5"), "0: External Links");
    });
    EXPECT_THAT(feedback.errors, IsEmpty());
}

TEST_F(ScheduleCheck, ARefusedCallIsReportedAndLeavesNoCounts) {
    Open([&](const User& user) {
        user.Click("bntRun");
        // Thirty calls past the current total falls inside the second run, after the first has
        // already filled the labels.
        host.GetTraffic().failing_call = host.GetTraffic().calls + 30;
        user.Click("bntRun");
        EXPECT_EQ(user.Text("lblIssue5"), "External Links");
        EXPECT_TRUE(user.CanUse("bntRun"));
    });
    EXPECT_THAT(feedback.errors, ElementsAre(StartsWith("bntRun_Click: ")));
    EXPECT_EQ(feedback.messages.size(), 1U);
}

TEST_F(ScheduleCheck, CountsBeyondSixteenBits) {
    ScheduleBuilder plan;
    for (int id = 1; id <= 11'000; ++id) {
        plan.Task(id, "Cure", ElapsedDays(1));
        if (id > 1) plan.After(1, LinkType::FS, ElapsedDays(1));
    }
    host.Open(plan.Build());
    // 11,000 durations plus 10,999 lags counted at both ends give 11,000 + 21,998 = 32,998, above
    // the signed 16-bit limit of 32,767.
    EXPECT_EQ(CountScheduleIssues(project.App().ActiveProject(), [](int, int) {}).elapsed_times,
              32'998);
}

TEST(ElapsedDuration, IsToldByTheUnitsAfterTheLastDigit) {
    for (const char* text : {"5 edays", "2.5 ewks?", "1eh"}) {
        EXPECT_TRUE(IsElapsedDuration(text)) << text;
    }
    // The last text begins with an e but has no digit, so nothing in it counts as a unit.
    for (const char* text : {"3 days", "0 days", "5", "", "estimate to come"}) {
        EXPECT_FALSE(IsElapsedDuration(text)) << text;
    }
}

}  // namespace
}  // namespace keldrin::test
