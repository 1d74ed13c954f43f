/*
 * Checks which tasks Gather_Path_Info tags P1 to P5 as the drivers of an event, and how many host
 * calls finding them costs. Network generates a random plan and derives the expected tags from its
 * own links, while the other tests use hand-made plans or a ChainSchedule with known counts. A
 * test gives its plan to an AnalysisRig, calls Prepare for the event and the number of paths,
 * passes the result on and reads the tags back with TagOf. CostOf runs FindPaths instead and
 * returns the host's traffic, so that two schedules can be compared.
 */
#include <gmock/gmock.h>

#include <map>
#include <random>
#include <set>

#include "tests/support/analysis_rig.h"
#include "tests/support/chain_schedule.h"
#include "tests/support/schedule_snapshot.h"

namespace keldrin::test {
namespace {

using testing::IsEmpty;

// A random network, and its longest paths worked out in whole working days.
class Network {
public:
    static constexpr int kTasks = 40;
    static constexpr int kEvent = 34;  // tasks count from 1; the later ones cannot drive it

    // Tasks are added in ascending order and link back to lower numbers, so the start of a
    // predecessor is final by the time AddLink reads it.
    explicit Network(unsigned seed) : random_(seed) {
        for (int task = 1; task <= kTasks; ++task) AddTask(task);
    }

    const ScheduleBuilder& Plan() const { return plan_; }

    // Walks the links back from the event to find how late each driver could start; the difference
    // from start_ is its float. Distinct floats are ranked from the smallest: among floats 0, 2
    // and 5, a task with 2 gets P2. The event is P1 in the result even when `paths` is 0 or -1.
    std::map<int, std::string> ExpectedTags(int paths) const {
        // How much later each driver could start without moving the event.
        std::map<int, int> late_start{{kEvent, start_.at(kEvent)}};
        // Links lead to higher numbers and are stored by `to`, so in reverse order the late start
        // of link->to is final before a link into it is used.
        for (auto link = links_.rbegin(); link != links_.rend(); ++link) {
            if (!late_start.contains(link->to)) continue;
            const int latest = late_start[link->to] - link->distance;
            // Where several ways lead to the event the tightest counts: late starts of 12 and 9
            // leave 9.
            int& known = late_start.try_emplace(link->from, latest).first->second;
            known = std::min(known, latest);
        }
        // The event's own float of 0 must not take a rank when all its drivers have more.
        late_start.erase(kEvent);
        std::set<int> floats;
        for (const auto& [task, day] : late_start) floats.insert(day - start_.at(task));

        std::map<int, std::string> tags{{kEvent, "P1"}};
        for (const auto& [task, day] : late_start) {
            const auto rank = std::distance(floats.begin(), floats.find(day - start_.at(task))) + 1;
            if (rank <= std::min(paths, 5)) tags[task] = "P" + std::to_string(rank);
        }
        return tags;
    }

private:
    // `to` starts at least `distance` days after `from` starts.
    struct Link {
        int from;
        int to;
        int distance;
    };

    // Both ends are included, so Between(0, 4) == 0 holds once in five draws on average.
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    // Day 0 is Monday, January 5, and five working days fill a week: day 7 is 1 * 7 + 2 = 9 days
    // later, Wednesday, January 14.
    static Date WorkingDay(int day, int hour) {
        return MakeDate(2026, 1, 5, hour) + std::chrono::days(day / 5 * 7 + day % 5);
    }

