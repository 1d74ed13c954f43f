// One event from start to end: what it reads, what the chart step finds, what the user is told.
#include <gmock/gmock.h>

#include "tests/support/analysis_rig.h"
#include "tests/support/schedule_snapshot.h"

namespace keldrin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr UniqueId kReview = 30;
constexpr UniqueId kLoner = 50;

// The review is projected for 23 January, a week after its date in Date1.
ScheduleBuilder Plan() {
    // Tasks get IDs in the order they are added, so Review has unique ID 30 but ID 4. Design takes
    // 5 to 9 January and Build, ten working days, 12 to 23 January, which gives Review its
    // projected finish.
    ScheduleBuilder plan;
    plan.Task(20, "Build", 10).After(10).Deadline(MakeDate(2026, 6, 1, 17));
    // P4 here and P1 on Gate are leftover tags. A run has to overwrite the one and clear the
    // other, as the first test checks.
    plan.Task(10, "Design", 5).Field(kTagField, "P4");
    plan.Task(15, "Buy", 2);
    plan.Milestone(kReview, "Review").After({20, 15}).Field(kEventField, "CDR");
    plan.Field("Date1", MakeDate(2026, 1, 16, 17)).Field("Date2", MakeDate(2026, 2, 2, 17));
    plan.Milestone(40, "Gate").Field("Number3", 7).Field(kTagField, "P1");
    plan.Constrain(Constraint::MustFinishOn, MakeDate(2026, 3, 2, 17));
    plan.Milestone(kLoner, "Loner");
    return plan;
}

// TearDown compares the schedule with the copy taken before the test body. Every TEST_F below
// therefore also checks that constraints and deadlines are back and the dummy task is gone, even
// where the run stops early.
struct GatherTest : testing::Test, AnalysisRig {
    GatherTest() : AnalysisRig(Plan()) {}
    void TearDown() override { EXPECT_THAT(Differences(before, Snapshot(host)), IsEmpty()); }

    // Returns a copy of the event that the chart step received, or nothing when the run ended
    // before that step.
    std::optional<TaggedEvent> HandedOver(const EventRequest& request) {
        std::optional<TaggedEvent> handed_over;
        Gather_Path_Info(context, request, [&](const TaggedEvent& event) { handed_over = event; });
        return handed_over;
    }

    void TakeTargetFrom(std::string field) {
        // Both settings change together, since a typed date that can be read wins over the field.
        settings.TargetField = std::move(field);
        settings.TargetDateText = "";
    }

    // Members are initialised after the base classes, so the host already holds the plan when this
    // copy is taken.
    ScheduleSnapshot before = Snapshot(host);
};

TEST_F(GatherTest, WithoutChartsLeavesFreshTagsInView) {
    Gather_Path_Info(context, Prepare(kReview), {});

    // The view is ordered by path, not by ID: 15 is on path 2 and comes last, although its ID of 3
    // is below the event's 4.
    EXPECT_THAT(host.ShownTasks(), ElementsAre(10, 20, kReview, 15));
    EXPECT_EQ(TagOf(10), "P1");
    EXPECT_EQ(TagOf(15), "P2");
    EXPECT_EQ(TagOf(40), "");
    EXPECT_EQ(host.GetOptions().calculation, kManualCalculation);
    EXPECT_THAT(
        feedback.statuses,
        ElementsAre("Preparing Schedule", "Releasing Major Events", "Releasing Deadlines",
                    "Determining Keldrins", "Determining Keldrin 1", "Determining Keldrin 1",
                    "Determining Keldrin 1", "Determining Keldrin 2", "Gathering Chart Information",
                    "Restoring Major Events", "Restoring Major Events", "Restoring Deadlines",
                    "Calculating"));
    EXPECT_THAT(feedback.messages, IsEmpty());
    EXPECT_THAT(feedback.errors, IsEmpty());
}

TEST_F(GatherTest, TheEventItselfIsTaggedWhenTheWalkTagsNothing) {
    // With 0 paths requested no driver gets a tag, and the event is the one task left for the
    // view.
    Gather_Path_Info(context, Prepare(kReview, 0), {});
    EXPECT_THAT(host.ShownTasks(), ElementsAre(kReview));
    EXPECT_EQ(TagOf(kReview), "P1");
}

