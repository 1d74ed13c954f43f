// From the tagged tasks to the finished paths.
#include <gmock/gmock.h>

#include <random>

#include "tests/support/analysis_rig.h"
#include "tests/support/chain_schedule.h"

namespace keldrin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

const Date kMonday = MakeDate(2026, 1, 5, 8);
constexpr UniqueId kEvent = 99;

std::vector<UniqueId> TasksOf(const Path& path) {
    std::vector<UniqueId> tasks;
    for (const PathRow& row : path.rows) tasks.push_back(row.UniqueID);
    return tasks;
}

// Builds a path by hand from the host's tasks, with its rows in the given order. IDs and link
// texts are filled in; slack, merge and branch stay unset, and a test that needs them adds them.
Path PathOf(const AnalysisRig& rig, const std::vector<UniqueId>& tasks) {
    Path path;
    for (const UniqueId unique_id : tasks) {
        const Task task = rig.app.ActiveProject().Tasks().ByUniqueID(unique_id);
        path.rows.push_back({.TaskID = task.ID(),
                             .UniqueID = unique_id,
                             .PredecessorUIDs = task.UniqueIDPredecessors(),
                             .SuccessorUIDs = task.UniqueIDSuccessors()});
    }
    return path;
}

// Path 2 leaves path 1 after task 1 and joins it at task 3; path 3 joins path 2 at task 12.
ScheduleBuilder ThreePaths() {
    // Build runs from 12 to 23 January. Order starts five working days after Design starts, also
    // on 12 January, and Fit ends on 21 January, so path 2 has two days more slack than path 1.
    // Test and the event finish on 30 January.
    ScheduleBuilder plan;
    plan.Task(1, "Design", 5);
    plan.Task(2, "Build", 10).After(1);
    plan.Task(3, "Test", 5).After({2, 12});
    plan.Task(11, "Order", 4).After(1, LinkType::SS, Days(5));
    plan.Task(12, "Fit", 4).After({11, 21});
    plan.Task(21, "Permit", 3);
    plan.Milestone(kEvent, "Review").After(3).Field(kEventField, "CDR");
    return plan;
}

TEST(PathSteps, ConnectsThePathsAndTagsTasksWithEveryPathThatRunsThroughThem) {
    AnalysisRig rig(ThreePaths());
    rig.settings.TargetDateText = "2/2/2026";
    const Paths paths = rig.FindPaths(rig.Prepare(kEvent, 7)).value();

    // Seven paths were requested, but NumPaths comes back as the number found.
    EXPECT_EQ(paths.NumPaths, 3);
    EXPECT_THAT(TasksOf(paths[2]), ElementsAre(11, 12));
    // The target, Monday 2 February, is one working day after the event's 30 January and adds a
    // day to each path: 0 + 1 and 2 + 1.
    EXPECT_EQ(paths[1].slack, "1 day");
    EXPECT_EQ(paths[2].slack, "3 days");
    EXPECT_EQ(paths[2].branch.value().link_type, "SS");
    // Merges name a task by its ID, not its unique ID: task 12 was added fifth.
    EXPECT_EQ(paths[3].merge.value().task_id, 5);
    // A path's tag also goes on all tasks from its merge onwards, so task 3 and the event carry
    // all three. Task 1, where path 2 merely branches off, keeps P1 alone.
    const std::pair<UniqueId, const char*> tags[] = {
        {1, "P1"}, {3, "P1,P2,P3"}, {kEvent, "P1,P2,P3"}, {11, "P2"}, {12, "P2,P3"}, {21, "P3"}};
    for (const auto& [task, tag] : tags) EXPECT_EQ(rig.TagOf(task), tag) << task;
    EXPECT_THAT(rig.feedback.errors, IsEmpty());
}

TEST(PathSteps, ALateEventStandsWhereItIsPinned) {
    AnalysisRig rig(ThreePaths());
    rig.settings.TargetDateText = "1/29/2026";
    const Paths paths = rig.FindPaths(rig.Prepare(kEvent)).value();
    // The event is pinned to 29 January while task 3 runs until the 30th, so its row stands above
    // its own predecessor. The ordering step leaves the event's row where it is.
    EXPECT_THAT(TasksOf(paths[1]), ElementsAre(1, 2, kEvent, 3));
    EXPECT_EQ(paths[1].slack, "-1 day");
}

