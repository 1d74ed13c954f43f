// Tags each task with every path that runs through it, such as "P1,P2".
#include <map>

#include "analysis/path_steps.h"
#include "analysis/tag_field.h"

namespace keldrin {
namespace {

// Gathered here first, so that the host gets one write for each task.
using TagsByTaskID = std::map<std::int32_t, std::string>;

void AddTag(TagsByTaskID& tags, const PathRow& row, int path) {
    std::string& tag = tags[row.TaskID];
    if (!tag.empty()) tag += ',';
    tag += PathTag(path);
}

// A path runs on from its merge task to the end of the path that it merges into, and so on.
void ReTagMergedPath(TagsByTaskID& tags, const Paths& paths, int number) {
    for (auto merge = paths[number].merge; merge; merge = paths[merge->path].merge) {
        const std::vector<PathRow>& rows = paths[merge->path].rows;
        auto row = std::ranges::find(rows, merge->task_id, &PathRow::TaskID);
        for (; row != rows.end(); ++row) AddTag(tags, *row, number);
    }
}

}  // namespace

void ReTagPaths(const AnalysisContext& context, const Paths& paths) {
    Guarded(context.feedback, {"ReTagPaths", kModuleMain}, [&] {
        TagsByTaskID tags;
        for (int number = 1; number <= kMaxPaths; ++number) {
            for (const PathRow& row : paths[number].rows) AddTag(tags, row, number);
            ReTagMergedPath(tags, paths, number);
        }
        const FieldId field = ClearTagField(context);
        const Tasks tasks = context.app.ActiveProject().Tasks();
        for (const auto& [id, tag] : tags) tasks.ByID(id).SetField(field, tag);
    });
}

}  // namespace keldrin
