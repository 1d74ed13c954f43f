// Orders each path so that a task stands below its predecessors of the same path.
#include <deque>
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
// its position holds a row without one.
//
// The exchanges at one position follow a trail of predecessors: its last row comes up, and each
// other row moves to the place of the next. That is one step on a list of rows and a list of
// places, and when the trail's first row lands on the next position, the trail is simply kept. So a
// path that is listed backwards takes linear time. No row joins a trail twice, whatever the links.
class Ordering {
public:
    explicit Ordering(std::vector<RowIndices> predecessors)
        : predecessors_(std::move(predecessors)),
          row_at_(predecessors_.size()),
          taken_(predecessors_.size()) {
        std::iota(row_at_.begin(), row_at_.end(), 0);
        position_of_ = row_at_;
    }

    // The row that ends up at each position.
    RowIndices Run() && {
        for (std::size_t position = 0; position < row_at_.size(); ++position) {
            if (trail_.empty() || places_.front() != position) StartTrailAt(position);
            while (const auto row = LastPredecessorBelow(trail_.back())) Follow(*row);
            row_at_[position] = trail_.back();
            trail_.pop_back();
            places_.pop_front();
        }
        return std::move(row_at_);
    }

private:
    void StartTrailAt(std::size_t position) {
        for (; !trail_.empty(); trail_.pop_back(), places_.pop_back()) {
            row_at_[places_.back()] = trail_.back();
            position_of_[trail_.back()] = places_.back();
            taken_[trail_.back()] = false;
        }
        Follow(row_at_[position]);
    }

    void Follow(std::size_t row) {
        trail_.push_back(row);
        places_.push_back(position_of_[row]);
        taken_[row] = true;
    }

    std::optional<std::size_t> LastPredecessorBelow(std::size_t row) {
        RowIndices& rows = predecessors_[row];
        while (!rows.empty() && taken_[rows.back()]) rows.pop_back();
        if (rows.empty()) return std::nullopt;
        return rows.back();
    }

    std::vector<RowIndices> predecessors_;
    // Both are out of date for the rows of the trail: trail_[i] stands at places_[i].
    RowIndices row_at_;
    RowIndices position_of_;
    RowIndices trail_;
    std::deque<std::size_t> places_;
    std::vector<bool> taken_;  // in its final position, or on the trail
};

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
                Ordering(ReadPredecessors(tasks, paths[number].rows, event.unique_id)).Run());
        }
        // No row moves until the host has answered for all of them.
        for (int number = 0; const RowIndices& order : orders) Reorder(paths[++number].rows, order);
    });
}

}  // namespace keldrin
