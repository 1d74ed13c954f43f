// Orders each path so that a task stands below its predecessors of the same path.
#include <numeric>
#include <unordered_map>
#include <utility>

#include "analysis/path_steps.h"

namespace keldrin {
namespace {

using RowIndices = std::vector<std::size_t>;

// For each row, the rows of its predecessors in the host's order. The event has none and is none,
// so its row never moves.
std::vector<RowIndices> ReadPredecessors(const Tasks& tasks, const std::vector<PathRow>& rows,
                                         std::int32_t event_unique_id) {
    std::unordered_map<std::int32_t, std::size_t> row_of_id;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].UniqueID != event_unique_id) row_of_id[rows[row].TaskID] = row;
    }
    std::vector<RowIndices> predecessors(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].UniqueID == event_unique_id) continue;
        for (const Task& task : tasks.ByID(rows[row].TaskID).PredecessorTasks().All()) {
            const auto found = row_of_id.find(task.ID());
            if (found != row_of_id.end()) predecessors[row].push_back(found->second);
        }
    }
    return predecessors;
}

// From the top, a row changes places with the last of its predecessors that stands below it, until
// its position holds a row without one. Answers the row that ends up at each position.
RowIndices OrderByPredecessors(std::vector<RowIndices> predecessors) {
    RowIndices row_at(predecessors.size());
    std::iota(row_at.begin(), row_at.end(), 0);
    RowIndices position_of = row_at;
    for (std::size_t position = 0; position < row_at.size(); ++position) {
        std::size_t row = row_at[position];
        // Only circular links could need more exchanges than there are rows below.
        for (std::size_t left = row_at.size() - position - 1; left > 0; --left) {
            RowIndices& candidates = predecessors[row];
            // A row above this position is there to stay, and need not be looked at again.
            while (!candidates.empty() && position_of[candidates.back()] < position) {
                candidates.pop_back();
            }
            if (candidates.empty()) break;
            const std::size_t predecessor = candidates.back();
            position_of[row] = std::exchange(position_of[predecessor], position);
            row_at[position_of[row]] = row;
            row = predecessor;
        }
        row_at[position] = row;
    }
    return row_at;
}

void Reorder(std::vector<PathRow>& rows, const RowIndices& order) {
    std::vector<PathRow> ordered;
    ordered.reserve(order.size());
    for (const std::size_t row : order) ordered.push_back(std::move(rows[row]));
    rows = std::move(ordered);
}

}  // namespace

void Shuffle_Activities_For_Relations(const AnalysisContext& context, const TaggedEvent& event,
                                      Paths& paths) {
    Guarded(context.feedback, {"Shuffle_Activities_For_Relations", kModuleMain}, [&] {
        const Tasks tasks = context.app.ActiveProject().Tasks();
        std::vector<RowIndices> orders;
        for (int number = 1; number <= paths.LastPath(); ++number) {
            orders.push_back(
                OrderByPredecessors(ReadPredecessors(tasks, paths[number].rows, event.unique_id)));
        }
        // No row moves until the host has answered for all of them.
        for (int number = 0; const RowIndices& order : orders) Reorder(paths[++number].rows, order);
    });
}

}  // namespace keldrin