TEST_F(GatherTest, TheChartStepGetsALateEventsOwnDatesWhileItIsPinned) {
    TakeTargetFrom("Date1");
    bool charted = false;
    Gather_Path_Info(context, Prepare(kReview), [&](const TaggedEvent& event) {
        charted = true;
        EXPECT_EQ(event.MilestoneName, "Review");
        EXPECT_EQ(event.id, 4);
        // Date1 holds 16 January 17:00, and the target is that day without its time. The event is
        // a week late, so the host's task is pinned to 16 January 17:00 during the step, while
        // event.finish keeps the projected 23 January.
        EXPECT_EQ(event.TargetDate, MakeDate(2026, 1, 16));
        EXPECT_EQ(event.finish, MakeDate(2026, 1, 23, 17));
        EXPECT_EQ(host.GetTask(kReview).timing.finish, MakeDate(2026, 1, 16, 17));
        EXPECT_EQ(host.GetTask(20).deadline, std::nullopt);
    });
    EXPECT_TRUE(charted);
}

// The dummy lies five years after the project's finish day, or five years after the target if the
// target is later than that point. The finish day plus five years is midnight on 2 March 2031: a
// target at that very moment leaves the dummy there, one at 8:00 AM is already later and moves it
// to 2036.
TEST_F(GatherTest, TheDummyTaskLiesFiveYearsBeyondFinishOrTarget) {
    // The project finishes on 2 March 2026.
    for (const auto& [target, start] : {std::pair{"3/2/2031", MakeDate(2031, 3, 2)},
                                        std::pair{"3/2/2031 8:00 AM", MakeDate(2036, 3, 2)},
                                        std::pair{"3/3/2031", MakeDate(2036, 3, 3)}}) {
        settings.TargetDateText = target;
        std::optional<Date> dummy_date;
        Gather_Path_Info(context, Prepare(kReview), [&](const TaggedEvent&) {
            dummy_date = DayOf(host.GetSchedule().tasks.back().constraint_date.value());
        });
        EXPECT_EQ(dummy_date, start);
    }
}

TEST_F(GatherTest, TheTargetDateIsTheTypedOneOrElseTheFields) {
    settings.TargetField = "Date1";  // 16 January 2026
    for (const auto& [typed, target] : {std::pair{"2/9/2026", MakeDate(2026, 2, 9)},
                                        std::pair{"next week", MakeDate(2026, 1, 16)}}) {
        settings.TargetDateText = typed;
        EXPECT_EQ(HandedOver(Prepare(kReview)).value().TargetDate, target) << typed;
    }
}

TEST_F(GatherTest, ContractDateComesFromTheTypedTextOrElseTheField) {
    const struct {
        const char* field;
        const char* typed;
        std::optional<Date> date;
    } cases[] = {{"", "4/1/2026", std::nullopt},
                 {"Date2", "4/1/2026", MakeDate(2026, 4, 1)},
                 {"Date2", "soon", MakeDate(2026, 2, 2)},
                 {"Date3", "", std::nullopt}};
    // A contract date is optional, unlike the target: with nothing in Date3 the run still reaches
    // the chart step. A typed text that reads as a date wins, and "soon" falls back to 2 February
    // from Date2.
    for (const auto& c : cases) {
        settings.ContractField = c.field;
        settings.ContractFieldID = *c.field ? app.FieldNameToFieldConstant(c.field) : 0;
        settings.ContractDateText = c.typed;
        EXPECT_EQ(HandedOver(Prepare(kReview)).value().ContractDate, c.date) << c.field << c.typed;
    }
}

TEST_F(GatherTest, ANumberFieldMarksMajorEventsToo) {
    settings.MSIDField = "Number3";
    // Gate has 7 in Number3, which makes it a major event here, so its MustFinishOn is lifted
    // during the chart step. If that step is never reached, gate stays empty and the comparison
    // fails.
    std::optional<Constraint> gate;
    Gather_Path_Info(context, Prepare(kReview),
                     [&](const TaggedEvent&) { gate = host.GetTask(40).constraint; });
    EXPECT_EQ(gate, Constraint::AsSoonAsPossible);
    EXPECT_THAT(feedback.messages, IsEmpty());
}

TEST_F(GatherTest, AMissingTargetDateStopsTheRun) {
    TakeTargetFrom("Date3");
    EXPECT_FALSE(HandedOver(Prepare(kReview)));
    EXPECT_THAT(feedback.messages,
                ElementsAre("The value in field [Date3] for Task UID [30] is not a valid target "
                            "date. Please check your Target Date Field setting."));
    EXPECT_TRUE(feedback.run.RunAborted);
    EXPECT_EQ(host.GetOptions().calculation, standin::project::kAutomatic);
}

TEST_F(GatherTest, AnEventWithoutDriversLetsTheRunGoOn) {
    EXPECT_FALSE(HandedOver(Prepare(kLoner)));
    EXPECT_THAT(feedback.messages, ElementsAre("No Keldrin Found for [50]"));
    EXPECT_FALSE(feedback.run.RunAborted);
}

