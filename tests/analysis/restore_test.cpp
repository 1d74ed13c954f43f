// Whatever goes wrong during an event, the user's constraints and deadlines come back.
#include <gmock/gmock.h>

#include <set>

#include "tests/support/analysis_rig.h"
#include "tests/support/fault_sweep.h"

namespace keldrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr UniqueId kReview = 6;     // a major event, so the release saves it a second time
constexpr UniqueId kHandover = 7;   // none, without a constraint
constexpr UniqueId kTraining = 10;  // none, as late as possible

// The times of day are those that no date alone would give.
ScheduleBuilder Plan() {
    ScheduleBuilder plan;
    plan.Task(1, "Design", 5).Field(kEventField, "PDR");
    plan.Constrain(Constraint::StartNoEarlierThan, MakeDate(2026, 1, 7, 10, 30));
    // The blank row takes ID 2, so from Build on the IDs run ahead of the position in the task
    // list: Build has unique ID 2 but ID 3.
    plan.BlankRow();
    plan.Task(2, "Build", 10).After(1).Deadline(MakeDate(2026, 1, 9, 11, 15));
    plan.Task(3, "Order", 2).Started(MakeDate(2026, 1, 5, 8), 50);
    plan.Task(4, "Fit", 3).After({1, 3}).Field(kEventField, "FIT");
    plan.Constrain(Constraint::AsLateAsPossible).Deadline(MakeDate(2026, 2, 20, 14));
    plan.Milestone(kReview, "Review").After({2, 4}).Field(kEventField, "CDR");
    plan.Constrain(Constraint::MustFinishOn, MakeDate(2026, 2, 3, 9, 45));
    plan.Milestone(kHandover, "Handover").After(kReview);
    plan.Task(kTraining, "Training", 2).After(2).Constrain(Constraint::AsLateAsPossible);
    return plan;
}

// Midnight has to come back as midnight and not as a default working hour. Handbook is restored as
// a major event and Launch as the event itself, so both routes are covered.
TEST(Restore, ADateAtMidnightIsNotTakenForADateWithoutATime) {
    ScheduleBuilder plan = Plan();
    plan.Task(20, "Handbook", 1).Field(kEventField, "DOC").Deadline(MakeDate(2026, 1, 30));
    plan.Constrain(Constraint::StartNoEarlierThan, MakeDate(2026, 1, 14));
    plan.Milestone(21, "Launch").After(20);
    plan.Constrain(Constraint::FinishNoLaterThan, MakeDate(2026, 3, 2));
    AnalysisRig rig(plan);
    const ScheduleSnapshot before = Snapshot(rig.host);
    EXPECT_TRUE(rig.FindPaths(rig.Prepare(21)));
    EXPECT_THAT(Differences(before, Snapshot(rig.host)), IsEmpty());
    EXPECT_THAT(rig.feedback.errors, IsEmpty());
}

TEST(Restore, EverySingleRefusalOfTheHostIsSurvivedAndReported) {
    for (const UniqueId event : {kReview, kHandover, kTraining}) {
        std::set<std::string> unreported;
        // Each round builds a new rig and has one call of the host refused during the run. Prepare
        // stays outside Run, so its calls are not refused. A round without a refusal must give
        // paths and no error.
        for (FaultSweep sweep; sweep.Next();) {
            AnalysisRig rig(Plan());
            const EventRequest request = rig.Prepare(event);
            std::optional<Paths> paths;
            sweep.Run(rig.host, rig.host.GetTraffic(), [&] { paths = rig.FindPaths(request); });
            if (!sweep.Failed()) {
                EXPECT_TRUE(paths);
                EXPECT_THAT(rig.feedback.errors, IsEmpty());
            } else if (rig.feedback.errors.empty()) {
                // The set drops repeated names and sorts them, hence the alphabetical list below.
                unreported.insert(sweep.Refused());
            }
        }
        // The calls of ShowAllTasks and AnyTasksShown, which take an error for an answer.
        EXPECT_THAT(unreported,
                    ElementsAre("Application.ActiveSelection", "Application.OutlineShowAllTasks",
                                "Application.SelectBeginning", "Selection.Tasks", "Tasks.Count"));
    }
}

// Runs one event; from its chart step on, the host refuses the member `times` times.
void RefuseInRestore(AnalysisRig& rig, UniqueId event, std::string_view refused, int times) {
    standin::Traffic& traffic = rig.host.GetTraffic();
    // The hook is set inside the chart step, so the release before it runs undisturbed. It refers
    // to this function's parameters and is therefore removed before the return, which also keeps
    // it away from the snapshot that follows.
    Gather_Path_Info(rig.context, rig.Prepare(event), [&](const TaggedEvent&) {
        traffic.on_call = [&](std::string_view, std::string_view member, bool) {
            if (member == refused && times-- > 0) throw Error(errors::kApplicationDefined, "No");
        };
    });
    traffic.on_call = nullptr;
}

// The tasks whose own values differ; their calculated dates are left aside.
std::vector<std::string> AlteredTasks(ScheduleSnapshot before, ScheduleSnapshot after) {
    for (ScheduleSnapshot* snapshot : {&before, &after}) {
        // A lost constraint also moves the tasks that depend on it, which would hide whose value
        // was lost. The snapshots are passed by value, so the caller's stay whole.
        for (TaskSnapshot& task : *snapshot) task.start = task.finish = {};
    }
    return Differences(before, after);
}

