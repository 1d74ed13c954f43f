// Loads the tagged tasks into one path for each tag.
#include "analysis/path_steps.h"
#include "analysis/row_reader.h"
#include "analysis/slack.h"
#include "analysis/tag_field.h"

namespace keldrin {
namespace {

// Compares with PathTag instead of parsing the text, so that writing and reading a tag share one
// definition. A text that matches none of the tags gives nothing, and its task is skipped.
std::optional<int> PathOfTag(std::string_view tag) {
    for (int path = 1; path <= kMaxPaths; ++path) {
        if (tag == PathTag(path)) return path;
    }
    return std::nullopt;
}

// Looks up the field once, so that the loop over the tasks need not resolve its name each time. An
// empty setting leaves field_ unset, and TextOf then answers with empty text.
class CustomColumn {
public:
    CustomColumn(const ProjectApp& app, std::string_view field_name) {
        if (!field_name.empty()) field_ = app.FieldNameToFieldConstant(field_name);
    }

    std::string TextOf(const Task& task) const { return field_ ? task.GetField(*field_) : ""; }

private:
    std::optional<FieldId> field_;
};

LoadedPaths LoadView(const AnalysisContext& context, const TaggedEvent& event) {
    const ProjectApp& app = context.app;
    const FieldId tag_field = app.FieldNameToFieldConstant(context.settings.EmptyField);
    const RowReader reader(context, event);
    const CustomColumn column1(app, context.settings.CustCol1Field);
    const CustomColumn column2(app, context.settings.CustCol2Field);

    const std::vector<Task> tasks = TasksInView(app).All();
    LoadedPaths loaded{.paths = {.NumPaths = event.NumPaths}};
    for (std::size_t visited = 0; const Task& task : tasks) {
        context.windowing.DoEvents();
        context.feedback.SetStatus("Gathering Chart Information " + std::to_string(++visited) +
                                   " of " + std::to_string(tasks.size()));
        const std::optional<int> number = PathOfTag(task.GetField(tag_field));
        // The view is sorted by tag, so by now the event would have been met.
        if (number == 2 && !loaded.MSIDInPath1) break;
        // Path 1 is loaded even when no paths were asked for: with NumPaths 0 only tag 1 passes,
        // with 3 the tags 1 to 3. PathOfTag stops at kMaxPaths, so the index below stays in range.
        if (!number || *number > std::max(event.NumPaths, 1)) continue;

        Path& path = loaded.paths[*number];
        PathRow& row = path.rows.emplace_back(reader.Read(task));
        row.CustCol1Text = column1.TextOf(task);
        row.CustCol2Text = column2.TextOf(task);
        row.SlackText = FormatSlack(app, task.TotalSlack(), event.DurationUnits);
        // Each row overwrites this, so the path keeps the slack text of its last row.
        path.slack = row.SlackText;
        // The early break above depends on this flag.
        if (number == 1 && row.UniqueID == event.unique_id) loaded.MSIDInPath1 = true;
    }
    return loaded;
}

}  // namespace

std::optional<LoadedPaths> Populate_PArrays(const AnalysisContext& context,
                                            const TaggedEvent& event) {
    std::optional<LoadedPaths> loaded;
    // The result is assigned only once LoadView has returned, so an error halfway gives nothing
    // instead of half-filled paths.
    Guarded(context.feedback, {"Populate_PArrays", kModuleMain},
            [&] { loaded = LoadView(context, event); });
    return loaded;
}

}  // namespace keldrin
