#include "tests/support/chain_schedule.h"

#include <algorithm>
#include <string>

namespace keldrin::test {
namespace {

// `place` is the number of tasks that go before it in its string of tasks.
void AddLinkedTask(ScheduleBuilder& plan, UniqueId task, int place, double hours) {
    plan.Task(task, "Task " + std::to_string(task), Hours(hours));
    for (int back = std::min(place, 2); back > 0; --back) plan.After(task - back);
}

}  // namespace

ScheduleBuilder ChainSchedule::Plan() const {
    constexpr int kBystanderString = 100;
    constexpr double kHoursPerDay = 8;
    const double hours = backwards ? 0 : 1;

    ScheduleBuilder plan;
    for (int task = 0; task < bystanders; ++task) {
        AddLinkedTask(plan, task + 1, task % kBystanderString, 1);
    }
    for (int chain = 0; const int length : chain_lengths) {
        ++chain;
        for (int row = 0; row < length; ++row) {
            const int place = backwards ? length - 1 - row : row;
            AddLinkedTask(plan, ChainTask(chain, place + 1), place, hours);
        }
    }

    // The lags make up for the chains' different lengths.
    const double span = std::ranges::max(chain_lengths) * hours + 10 * kHoursPerDay;
    plan.Milestone(kChainEvent, "Event").Field("Text1", "EVENT");
    for (int chain = 0; const int length : chain_lengths) {
        const double lag = span - length * hours - chain * kHoursPerDay + odd_minutes / 60;
        plan.After(ChainTask(++chain, length), LinkType::FS, Hours(lag));
    }
    return plan;
}

}  // namespace keldrin::test
