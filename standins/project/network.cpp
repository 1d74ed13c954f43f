/*
 * Turns a flat list of tasks into a tree, a graph of links and a sequence of steps for a
 * calculation to follow. The constructor's three passes build on one another: the outline fills
 * the map from Unique ID to row, the links are resolved through that map, and the sort counts the
 * children and predecessors recorded before it. Blank rows keep an empty node, so that one row
 * number fits both the nodes and the tasks. A task appended at the end is patched in without a new
 * sort.
 */
#include "standins/project/network.h"

#include "standins/project/refusal.h"

namespace keldrin::standin::project {

Network::Network(const std::vector<Task>& tasks) : nodes_(tasks.size()) {
    BuildOutline(tasks);
    Connect(tasks);
    Order(tasks);
}

// Without links, parent or children the task waits for nothing, so its two steps can follow any
// valid order.
void Network::Append(UniqueId task) {
    const Row row = nodes_.size();
    nodes_.emplace_back();
    Place(row, task, std::nullopt);
    steps_.insert(steps_.end(), {{row, true}, {row, false}});
    appended_ = task;
}

bool Network::UndoAppend(UniqueId task) {
    // Popping the last node and the last two steps is right only for the latest append. Clearing
    // the mark means that an earlier append cannot be undone after it.
    if (appended_ != task) return false;
    appended_.reset();
    nodes_.pop_back();
    rows_.erase(task);
    steps_.resize(steps_.size() - 2);
    --top_level_tasks_;
    return true;
}

std::optional<Row> Network::RowOf(UniqueId task) const {
    const auto found = rows_.find(task);
    if (found == rows_.end()) return std::nullopt;
    return found->second;
}

void Network::Place(Row row, UniqueId task, std::optional<Row> parent) {
    if (!rows_.emplace(task, row).second) {
        throw Refusal("Two tasks have the Unique ID " + std::to_string(task) + ".");
    }
    nodes_[row].parent = parent;
    if (parent) nodes_[*parent].children.push_back(row);
    nodes_[row].outline_position =
        parent ? static_cast<int>(nodes_[*parent].children.size()) : ++top_level_tasks_;
}

void Network::BuildOutline(const std::vector<Task>& tasks) {
    std::optional<Row> parent;
    for (Row row = 0; row < tasks.size(); ++row) {
        if (tasks[row].blank) continue;
        // Climbs to the nearest earlier task of a smaller level. After levels 1, 2, 3, a task of
        // level 2 passes the rows at 3 and 2 and lands under the one at 1.
        while (parent && tasks[*parent].outline_level >= tasks[row].outline_level) {
            parent = nodes_[*parent].parent;
        }
        Place(row, tasks[row].unique_id, parent);
        parent = row;
    }
}

void Network::Connect(const std::vector<Task>& tasks) {
    for (Row row = 0; row < tasks.size(); ++row) {
        if (tasks[row].blank) continue;
        for (const Link& link : tasks[row].predecessors) {
            // The predecessor may stand further down the list, so the map must be complete before
            // this pass.
            const std::optional<Row> predecessor = RowOf(link.predecessor);
            if (!predecessor) throw NoSuch("predecessor", std::to_string(link.predecessor));
            nodes_[row].predecessors.push_back({*predecessor, link.type, link.lag});
            nodes_[*predecessor].successors.push_back({row, link.type, link.lag});
        }
    }
}

// A topological sort in which the steps made so far are also the queue. The queue is emptied before
// the next row joins it, so the steps keep close to the rows' order, which a large plan's memory
// repays.
void Network::Order(const std::vector<Task>& tasks) {
    std::vector<std::size_t> before_entering(nodes_.size());
    std::vector<std::size_t> before_leaving(nodes_.size());
    const auto release = [&](Row row, bool entering) {
        if (--(entering ? before_entering : before_leaving)[row] == 0) {
            steps_.push_back({row, entering});
        }
    };
    for (Row row = 0; row < nodes_.size(); ++row) {
        if (tasks[row].blank) continue;
        // The extra one is the summary's entering or, at the top level, the release in the loop
        // below. With two predecessors a task waits for three releases.
        before_entering[row] = nodes_[row].predecessors.size() + 1;
        // Here the extra one is the task's own entering.
        before_leaving[row] = nodes_[row].children.size() + 1;
    }
    // Takes the step by value, because release may grow steps_ and move its elements.
    const auto make = [&](Step step) {
        const Node& node = nodes_[step.row];
        if (step.entering) {
            for (const Row child : node.children) release(child, true);
            release(step.row, false);
        } else {
            for (const Edge& edge : node.successors) release(edge.other, true);
            if (node.parent) release(*node.parent, false);
        }
    };
    for (std::size_t row = 0, next = 0; row < nodes_.size(); ++row) {
        if (!tasks[row].blank && !nodes_[row].parent) release(row, true);
        while (next < steps_.size()) make(steps_[next++]);
    }
    for (Row row = 0; row < nodes_.size(); ++row) {
        // A count left above zero was never released. Blank rows stay at zero.
        if (before_entering[row] == 0) continue;
        throw Refusal("The links are circular: task " + std::to_string(row + 1) +
                      " lies on or behind a loop.");
    }
}

}  // namespace keldrin::standin::project