TEST(PathSteps, FewerThanOnePathGivesOneEmptyPath) {
    AnalysisRig rig(ThreePaths());
    const Paths paths = rig.FindPaths(rig.Prepare(kEvent, -3)).value();
    EXPECT_EQ(paths.NumPaths, 1);
    EXPECT_THAT(paths[1].rows, IsEmpty());
    EXPECT_THAT(rig.feedback.errors, IsEmpty());
}

TEST(PathSteps, IDsMayExceed32767) {
    // The bystanders push the IDs past 32767, the largest value of a signed 16-bit integer.
    AnalysisRig rig(ChainSchedule{.chain_lengths = {2, 2}, .bystanders = 33000}.Plan());
    const Paths paths = rig.FindPaths(rig.Prepare(kChainEvent)).value();
    EXPECT_EQ(paths[2].merge.value().task_id, 33005);
    EXPECT_EQ(rig.TagOf(kChainEvent), "P1,P2");
    EXPECT_THAT(rig.feedback.errors, IsEmpty());
}

TEST(Loading, FillsTheRowsAsTheSettingsAsk) {
    ScheduleBuilder plan;
    plan.Task(1, "Design", 2.5).Field("Text11", "Left").Field("Text12", "Right");
    plan.Field("Text13", "WP1").Field("Number2", 0.0).Field("Number5", 37.5);
    plan.Task(2, "Build", 1).After(1, LinkType::FF, Days(2));
    plan.Field("Number2", 4).Field("Number5", 101);
    plan.Milestone(kEvent, "Review").After(2);
    AnalysisRig rig(plan);
    rig.settings.CustCol1Field = "Text11";
    rig.settings.CustCol2Field = "Text12";
    rig.settings.DescPrependField = "Text13";
    rig.settings.DescPrependFieldID = rig.app.FieldNameToFieldConstant("Text13");
    rig.settings.AppendField = "Number2";
    rig.settings.AppendFieldID = rig.app.FieldNameToFieldConstant("Number2");
    rig.settings.ProgressType = "Number5";
    rig.settings.TargetDateText = "1/16/2026";

    // Design ends at noon on 7 January. The FF link with its two days puts Build's finish, and so
    // the event, at noon on the 9th. From there to the end of 16 January are 5.5 working days, the
    // slack of the row, and Design's late finish is two days before the target, on the 14th.
    const std::vector<PathRow> rows = rig.FindPaths(rig.Prepare(kEvent)).value()[1].rows;
    const PathRow& row = rows.at(0);
    EXPECT_THAT(
        (std::vector{row.TaskName, row.StartText.text, row.FinishText.text, row.LateFinishText.text,
                     row.DurationText, row.SlackText, row.SuccessorUIDs, row.CustCol1Text,
                     row.CustCol2Text, row.PrependText, row.AppendText}),
        ElementsAre("Design", "1/5/2026", "1/7/2026", "1/14/2026", "2.5 days", "5.5 days",
                    "2FF+2 days", "Left", "Right", "WP1", ""));
    EXPECT_EQ(row.FinishText.day, MakeDate(2026, 1, 7));
    EXPECT_EQ(row.Progress, 37.5);
    // A 0 in the append field gives no text, as in Design's row, while 4 is shown. A progress of
    // 101 is out of range and counts as 0.
    EXPECT_EQ(rows.at(1).AppendText, "4");
    EXPECT_EQ(rows.at(1).Progress, 0);
}