    void AddTask(int task) {
        days_[task] = Between(0, 6);
        start_[task] = 0;
        plan_.Task(task, "Task", days_[task]);
        std::set<int> predecessors;
        // The event gets at least two draws, but the set merges equal ones, so it may end up with
        // a single predecessor. Task 1 has nothing before it to draw from.
        for (int n = task == 1 ? 0 : Between(task == kEvent ? 2 : 0, 3); n > 0; --n) {
            predecessors.insert(Between(std::max(1, task - 8), task - 1));
        }
        for (const int predecessor : predecessors) AddLink(predecessor, task);

        // Only the constraints of tasks that are no major event stay in force.
        const int day = Between(0, 40);
        if (Between(0, 4) == 0) {
            plan_.Field(kEventField, "Gate");
            plan_.Constrain(static_cast<Constraint>(Between(2, 7)), WorkingDay(day, 10));
        } else if (task != kEvent && Between(0, 7) == 0) {
            plan_.Constrain(Constraint::StartNoEarlierThan, WorkingDay(day, 8));
            // The links are in already, so the constraint can only push the start later: day 6
            // from the links and day 9 from here give 9.
            start_[task] = std::max(start_[task], day);
        }
        // A deadline leaves start_ alone, because the expected tags must not depend on it.
        if (Between(0, 4) == 0) plan_.Deadline(WorkingDay(day, 15));
    }

    // Turns any link type into a distance between two starts. From a 5-day task to a 3-day one, FS
    // with a lag of 2 gives 7, FF without lag gives 5 - 3 = 2 and SF gives -3. Call it while `to`
    // is the task last added to the plan, since After takes only the predecessor, and after
    // days_[to] is set.
    void AddLink(int from, int to) {
        const auto type = Between(0, 1) == 0 ? LinkType::FS : static_cast<LinkType>(Between(0, 3));
        const int lag = Between(0, 2) == 0 ? Between(-2, 4) : 0;
        plan_.After(from, type, Days(lag));
        const bool from_finish = type == LinkType::FS || type == LinkType::FF;
        const bool to_finish = type == LinkType::SF || type == LinkType::FF;
        const int distance = lag + (from_finish ? days_[from] : 0) - (to_finish ? days_[to] : 0);
        links_.push_back({from, to, distance});
        // The start of `to` began at 0, so a negative distance cannot move it before day 0.
        start_[to] = std::max(start_[to], start_[from] + distance);
    }

