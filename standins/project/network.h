// The structure of a list of tasks: its outline, its links in both directions, and an order in
// which it can be calculated. A row is a task's index in the list, one less than its ID.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "standins/project/schedule.h"

namespace keldrin::standin::project {

using Row = std::size_t;

// Removes the entries from `first` up to but not including `end` of a list that is kept by row.
template <class Entry>
void EraseRows(std::vector<Entry>& by_row, Row first, Row end) {
    by_row.erase(by_row.begin() + static_cast<std::ptrdiff_t>(first),
                 by_row.begin() + static_cast<std::ptrdiff_t>(end));
}

// A link as seen from one of its tasks.
struct Edge {
    Row other;
    LinkType type;
    Span lag;
};

struct Node {
    std::optional<Row> parent;
    std::vector<Row> children;
    int outline_position = 0;  // among its siblings, from 1
    std::vector<Edge> predecessors;
    std::vector<Edge> successors;

    bool IsSummary() const { return !children.empty(); }
};

// Each task is entered after its summary was entered and its predecessors were left, and left after
// all tasks under it.
struct Step {
    Row row;
    bool entering;
};

class Network {
public:
    // Throws on a Unique ID given twice, a link to no task, and circular links.
    explicit Network(const std::vector<Task>& tasks);

    // For a new last task at the top of the outline, without links.
    void Append(UniqueId task);
    // Takes that task away again. False, with nothing changed, for any but the one appended last.
    bool UndoAppend(UniqueId task);

    const Node& operator[](Row row) const { return nodes_[row]; }
    std::optional<Row> RowOf(UniqueId task) const;
    // Blank rows have no steps.
    const std::vector<Step>& Steps() const { return steps_; }

private:
    void Place(Row row, UniqueId task, std::optional<Row> parent);
    void BuildOutline(const std::vector<Task>& tasks);
    void Connect(const std::vector<Task>& tasks);
    void Order(const std::vector<Task>& tasks);

    std::vector<Node> nodes_;
    std::unordered_map<UniqueId, Row> rows_;
    std::vector<Step> steps_;
    int top_level_tasks_ = 0;
    std::optional<UniqueId> appended_;
};

}  // namespace keldrin::standin::project