TEST(Loading, TakesExactTagsUpToNumPathsAndStopsWhenPath1LacksTheEvent) {
    ScheduleBuilder plan;
    // The tasks become 1 to 5. Only a tag equal to P1 or P2 counts, so "p1" and "P1,P2" are passed
    // over, and P3 is left out because NumPaths is 2.
    for (UniqueId task = 0; const char* tag : {"P1", "p1", "P1,P2", "P2", "P3"}) {
        plan.Task(++task, "Task", 1).Field(kTagField, tag);
    }
    const AnalysisRig rig(plan);
    TaggedEvent event{.unique_id = 1, .DurationUnits = 7, .NumPaths = 2};

    LoadedPaths loaded = Populate_PArrays(rig.context, event).value();
    EXPECT_TRUE(loaded.MSIDInPath1);
    EXPECT_THAT(TasksOf(loaded.paths[1]), ElementsAre(1));
    EXPECT_THAT(TasksOf(loaded.paths[2]), ElementsAre(4));
    EXPECT_THAT(loaded.paths[3].rows, IsEmpty());
    EXPECT_EQ(rig.feedback.statuses.back(), "Gathering Chart Information 5 of 5");

    // Task 4 is on path 2. Once path 1 turns out not to hold the event, path 2 is not filled any
    // more.
    event.unique_id = 4;
    loaded = Populate_PArrays(rig.context, event).value();
    EXPECT_FALSE(loaded.MSIDInPath1);
    EXPECT_THAT(loaded.paths[2].rows, IsEmpty());
}

// 1 > 2 > 3 > event > 7, 4 and 5 > 6, 1 > 8; 9 stands alone.
ScheduleBuilder Links() {
    ScheduleBuilder plan;
    plan.Milestone(1, "").Milestone(2, "").After(1).Milestone(3, "").After(2);
    plan.Milestone(4, "").Milestone(5, "").Milestone(6, "").After({4, 5});
    plan.Milestone(kEvent, "").After(3).Milestone(7, "").After(kEvent);
    plan.Milestone(8, "").After(1).Milestone(9, "");
    return plan;
}

TEST(Ordering, PutsPredecessorsAboveSuccessorsAndLeavesTheEventInPlace) {
    const AnalysisRig rig(Links());
    // In {3, 1, 2} the 3 changes places with its predecessor 2, giving {2, 1, 3}, and then 2 with
    // 1, giving {1, 2, 3}. With two predecessors below, the last one listed is taken, so {6, 4, 5}
    // becomes {5, 4, 6}. The event takes no part: 7 stays above it.
    const std::pair<std::vector<UniqueId>, std::vector<UniqueId>> cases[] = {
        {{3, 1, 2}, {1, 2, 3}},           {{3, 2, 1}, {1, 2, 3}},           {{6, 4, 5}, {5, 4, 6}},
        {{2, kEvent, 1}, {1, kEvent, 2}}, {{7, kEvent, 3}, {7, kEvent, 3}},
    };
    for (const auto& [before, after] : cases) {
        // The second path is a copy that lies beyond NumPaths, so it must stay as given.
        Paths paths{.all = {PathOf(rig, before), PathOf(rig, before)}, .NumPaths = 1};
        Shuffle_Activities_For_Relations(rig.context, {.unique_id = kEvent}, paths);
        EXPECT_EQ(TasksOf(paths[1]), after);
        EXPECT_EQ(TasksOf(paths[2]), before);
    }
}

// The rule itself, one exchange at a time.
std::vector<UniqueId> OrderByExchanges(const AnalysisRig& rig, std::vector<UniqueId> rows) {
    // The row that arrives by an exchange is examined in its turn before the loop moves on, which
    // ends because the links form no cycle. A later link overwrites candidate, so the last
    // predecessor found below wins.
    for (auto row = rows.begin(); row != rows.end();) {
        auto candidate = rows.end();
        for (const auto& link : rig.host.GetTask(*row).predecessors) {
            const auto below = std::find(row + 1, rows.end(), link.predecessor);
            if (below != rows.end()) candidate = below;
        }
        if (candidate == rows.end()) {
            ++row;
        } else {
            std::iter_swap(row, candidate);
        }
    }
    return rows;
}