TEST_F(GatherTest, AnEmptyEventFieldIsMentionedOnlyToThoseWhoNameEventsByIt) {
    // No task has a value in Text2, yet both runs reach the chart step. The empty message list
    // after the first run shows that by_major_event_field alone brings the notice.
    settings.MSIDField = "Text2";
    EventRequest request = Prepare(kReview);
    EXPECT_TRUE(HandedOver(request));
    EXPECT_THAT(feedback.messages, IsEmpty());

    request.by_major_event_field = true;
    EXPECT_TRUE(HandedOver(request));
    EXPECT_THAT(feedback.messages,
                ElementsAre("There are no Major Events identified in the Text2 field"));
}

TEST_F(GatherTest, WarnsWhenTheViewDoesNotTakeTheFilter) {
    standin::Traffic& traffic = host.GetTraffic();
    // Imitates a view that drops the filter: when the run selects the first row with the Keldrin
    // filter on, all tasks are shown again. The run warns but still hands the event over.
    traffic.on_call = [&](std::string_view, std::string_view member, bool) {
        if (member != "SelectBeginning" || host.GetDisplay().filter != "Keldrin") return;
        app.FilterApply(kAllTasksFilter);
    };
    EXPECT_TRUE(HandedOver(Prepare(kReview)));
    EXPECT_THAT(feedback.messages,
                ElementsAre(StartsWith("The Keldrin filter is not being accepted")));
}

// Microsoft Project writes these dates with a two-digit year, which the platform would read in
// another century.
TEST(TwoDigitYears, TheEventsFieldsAreReadInThePlansCentury) {
    ScheduleBuilder plan(MakeDate(2054, 1, 5, 8));
    plan.Task(1, "Design", 5).Task(2, "Build", 5).After(1);
    plan.Milestone(3, "Review").After(2).Field(kEventField, "CDR");
    plan.Field("Date1", MakeDate(2054, 1, 12, 17)).Field("Date2", MakeDate(2054, 1, 19, 17));
    // A hundred years counted from 1950 or from 1930 both take 54 for 1954, so neither window
    // gives the right dates by itself.
    for (const int window : {1950, 1930}) {
        AnalysisRig rig(plan);
        rig.platform.regional.two_digit_years_from = window;
        rig.settings.TargetField = "Date1";
        rig.settings.TargetDateText = "";
        rig.settings.ContractField = "Date2";
        rig.settings.ContractFieldID = rig.app.FieldNameToFieldConstant("Date2");
        const ScheduleSnapshot before = Snapshot(rig.host);

        std::optional<TaggedEvent> handed_over;
        Gather_Path_Info(rig.context, rig.Prepare(3), [&](const TaggedEvent& event) {
            handed_over = event;
            EXPECT_EQ(rig.host.GetTask(3).timing.finish, MakeDate(2054, 1, 12, 17));
        });
        ASSERT_TRUE(handed_over) << window;
        EXPECT_EQ(handed_over->TargetDate, MakeDate(2054, 1, 12));
        EXPECT_EQ(handed_over->ContractDate, MakeDate(2054, 1, 19));
        EXPECT_EQ(rig.TagOf(1), "P1");
        EXPECT_THAT(Differences(before, Snapshot(rig.host)), IsEmpty());
    }
}

// A finished task is out of the release: its constraint and deadline stay in force throughout.
TEST(Release, LeavesFinishedTasksAsTheyAre) {
    constexpr UniqueId kKickoff = 1;
    const Date kKickoffDate = MakeDate(2026, 1, 5, 17);
    ScheduleBuilder plan;
    plan.Task(kKickoff, "Kickoff", 1).Finished(MakeDate(2026, 1, 5, 8), kKickoffDate);
    plan.Field(kEventField, "KO").Constrain(Constraint::MustFinishOn, kKickoffDate);
    plan.Deadline(kKickoffDate);
    plan.Task(2, "Design", 5).After(kKickoff);
    plan.Milestone(3, "Review").After(2).Field(kEventField, "CDR");
    AnalysisRig rig(plan);
    const ScheduleSnapshot before = Snapshot(rig.host);

    bool charted = false;
    Gather_Path_Info(rig.context, rig.Prepare(3), [&](const TaggedEvent&) {
        charted = true;
        EXPECT_EQ(rig.host.GetTask(kKickoff).constraint, Constraint::MustFinishOn);
        EXPECT_EQ(rig.host.GetTask(kKickoff).deadline, kKickoffDate);
    });
    EXPECT_TRUE(charted);
    EXPECT_THAT(Differences(before, Snapshot(rig.host)), IsEmpty());
    // Kickoff has the one deadline in this plan. Nothing was released, so there is nothing to
    // restore and the status text must not appear.
    EXPECT_THAT(rig.feedback.statuses, Not(Contains("Restoring Deadlines")));
    EXPECT_THAT(rig.feedback.messages, IsEmpty());
}

}  // namespace
}  // namespace keldrin::test
