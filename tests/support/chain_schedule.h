// Large schedules whose driving paths are known.
#pragma once

#include <vector>

#include "tests/support/schedule_builder.h"

namespace keldrin::test {

inline constexpr UniqueId kChainEvent = 1'000'000;

// The Unique ID of a chain's task; both count from 1.
constexpr UniqueId ChainTask(int chain, int task) {
    return chain * 100'000 + task;
}

struct ChainSchedule {
    // Chains that end in the major event, each with a day's more slack than the one before. A task
    // follows the two before it.
    std::vector<int> chain_lengths;
    // Linked tasks that drive nothing. They stand first, with Unique IDs from 1.
    int bystanders = 0;
    // Makes the chains of milestones, successors listed first: the worst case for their ordering.
    bool backwards = false;
    // Added to every link into the event, to make slacks that their texts must round.
    double odd_minutes = 0;

    ScheduleBuilder Plan() const;
};

}  // namespace keldrin::test