TEST(Restore, AValueThatTheHostKeepsRefusingIsTheOnlyOneLostAndIsNamed) {
    const struct {
        const char* member;
        const char* task;
        const char* error;
    } cases[] = {
        {"ConstraintType", "Handover",
         "Gather_Path_Info: No (restoring the constraint type of task ID 7)"},
        {"ConstraintDate", "Design",
         "Restore_Milestones: No (restoring the constraint date of task ID 1)"},
        {"Deadline", "Build", "Restore_Milestones: No (restoring the deadline of task ID 3)"},
        {"Delete", "Dummy Task", "Gather_Path_Info: No"},
    };
    // Two refusals cost a single value, because the second meets a repeated attempt at the same
    // one; the values after it go through. Handover is the event, and its constraint type is the
    // first to be restored, while the first constraint date is Design's. With Delete refused, the
    // dummy task itself is the difference.
    for (const auto& c : cases) {
        AnalysisRig rig(Plan());
        const ScheduleSnapshot before = Snapshot(rig.host);
        RefuseInRestore(rig, kHandover, c.member, 2);
        EXPECT_THAT(AlteredTasks(before, Snapshot(rig.host)), ElementsAre(HasSubstr(c.task)));
        EXPECT_THAT(rig.feedback.errors, ElementsAre(c.error));
    }
}

TEST(Restore, EachHalfOfAConstraintComesBackWithoutTheOther) {
    constexpr int kAlways = 1000;
    AnalysisRig no_types(Plan());
    RefuseInRestore(no_types, kReview, "ConstraintType", kAlways);
    EXPECT_EQ(no_types.host.GetTask(1).constraint_date, MakeDate(2026, 1, 7, 10, 30));
    EXPECT_EQ(no_types.host.GetTask(kReview).constraint_date, MakeDate(2026, 2, 3, 9, 45));
    // Gather_Path_Info and Restore_Milestones each report once, however many of their tasks were
    // refused.
    EXPECT_THAT(no_types.feedback.errors, SizeIs(2)) << "one report a procedure, not one a task";

    AnalysisRig no_dates(Plan());
    RefuseInRestore(no_dates, kReview, "ConstraintDate", kAlways);
    EXPECT_EQ(no_dates.host.GetTask(1).constraint, Constraint::StartNoEarlierThan);
    EXPECT_EQ(no_dates.host.GetTask(kReview).constraint, Constraint::MustFinishOn);
}

// From the given one on, every status text and every yield fails.
class FailingWindows : public RecordingFeedback {
public:
    // Status texts and yields share one count. The hook holds this object's address, so nothing
    // may yield through the windowing once the object is gone.
    FailingWindows(ScriptedWindowing& windowing, int first_failing)
        : RecordingFeedback(windowing), left_(first_failing) {
        windowing.on_do_events = [this] { Use(); };
    }

    void SetStatus(std::string_view /*text*/) override { Use(); }
    bool Failed() const { return left_ <= 0; }

private:
    void Use() {
        // With first_failing at 3, two uses succeed and the third and all later ones throw, since
        // the count goes on falling below zero.
        if (--left_ <= 0) throw std::runtime_error("The window is gone");
    }

    int left_;
};

TEST(Restore, NeedsNoWorkingWindow) {
    // The failure starts one use later in each round, until a run needs fewer uses than that and
    // completes. ASSERT ends the test at the first difference, so the loop cannot go on after one.
    for (int first_failing = 1;; ++first_failing) {
        AnalysisRig rig(Plan());
        const ScheduleSnapshot before = Snapshot(rig.host);
        FailingWindows feedback(rig.platform.windowing, first_failing);
        Gather_Path_Info({rig.app, rig.settings, rig.platform.regional, feedback,
                          rig.platform.windowing, feedback.run},
                         rig.Prepare(kReview), {});
        ASSERT_THAT(Differences(before, Snapshot(rig.host)), IsEmpty()) << first_failing;
        if (!feedback.Failed()) break;
        EXPECT_THAT(feedback.errors, Not(IsEmpty()));
    }
}

TEST(Restore, FollowsTheTasksWhenTheChartStepShiftsTheirIDsAndFails) {
    AnalysisRig rig(Plan());
    Gather_Path_Info(rig.context, rig.Prepare(kReview), [&](const TaggedEvent&) {
        // Deleting Order moves the IDs after it down by one: Handover now has ID 6, which was
        // Review's. Restoring by ID would give it Review's MustFinishOn, so the test expects
        // Handover to stay as soon as possible.
        rig.app.ActiveProject().Tasks().ByUniqueID(3).Delete();
        throw std::bad_alloc();
    });
    EXPECT_EQ(rig.host.GetTask(4).deadline, MakeDate(2026, 2, 20, 14));
    EXPECT_EQ(rig.host.GetTask(kReview).constraint, Constraint::MustFinishOn);
    EXPECT_EQ(rig.host.GetTask(kHandover).constraint, Constraint::AsSoonAsPossible);
    EXPECT_THAT(rig.feedback.errors, SizeIs(1));
}

}  // namespace
}  // namespace keldrin::test
