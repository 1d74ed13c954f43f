#include <gmock/gmock.h>

#include "analysis/path_steps.h"
#include "tests/support/recording_feedback.h"
#include "tests/support/scripted_windowing.h"

namespace keldrin::test {
namespace {

// Its ID is its Unique ID plus 40000.
PathRow Row(std::int32_t unique_id, int finish_day = 1, std::string predecessors = {},
            std::string successors = {}) {
    return {.TaskID = unique_id + 40000,
            .UniqueID = unique_id,
            .FinishText = {MakeDate(2026, 3, finish_day)},
            .PredecessorUIDs = std::move(predecessors),
            .SuccessorUIDs = std::move(successors)};
}

std::string Describe(const std::optional<Connection>& connection) {
    if (!connection) return "none";
    return std::to_string(connection->task_id) + connection->link_type + " on " +
           std::to_string(connection->path);
}

// Task 9 is on both earlier paths.
Paths Connect(std::vector<PathRow> path2, std::vector<PathRow> path3) {
    Paths paths{.NumPaths = 3};
    paths[1].rows = {Row(9), Row(1), Row(2), Row(3)};
    paths[2].rows = std::move(path2);
    paths[3].rows = std::move(path3);
    ScriptedWindowing windowing;
    RecordingFeedback feedback(windowing);
    Shuffle_Connection_Tasks(feedback, paths);
    EXPECT_THAT(feedback.errors, testing::IsEmpty());
    return paths;
}

TEST(Connections, BranchAndMergeOfALaterPath) {
    const struct {
        const char* what;
        std::vector<PathRow> rows;
        const char* branch;
        const char* merge;
    } cases[] = {
        {"no link to an earlier path", {Row(7, 1, "88,x1", "")}, "none", "none"},
        {"link types", {Row(7, 1, "1SS+2d", "3FS+1d")}, "40001SS on 1", "40003FS on 1"},
        {"last entry branches, first merges",
         {Row(7, 1, "5,1", "5,1")},
         "40001 on 1",
         "40005 on 2"},
        {"a task on two paths", {Row(7, 1, "9", "9")}, "40009 on 2", "40009 on 1"},
        {"the innermost row of the same day decides",
         {Row(10, 1, "1"), Row(11, 1, "2"), Row(12, 1), Row(13, 2, "3", "1"), Row(14, 3, "", "2"),
          Row(15, 3, "", "3")},
         "40002 on 1",
         "40002 on 1"},
    };
    for (const auto& c : cases) {
        const Paths paths = Connect({Row(9), Row(5)}, c.rows);
        EXPECT_EQ(Describe(paths[3].branch), c.branch) << c.what;
        EXPECT_EQ(Describe(paths[3].merge), c.merge) << c.what;
    }
}

TEST(Connections, AnEmptySecondPathLeavesOnePathWithoutConnections) {
    Paths paths{.NumPaths = 5};
    paths[1].rows = {Row(1), Row(3)};
    paths[3].rows = {Row(7, 1, "1", "3")};
    paths[4].rows = {Row(8, 1, "1", "3")};
    for (int number = 2; number <= kMaxPaths; ++number) {
        paths[number].branch = paths[number].merge = Connection{.task_id = 40003, .path = 1};
    }
    ScriptedWindowing windowing;
    RecordingFeedback feedback(windowing);
    Shuffle_Connection_Tasks(feedback, paths);

    EXPECT_EQ(paths.NumPaths, 1);
    for (int number = 2; number <= kMaxPaths; ++number) {
        EXPECT_EQ(Describe(paths[number].branch), "none") << number;
        EXPECT_EQ(Describe(paths[number].merge), "none") << number;
    }
}

}  // namespace
}  // namespace keldrin::test
