// Finds the tasks at which each path branches from and merges into the earlier paths.
#include <unordered_map>

#include "analysis/path_steps.h"
#include "analysis/relations.h"

namespace keldrin {
namespace {

enum class Mode { Earliest, Latest };

// The tasks of the paths that have been dealt with.
class EarlierPaths {
public:
    void Add(const Path& path) {
        auto& ids = task_ids_.emplace_back();
        for (const PathRow& row : path.rows) ids[row.UniqueID] = row.TaskID;
    }

    // The first or last match, going through the list and, for each entry, through the paths.
    std::optional<Connection> FindConnectionTask(std::string_view list, Mode mode) const {
        std::optional<Connection> match;
        for (const Relation& relation : AllRelations(list)) {
            if (!relation.unique_id) continue;
            for (std::size_t index = 0; index < task_ids_.size(); ++index) {
                const auto found = task_ids_[index].find(*relation.unique_id);
                if (found == task_ids_[index].end()) continue;
                match = {found->second, static_cast<int>(index) + 1, relation.link_type};
                if (mode == Mode::Earliest) return match;
            }
        }
        return match;
    }

private:
    std::vector<std::unordered_map<std::int32_t, std::int32_t>> task_ids_;  // by Unique ID
};

// Goes inward from one end of a path while the rows finish on the same day. The innermost of them
// that has a connection decides.
template <class Iterator>
std::optional<Connection> ConnectEnd(Iterator end_row, Iterator stop, std::string PathRow::*list,
                                     Mode mode, const EarlierPaths& earlier) {
    std::optional<Connection> connection;
    for (auto row = end_row; row != stop && row->FinishText.day == end_row->FinishText.day; ++row) {
        if (auto found = earlier.FindConnectionTask((*row).*list, mode)) connection = found;
    }
    return connection;
}

}  // namespace

void Shuffle_Connection_Tasks(Feedback& feedback, Paths& paths) {
    Guarded(feedback, {"Shuffle_Connection_Tasks", kModuleMain}, [&] {
        if (paths[2].rows.empty()) paths.NumPaths = 1;
        // Also the paths left out: the re-tagging follows the merges of all five.
        for (int number = 2; number <= kMaxPaths; ++number) {
            paths[number].branch.reset();
            paths[number].merge.reset();
        }
        EarlierPaths earlier;
        for (int number = 2; number <= paths.LastPath(); ++number) {
            earlier.Add(paths[number - 1]);
            Path& path = paths[number];
            path.branch = ConnectEnd(path.rows.begin(), path.rows.end(), &PathRow::PredecessorUIDs,
                                     Mode::Latest, earlier);
            path.merge = ConnectEnd(path.rows.rbegin(), path.rows.rend(), &PathRow::SuccessorUIDs,
                                    Mode::Earliest, earlier);
        }
    });
}

}  // namespace keldrin