TEST(Ordering, AgreesWithPlainExchangesOnGeneratedPaths) {
    for (unsigned seed = 0; seed < 100 && !HasFailure(); ++seed) {
        std::mt19937 random(seed);
        ScheduleBuilder plan;
        std::vector<UniqueId> rows;
        for (UniqueId task = 1; task <= 20; ++task) {
            plan.Milestone(task, "");
            // Links come from at most the four tasks before, so no cycle can arise.
            for (UniqueId earlier = std::max(1, task - 4); earlier < task; ++earlier) {
                if (random() % 2 == 0) plan.After(earlier);
            }
            rows.insert(rows.begin(), task);
        }
        // The rows start out fully reversed, and the shuffle leaves the first seed % 20 of them
        // so: seed 0 mixes all twenty, seed 15 only the last five.
        std::shuffle(rows.begin() + seed % 20, rows.end(), random);

        const AnalysisRig rig(plan);
        Paths paths{.all = {PathOf(rig, rows)}, .NumPaths = 1};
        Shuffle_Activities_For_Relations(rig.context, {.unique_id = kEvent}, paths);
        EXPECT_EQ(TasksOf(paths[1]), OrderByExchanges(rig, rows)) << seed;
    }
}

TEST(Ordering, AnErrorLeavesEveryPathAsItWas) {
    const AnalysisRig rig(Links());
    // Path 1 alone would be turned into {1, 2}. Path 2 names a task ID that the project does not
    // have, and that error must also undo or hold back the change to path 1.
    Paths paths{.all = {PathOf(rig, {2, 1}), Path{{{.TaskID = 500}}}}, .NumPaths = 2};
    Shuffle_Activities_For_Relations(rig.context, {.unique_id = kEvent}, paths);
    EXPECT_THAT(TasksOf(paths[1]), ElementsAre(2, 1));
    EXPECT_THAT(rig.feedback.errors, ElementsAre(StartsWith("Shuffle_Activities_For_Relations")));
}

TEST(Chains, EachPathIsOneChainOfSuccessors) {
    using Groups = std::vector<std::vector<UniqueId>>;
    AnalysisRig rig(Links());
    rig.Prepare(kEvent);
    // In the first case 1 goes on to its successor 2, while 9, linked to neither, starts a path of
    // its own. The number of paths stays at two, so the group with 4 drops out. In the second case
    // 1 has both 2 and 8 in its group and goes on to 8, which leaves 2 and 3 as the next path.
    const struct {
        const char* what;
        Groups groups;
        Groups paths;
    } cases[] = {
        {"a second chain displaces the next group", {{1, 9, 2}, {4}}, {{1, 2}, {9}}},
        {"the higher successor continues", {{1, 8, 2, 3}, {}, {}}, {{1, 8}, {2, 3}}},
        {"links into other groups are not followed", {{1, 3}, {2}, {}}, {{1}, {3}, {2}}},
        {"a leading event is attached", {{kEvent, 2, 3}}, {{kEvent, 2, 3}}},
        {"a leading event heads no chain", {{kEvent, 7}}, {{7}}},
        {"no chain comes from a later group", {{kEvent}, {1, 9}}, {{}, {9}}},
    };
    for (const auto& c : cases) {
        Paths groups;
        for (const auto& tasks : c.groups) groups[++groups.NumPaths] = PathOf(rig, tasks);
        const Paths paths =
            determine_indiv_paths(rig.context, {.unique_id = kEvent}, groups).value();
        Groups found;
        // Reading up to NumPaths compares the number of paths as well as their tasks.
        for (int path = 1; path <= paths.NumPaths; ++path) found.push_back(TasksOf(paths[path]));
        EXPECT_EQ(found, c.paths) << c.what;
    }
}

