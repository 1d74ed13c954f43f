// A run from the main window: what it refuses, which events it takes, and what it leaves behind.
#include "settings/registry_values.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/fault_sweep.h"
#include "tests/support/schedule_snapshot.h"

namespace keldrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Ends a list run, even one that skipped some events. A single event and a list that stops early
// show no such text, so their tests expect message lists without it.
constexpr const char* kComplete =
    "Process complete! Please check your save location to see the charts produced.";

// Gives each test a project whose view, table and summary display were set on purpose, so that a
// run which resets them to something else is noticed. Tests start a run and then call
// ExpectProjectAsBefore, while chart_endings tells whether charts were closed or left open.
class Runs : public ShellFixture {
protected:
    Runs() {
        app.ViewApply("Task Sheet");
        app.TableApply("Tracking");
        app.SummaryTasksShow(false);
        // Records just the calls that decide a chart's fate, in order: "Close" for each chart of a
        // list, "Activate" and "KeepScheduleOpen" for a single event.
        milestones->traffic->on_call = [this](std::string_view, std::string_view member, bool) {
            if (member == "Close" || member == "Activate" || member == "KeepScheduleOpen") {
                chart_endings.emplace_back(member);
            }
        };
    }

    // Compares the tasks with the snapshot and the display and options with fixed values. The
    // filter is left out because a run may change it: one test ends with "All Tasks", another with
    // "None". A test that switches to manual calculation cannot use this check, since it expects
    // automatic.
    void ExpectProjectAsBefore() const {
        EXPECT_THAT(Differences(before, Snapshot(host)), IsEmpty());
        EXPECT_EQ(host.GetDisplay().view, "Task Sheet");
        EXPECT_EQ(host.GetDisplay().table, "Tracking");
        EXPECT_THAT(host.GetDisplay().sort_keys, ElementsAre("ID"));
        EXPECT_FALSE(host.GetDisplay().summaries_shown);
        EXPECT_EQ(host.GetOptions().calculation, standin::project::kAutomatic);
        EXPECT_TRUE(host.GetOptions().display_alerts);
        EXPECT_TRUE(host.GetOptions().screen_updating);
        EXPECT_EQ(platform.windowing.MousePointer(), Cursor::Default);
        // Every chart object handed out during the run must have been released, even if the chart
        // itself stays open.
        EXPECT_EQ(milestones->traffic->live_objects, 0);
    }

    const ProjectApp app{host.Application()};
    // Taken during member initialization, so before the constructor body applies the view and
    // table. Those are therefore checked by name and not through the snapshot.
    const ScheduleSnapshot before = Snapshot(host);
    std::vector<std::string> chart_endings;
};

TEST_F(Runs, OneEventLeavesItsChartOpenAndTheProjectAsItWas) {
    // Typed in lower case, yet the chart carries the name as "PDR", so the search ignores case and
    // the file name does not simply repeat the input.
    RunEvent("pdr");
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_THAT(MasterCharts(), ElementsAre("PDR Master.mlf"));
    EXPECT_THAT(chart_endings, ElementsAre("Activate", "KeepScheduleOpen"));
    EXPECT_EQ(host.GetDisplay().filter, "All Tasks");
    ExpectProjectAsBefore();
}

TEST_F(Runs, FilesAreNamedByTheMajorEventFieldWhenItHasAValue) {
    Store("optMEFName", "-1");
    // Event 70 has no valid target date of its own; without this setting it stops the list in
    // AnEventWithoutTargetDateStopsTheList.
    Store("txtTargetDate", "1/9/2026");
    RunEvent("6", "ID");
    RunEvent("70", "Unique ID");
    // Event 6 has a value in the field and is named by it, while 70 has none and keeps its number.
    // The charts are not listed in the order of the runs: PDR was made first.
    EXPECT_THAT(MasterCharts(), ElementsAre("70 Master.mlf", "PDR Master.mlf"));
}

TEST_F(Runs, AListSkipsWhatItCannotAnalyseAndPreparesBeforeTheFirstThatItCan) {
    // The searches for the events, and the task table that the preparation applies.
    std::vector<std::string> steps;
    host.GetTraffic().on_call = [&](std::string_view, std::string_view member, bool) {
        if (member == "Find" || member == "TableApply") steps.emplace_back(member);
    };
    // Of the six entries, 5 is completed, the empty one and "x" are no numbers, 99 does not exist,
    // and only 30 and 50 give charts.
    RunList({"Gates", "UID", "5,,x,30,99,50"});
    // 5 is searched for and found completed; the two that are no number are not searched for.
    ASSERT_GE(steps.size(), 3);
    // The two searches are for 5 and 30. A search for the empty entry or "x" would put a third
    // "Find" before "TableApply", and a preparation made too early would put "TableApply" first.
    EXPECT_THAT(std::vector(steps.begin(), steps.begin() + 3),
                ElementsAre("Find", "Find", "TableApply"));
    EXPECT_THAT(messages, ElementsAre(HasSubstr("[5] is completed"),
                                      "The entered Event ID does not exist in the Unique ID field.",
                                      kComplete));
    EXPECT_THAT(MasterCharts(), ElementsAre("30 Master.mlf", "50 Master.mlf"));
    EXPECT_THAT(chart_endings, ElementsAre("Close", "Close"));
    EXPECT_EQ(LastListSelected(platform.registry, kDefaultProfile), "Gates");
    ExpectProjectAsBefore();
}