    std::mt19937 random_;
    ScheduleBuilder plan_;
    std::map<int, int> days_;
    std::map<int, int> start_;
    std::vector<Link> links_;  // ordered by `to`
};

TEST(Tagging, AgreesWithTheLongestPathsOfGeneratedNetworks) {
    for (unsigned seed = 0; seed < 200 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        const Network network(seed);
        const int paths = static_cast<int>(seed % 9) - 1;  // beyond 1 to 5 at both ends
        AnalysisRig rig(network.Plan());
        // Taken before Prepare, so the comparison below also covers what preparing might leave
        // behind in the schedule.
        const ScheduleSnapshot before = Snapshot(rig.host);
        Gather_Path_Info(rig.context, rig.Prepare(Network::kEvent, paths), {});

        std::map<int, std::string> tags;
        for (int task = 1; task <= Network::kTasks; ++task) {
            // Untagged tasks stay out of the map, as they do in ExpectedTags; a tag on one of the
            // tasks after the event would show up as a difference.
            if (!rig.TagOf(task).empty()) tags[task] = rig.TagOf(task);
        }
        EXPECT_EQ(tags, network.ExpectedTags(paths));
        EXPECT_THAT(Differences(before, Snapshot(rig.host)), IsEmpty());
        EXPECT_THAT(rig.feedback.errors, IsEmpty());
    }
}

// Task 2 has one minute more slack than task 1 and still belongs to P1, while the full hour of
// task 3 opens P2.
TEST(Tagging, SlacksThatReadTheSameAreOneGroup) {
    ScheduleBuilder plan;
    plan.Task(1, "Eight hours", Hours(8));
    plan.Task(2, "A minute less", Hours(8 - 1.0 / 60));
    plan.Task(3, "An hour less", Hours(7));
    plan.Milestone(4, "Event").After({1, 2, 3});
    AnalysisRig rig(plan);
    Gather_Path_Info(rig.context, rig.Prepare(4), {});
    EXPECT_EQ(rig.TagOf(2), "P1");
    EXPECT_EQ(rig.TagOf(3), "P2");
}

// The event finishes on its own duration: its drivers, which only finish with it, have less
// negative slack, so the event is the first row and a group by itself.
TEST(Tagging, AnEventThatLeadsWithASlackOfItsOwnLetsTheNextRowStartPathOne) {
    const struct {
        const char* what;
        int chain;  // tasks in the chain that finishes with the event
        int paths;
        std::map<std::string, int> counts;  // of the chain, by tag
        std::string other;                  // the tag of the task beside the chain
    } cases[] = {
        {"the next row is path 1", 3, 5, {{"P1", 3}}, "P2"},
        {"no more paths than asked", 3, 1, {{"P1", 3}}, ""},
        {"path 1 keeps the event's place", 1500, 5, {{"P1", 1499}, {"", 1}}, "P2"},
    };
    for (const auto& c : cases) {
        // Both numbers lie above the longest chain, whose tasks use 1 to 1500.
        constexpr UniqueId kOther = 9000;
        constexpr UniqueId kEvent = 9001;
        ScheduleBuilder plan;
        for (int task = 1; task <= c.chain; ++task) {
            plan.Task(task, "Chain", 1);
            if (task > 1) plan.After(task - 1);
        }
        plan.Task(kOther, "Beside", 1);
        // Ten days longer than the chain, so the event's own duration decides its finish and the
        // FF links do not push it: 13 days against 3 in the first case.
        plan.Task(kEvent, "Event", c.chain + 10)
            .After(c.chain, LinkType::FF)
            .After(kOther, LinkType::FF);
        AnalysisRig rig(plan);
        Gather_Path_Info(rig.context, rig.Prepare(kEvent, c.paths), {});

        std::map<std::string, int> counts;
        // Untagged tasks are counted under the empty tag. In the case of 1500 tasks one ends up
        // there, because the event takes one of the 1500 places of path 1.
        for (int task = 1; task <= c.chain; ++task) ++counts[rig.TagOf(task)];
        EXPECT_EQ(counts, c.counts) << c.what;
        EXPECT_EQ(rig.TagOf(kOther), c.other) << c.what;
        EXPECT_EQ(rig.TagOf(kEvent), "P1") << c.what;
        EXPECT_THAT(rig.feedback.errors, IsEmpty()) << c.what;
    }
}

TEST(Tagging, TheDriversAreTheSameWhateverTheProjectsDurationUnit) {
    using standin::project::Unit;
    ScheduleBuilder plan;
    plan.Task(1, "Driver", 5);
    plan.Milestone(2, "Event").After(1);
    plan.Task(3, "Four days late", 5);
    plan.Milestone(4, "Due").After(3).Constrain(Constraint::MustFinishOn, MakeDate(2026, 1, 5, 17));
    for (const Unit unit : {Unit::Minutes, Unit::Hours, Unit::Days, Unit::Weeks, Unit::Months}) {
        // The schedule with the changed unit replaces the one the rig was built with, and has to
        // be open before Prepare.
        standin::project::Schedule schedule = plan.Build();
        schedule.duration_unit = unit;
        AnalysisRig rig(plan);
        rig.host.Open(schedule);
        Gather_Path_Info(rig.context, rig.Prepare(2), {});
        const auto unit_code = static_cast<int>(unit);
        EXPECT_EQ(rig.TagOf(1), "P1") << unit_code;
        // The joined text is empty only if neither task has a tag. Both are later against their
        // due date than the event, but do not drive it.
        EXPECT_EQ(rig.TagOf(3) + rig.TagOf(4), "") << unit_code;
        EXPECT_THAT(rig.feedback.messages, IsEmpty()) << unit_code;
    }
}

// For each chain, how many of its tasks carry which tag.
std::vector<std::string> TagCounts(const AnalysisRig& rig, const ChainSchedule& schedule) {
    std::vector<std::string> chains;
    for (const int length : schedule.chain_lengths) {
        std::map<std::string, int> counts;
        for (int task = 1; task <= length; ++task) {
            // Finished chains are already in the list, so its size plus one is the number of the
            // current chain, counted from 1.
            ++counts[rig.TagOf(ChainTask(static_cast<int>(chains.size()) + 1, task))];
        }
        counts.erase("");
        std::string& text = chains.emplace_back();
        // There is no separator, because a chain is expected to carry one tag at most; an untagged
        // chain keeps its place as an empty text.
        for (const auto& [tag, count] : counts) text += std::to_string(count) + " " + tag;
    }
    return chains;
}

// A group holds 1500 tasks and the event is one of the first, which leaves 1499 for a chain in P1
// and 1500 for later ones. The rest of a cut chain must not open a group of its own: after 1600
// tasks, P2 is the next chain. A sixth chain stays untagged.
TEST(Tagging, CutsGroupsAt1500TasksAndWalksEachOnce) {
    const struct {
        const char* what;
        ChainSchedule schedule;
        std::vector<std::string> counts;
    } cases[] = {
        {"nothing is left after the cap", {{1600}}, {"1499 P1"}},
        {"fewer rows are left than steps", {{1600, 3}}, {"1499 P1", "3 P2"}},
        {"a group lies between two caps",
         {{2, 1501, 3, 1501, 4, 5}},
         {"2 P1", "1500 P2", "3 P3", "1500 P4", "4 P5", ""}},
        {"the slack text is rounded up",
         {.chain_lengths = {1600, 1600, 3}, .odd_minutes = 1},
         {"1499 P1", "1500 P2", "3 P3"}},
        {"the slack text is rounded down",
         {.chain_lengths = {1600, 1600, 3}, .odd_minutes = -1},
         {"1499 P1", "1500 P2", "3 P3"}},
        {"five caps",
         {{1501, 1501, 1501, 1501, 1501, 1}},
         {"1499 P1", "1500 P2", "1500 P3", "1500 P4", "1500 P5", ""}},
    };
    for (const auto& c : cases) {
        AnalysisRig rig(c.schedule.Plan());
        Gather_Path_Info(rig.context, rig.Prepare(kChainEvent), {});
        EXPECT_EQ(TagCounts(rig, c.schedule), c.counts) << c.what;
        EXPECT_THAT(rig.feedback.errors, IsEmpty()) << c.what;
    }
}

// Traffic includes whatever the rig's own work adds, so callers compare two results instead of
// judging one.
standin::Traffic CostOf(const ChainSchedule& schedule) {
    AnalysisRig rig(schedule.Plan());
    EXPECT_TRUE(rig.FindPaths(rig.Prepare(kChainEvent)));
    return rig.host.GetTraffic();
}

TEST(Tagging, OnlyPathTasksCostCalls) {
    const standin::Traffic small = CostOf({{10, 10, 10, 10, 10, 10}});
    const standin::Traffic longer = CostOf({{30, 30, 30, 30, 30, 10}});
    const standin::Traffic crowded = CostOf({{10, 10, 10, 10, 10, 200}, 300});
    // Five chains grew by 20 tasks each, which makes 100 more path tasks at no more than 40 calls
    // apiece.
    EXPECT_LE(longer.calls - small.calls, 40 * 100);
    // The sixth chain is beyond the five paths, so its 190 extra tasks must not add a single call.
    EXPECT_EQ(crowded.calls, small.calls);
    EXPECT_EQ(longer.look_ups, small.look_ups);
}

// Both chains exceed the cap of 1500, by 10 and by 1010 tasks. Visiting the extra 1000 would take
// at least a call each, far above the limit of 100.
TEST(Tagging, TheRestOfACappedGroupIsNotVisited) {
    for (const double odd_minutes : {1, -1}) {
        const auto few = CostOf({.chain_lengths = {1510, 3}, .odd_minutes = odd_minutes});
        const auto many = CostOf({.chain_lengths = {2510, 3}, .odd_minutes = odd_minutes});
        EXPECT_LT(many.calls - few.calls, 100);
    }
}

}  // namespace
}  // namespace keldrin::test
