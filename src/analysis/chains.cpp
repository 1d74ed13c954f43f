// Cuts the slack groups into chains of successors and makes a path of each of the first chains.
#include <unordered_map>

#include "analysis/in_progress.h"
#include "analysis/path_steps.h"
#include "analysis/relations.h"

namespace keldrin {
namespace {

struct Chain {
    int group;                      // the number of the slack group that it lies in
    std::vector<std::size_t> rows;  // of that group, ascending
};

// The rows of a group that are in no chain yet, by Unique ID.
using FreeRows = std::unordered_map<std::int32_t, std::size_t>;

std::optional<std::size_t> TopmostSuccessor(const PathRow& row, const FreeRows& free_rows) {
    std::optional<std::size_t> topmost;
    for (const Relation& successor : ParseRelationList(row.SuccessorUIDs)) {
        if (!successor.unique_id) continue;
        const auto found = free_rows.find(*successor.unique_id);
        if (found == free_rows.end()) continue;
        if (!topmost || found->second < *topmost) topmost = found->second;
    }
    return topmost;
}

void AppendChains(const Paths& groups, int group, std::int32_t event_unique_id,
                  std::vector<Chain>& chains) {
    const std::vector<PathRow>& rows = groups[group].rows;
    FreeRows free_rows;
    for (std::size_t row = 0; row < rows.size(); ++row) free_rows[rows[row].UniqueID] = row;

    for (std::size_t head = 0; head < rows.size(); ++head) {
        // An event pinned before all its drivers leads the view; it ends a chain but heads none.
        if (group == 1 && head == 0 && rows[head].UniqueID == event_unique_id) continue;
        if (!free_rows.contains(rows[head].UniqueID)) continue;

        Chain& chain = chains.emplace_back(Chain{.group = group});
        for (std::optional row = head; row; row = TopmostSuccessor(rows[*row], free_rows)) {
            free_rows.erase(rows[*row].UniqueID);
            chain.rows.push_back(*row);
        }
        std::ranges::sort(chain.rows);
    }
}

Paths RebuildPaths(const AnalysisContext& context, const TaggedEvent& event, const Paths& groups) {
    std::vector<Chain> chains;
    for (int group = 1; group <= groups.LastPath(); ++group) {
        context.windowing.DoEvents();
        AppendChains(groups, group, event.unique_id, chains);
    }

    // The in-progress predecessors are searched for in the view, and carry no tag.
    context.app.FilterApply(kAllTasksFilter);
    Paths paths{.NumPaths = 1};
    for (int number = 1; number <= groups.LastPath(); ++number) {
        context.windowing.DoEvents();
        Path& path = paths[number];
        path.slack = groups[number].slack;
        const auto index = static_cast<std::size_t>(number) - 1;
        if (index >= chains.size() || chains[index].group > number) continue;

        const Chain& chain = chains[index];
        const std::vector<PathRow>& rows = groups[chain.group].rows;
        Add_InProgress_Predecessor(context, event, rows[chain.rows.front()], path);
        for (const std::size_t row : chain.rows) path.rows.push_back(rows[row]);
        path.slack = path.rows.back().SlackText;
        paths.NumPaths = number;
    }
    return paths;
}

}  // namespace

std::optional<Paths> determine_indiv_paths(const AnalysisContext& context, const TaggedEvent& event,
                                           const Paths& groups) {
    std::optional<Paths> paths;
    Guarded(context.feedback, {"determine_indiv_paths", kModuleMain},
            [&] { paths = RebuildPaths(context, event, groups); });
    return paths;
}

}  // namespace keldrin