TEST_F(Runs, ARunThatAnalysesNothingLeavesTheCalculationModeAsItFoundIt) {
    // This run meets automatic calculation. If its mode were carried over and restored by the next
    // run, the manual mode set in between would be lost and the last check would fail.
    RunEvent("PDR");
    app.SetCalculation(kManualCalculation);
    RunList({"Gates", "UID", "5,x"});
    EXPECT_THAT(messages, ElementsAre(HasSubstr("[5] is completed")));
    EXPECT_EQ(host.GetOptions().calculation, kManualCalculation);
}

TEST_F(Runs, StatusTextsAfterAListRunCarryNoPlaceInTheList) {
    RunList({"Gates", "UID", "30,50"});
    std::vector<std::string> texts;
    platform.windowing.When("frmCheckSchedule", [](const User& user) { user.Click("bntRun"); });
    Work([&](const User& user) {
        // Set after the list run, so only texts of the schedule check are collected. A leftover
        // place in the list, such as "1 of 2 (UID 30): ", would stand in front and break the
        // StartsWith below.
        platform.windowing.on_do_events = [&] { texts.push_back(user.Text("StatusBar")); };
        user.Click("mnuCkSchedule");
    });
    EXPECT_THAT(texts.at(0), StartsWith("Checking Task 2 of 10"));
}

// The number of tasks found decides how the run ends, not the way it was asked for: with one task
// the chart stays open and no completion message appears.
TEST_F(Runs, AFilterThatShowsOneTaskRunsAsASingleEvent) {
    app.DefineFilter("Last", {{"Text1", "equals", "CDR"}});
    RunList({"Gates", "FILTER", "Last"});
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_THAT(MasterCharts(), ElementsAre("50 Master.mlf"));
    EXPECT_THAT(chart_endings, ElementsAre("Activate", "KeepScheduleOpen"));
}

// A missing target date is harsher than a completed or unknown event, which is merely skipped: 30
// has its chart already, 70 stops the run, and 50 is never reached.
TEST_F(Runs, AnEventWithoutTargetDateStopsTheList) {
    RunList({"Gates", "UID", "30,70,50"});
    EXPECT_THAT(messages, ElementsAre(HasSubstr("for Task UID [70] is not a valid target date")));
    EXPECT_THAT(MasterCharts(), ElementsAre("30 Master.mlf"));
    ExpectProjectAsBefore();
}

// The box keeps its text when the entry is malformed or fits more than one task, and is cleared
// when no usable task answers to it. "2.5" counts as a number, so it is reported as not existing
// and not as invalid.
TEST_F(Runs, AnEventThatNamesNoFitTaskIsRefused) {
    struct Case {
        const char* type;
        const char* event;
        const char* message;
        bool box_cleared;
    };
    for (const Case& c : {
             Case{"ID", "x", "Please enter a valid ID", false},
             Case{"Unique ID", "x", "[x] is invalid. Please enter a valid Unique ID", false},
             Case{"Settings Default", "twice", "Please enter a unique Event", false},
             Case{"Settings Default", "nope", "does not exist in the Text1 field.", true},
             Case{"ID", "1", "does not exist in the ID field.", true},
             Case{"Unique ID", "2.5", "does not exist in the Unique ID field.", true},
             Case{"Settings Default", "ATP", "[ATP] is completed, a summary task, or", true},
             Case{"Settings Default", "PHASE", "[PHASE] is completed, a summary task, or", true},
             Case{"Settings Default", "LONE", "[LONE] is completed, a summary task, or", true},
         }) {
        SCOPED_TRACE(c.event);
        messages.clear();
        Work([&](const User& user) {
            user.Choose("cbEventType", c.type);
            user.Type("fldMilestoneID", c.event);
            user.Click("btnRun");
            EXPECT_EQ(user.Text("fldMilestoneID").empty(), c.box_cleared);
            EXPECT_EQ(user.Text("StatusBar"), "");
        });
        EXPECT_THAT(messages, ElementsAre(HasSubstr(c.message)));
        ExpectProjectAsBefore();
    }
}

TEST_F(Runs, AListWithoutEventsIsRefused) {
    app.DefineFilter("None", {{"Text1", "equals", "nope"}});
    // The cases share one project and one message list that is not cleared, so only the last
    // message is compared. For "5,60" that is the one about 60. The case with filter "None" has to
    // stay last, because the check after the loop expects that filter to be still applied.
    for (const auto& [list, message] : std::vector<std::pair<ListInfo, std::string>>{
             {{"A", "FILTER", "Gone"}, "Your current list seems to be based on a Project filter"},
             {{"A", "UID", ""}, "No task UIDs found in the UID listing for list 'A'."},
             {{"A", "", ""}, "The tool encountered an unexpected error while processing"},
             {{"A", "UID", "5,60"}, "The entered Event ID [60] is completed"},
             {{"A", "FILTER", "None"}, "No tasks found with the criteria from filter 'None'"},
         }) {
        RunList(list);
        EXPECT_THAT(messages.back(), StartsWith(message));
        ExpectProjectAsBefore();
    }
    EXPECT_EQ(host.GetDisplay().filter, "None");
}