// Path 2 merges into path 1 at task 3. Path 3 names a merge task that path 2 does not hold, and
// runs on along path 2's own merge all the same. Path 4 lies beyond NumPaths; task 9 is on no path.
TEST(Retagging, TagsEveryArrayAndFollowsEachMergeToTheEnd) {
    ScheduleBuilder plan;
    for (UniqueId task = 1; task <= 9; ++task) plan.Milestone(task, "").Field(kTagField, "P5");
    AnalysisRig rig(plan);
    const auto id_of = [&](UniqueId task) {
        return rig.app.ActiveProject().Tasks().ByUniqueID(task).ID();
    };
    Paths paths{
        .all = {PathOf(rig, {1, 2, 3, 4}), PathOf(rig, {5, 6}), PathOf(rig, {7}), PathOf(rig, {8})},
        .NumPaths = 3};
    paths[2].merge = Connection{.task_id = id_of(3), .path = 1};
    paths[3].merge = Connection{.task_id = id_of(9), .path = 2};
    ReTagPaths(rig.context, paths);

    // Path 2 merges at task 3, so P2 goes on 3 and 4 but not on 1 and 2. P3 reaches 3 and 4
    // through path 2's merge, without touching 5 and 6. Task 8 gets P4 although NumPaths is 3, and
    // task 9 loses its old P5.
    const char* const expected[] = {"P1", "P1", "P1,P2,P3", "P1,P2,P3", "P2", "P2", "P3", "P4", ""};
    for (UniqueId task = 1; task <= 9; ++task) {
        EXPECT_EQ(rig.TagOf(task), expected[task - 1]) << task;
    }
    EXPECT_THAT(rig.feedback.errors, IsEmpty());
}

// Path 1 of a group of `length` rows, whose first row has these predecessors.
Path RebuildAfter(AnalysisRig& rig, std::string predecessors, int length = 1) {
    // Each row names the next one as its successor, so the group forms a single chain, and the
    // last successor lies outside it. The length must be at least 1, since the first row receives
    // the predecessors.
    rig.Prepare(1);
    Paths groups{.NumPaths = 1};
    for (int row = 1000; row < 1000 + length; ++row) {
        groups[1].rows.push_back(
            {.UniqueID = row, .SlackText = "-3 days", .SuccessorUIDs = std::to_string(row + 1)});
    }
    groups[1].rows.front().PredecessorUIDs = std::move(predecessors);
    return determine_indiv_paths(rig.context, {.DurationUnits = 7}, groups).value()[1];
}

TEST(InProgress, TheFirstStartedUnfinishedUntaggedPredecessorLeadsThePath) {
    ScheduleBuilder plan;
    plan.Task(1, "Where the active cell starts", 5).Started(kMonday, 10);
    plan.Task(2, "Finished", 1).Finished(kMonday, MakeDate(2026, 1, 5, 17));
    plan.Task(3, "Tagged", 5).Started(kMonday, 10).Field(kTagField, "P2");
    plan.Task(4, "Not started", 5);
    plan.Task(5, "Under way", 5).Started(kMonday, 40).Field("Text11", "Left");
    AnalysisRig rig(plan);
    rig.settings.CustCol1Field = "Text11";

    // 777 is not in the plan, "elsewhere" is no number, 2 is finished, 3 has a tag and 4 has not
    // started. That leaves 5, which is taken before 1 because it is listed first. The new row
    // comes on top of the 1500 and shows the path's slack text.
    const Path path = RebuildAfter(rig, "777,elsewhere,2,3,4,5SS+2d,1", 1500);
    ASSERT_EQ(path.rows.size(), 1501U);
    const PathRow& row = path.rows.front();
    EXPECT_EQ(row.TaskName, "Under way");
    EXPECT_EQ(row.SlackText, "-3 days");
    EXPECT_EQ(row.CustCol1Text, "Left");
    EXPECT_EQ(row.Progress, 40);

    EXPECT_THAT(TasksOf(RebuildAfter(rig, "2,3,4")), ElementsAre(1000));
}

TEST(InProgress, TheFirmMarksTheName) {
    // The (T) name counts anywhere in the text and in either letter case, and it wins over a (Q)
    // name beside it, as in the second pair. The last pair shows that a (Q) name with something
    // added can go unmarked.
    const std::pair<const char*, const char*> cases[] = {
        {"with torvak ltd", "Work (T)"}, {"QEM Torvak", "Work (T)"},
        {"pluva", "Work (Q)"},           {"Gexo", "Work (Q)"},
        {"qem-7", "Work (Q)"},           {"PLUVA 2", "Work"}};
    for (const auto& [firm, name] : cases) {
        AnalysisRig rig(
            ScheduleBuilder().Task(1, "Work", 5).Started(kMonday, 10).Field("Text30", firm));
        EXPECT_EQ(RebuildAfter(rig, "1").rows.front().TaskName, name) << firm;
    }
}

}  // namespace
}  // namespace keldrin::test