// The settings are all wrong at the start and get corrected one at a time, so each message also
// fixes the order of the checks. Moving a check in the run changes which refusal comes first here.
TEST_F(Runs, WrongSettingsAreRefusedOneByOneWithTheProjectUntouched) {
    Store("fldTemplateLocation", "C:\\Templates");
    Store("fldSaveLoc", "C:\\Later");
    Store("cbTargetField", "User Defined Date");
    Store("cbContractField", "User Defined Date");
    Store("cbDefaultPaths", "9");
    platform.files.AddFile("C:\\Templates\\Plan.MTP");
    StoreReadyProfile("No progress");
    Store("cbProgressType", "Failure", "No progress");

    Work([&](const User& user) {
        const auto expect_refusal = [&](std::string_view message) {
            // The host's call count must stay the same across the click: a refusal is decided
            // before the project is asked for anything.
            const std::int64_t calls = host.GetTraffic().calls;
            messages.clear();
            user.Click("btnRun");
            EXPECT_THAT(messages, ElementsAre(HasSubstr(std::string(message))));
            EXPECT_EQ(host.GetTraffic().calls, calls);
        };
        expect_refusal("Template location entered is not valid");
        // The folder holds Plan.MTP already, but it is accepted as the template location only once
        // this file is there too.
        platform.files.AddFile("C:\\Templates\\KeldrinDesc.MTP");
        expect_refusal("Template selected is not available");
        user.Choose("cbTemplate", "Plan");
        expect_refusal("The save location entered is not valid");
        // A refused run still remembers the choices it was given.
        EXPECT_EQ(
            GetRegString(platform.registry, ProfileSection(kDefaultProfile), "cbTemplate", ""),
            "Plan");
        platform.files.AddFolder("C:\\Later");
        expect_refusal("The target date entered is not valid");
        user.Type("txtUDTargetDate", "2026-03-04");
        // The target date shows as a short date before the contract date is tested.
        platform.windowing.When("frmMessage", [&](const User& message) {
            // This handler records the text itself, because expect_refusal reads it from messages.
            // It stays registered for the refusals that follow.
            messages.push_back(message.Text("lblInfo"));
            EXPECT_EQ(user.Text("txtUDTargetDate"), "3/4/2026");
        });
        expect_refusal("The contract date entered is not valid");
        user.Type("txtUDContractDate", "4/5/26");
        expect_refusal("Please enter a value");
        user.Type("fldMilestoneID", "PDR");
        expect_refusal("Please select the number of paths");
        user.Choose("cbProfile", "No progress");
        expect_refusal("Please check field settings");
    });
}

// Looks at the window from inside the run, each time it lets events through: the controls must be
// disabled, and an attempt to close the window must not end the run.
TEST_F(Runs, NothingInterruptsARunWhileItYields) {
    int yields = 0;
    Work([&](const User& user) {
        platform.windowing.on_do_events = [&] {
            ++yields;
            for (const char* name : {"btnRun", "cbProfile", "mnuSettings", "mnuExit", "mnuAbout"}) {
                EXPECT_FALSE(user.CanUse(name)) << name;
            }
            user.CloseWindow();
        };
        user.Type("fldMilestoneID", "PDR");
        user.Click("btnRun");
        EXPECT_TRUE(user.CanUse("btnRun"));
    });
    // Without a single yield the checks in the callback would never have run, and the test would
    // pass without proving anything.
    EXPECT_GT(yields, 0);
}

// Repeats the same run with a different host call failing each time. The main window is opened
// once, outside the loop, so every round also shows that it survived the failure before.
TEST_F(Runs, WhicheverHostCallFailsTheScheduleIsAsBeforeAndTheWindowUsable) {
    Work([&](const User& user) {
        for (FaultSweep sweep; sweep.Next();) {
            // A failed round may leave traces, so each one starts from a newly opened schedule and
            // default options.
            host.Open(TwoReviews().Build());
            host.GetOptions() = {};
            user.Type("fldMilestoneID", "PDR");
            errors.clear();
            sweep.Run(host, host.GetTraffic(), [&] { user.Click("btnRun"); });

            EXPECT_TRUE(user.CanUse("btnRun"));
            // When setting the calculation mode is itself what fails, the run may be unable to put
            // it back, so the mode is not checked in that round.
            if (sweep.Refused() != "Application.Calculation") {
                EXPECT_EQ(host.GetOptions().calculation, standin::project::kAutomatic)
                    << sweep.Refused();
            }
        }
    });
}

}  // namespace
}  // namespace keldrin::test
