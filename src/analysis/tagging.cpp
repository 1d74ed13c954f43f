#include "analysis/tagging.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "analysis/display.h"
#include "analysis/paths.h"
#include "analysis/slack.h"
#include "analysis/tag_field.h"

namespace keldrin {
namespace {

constexpr std::string_view kTotalSlack = "Total Slack";
constexpr int kMaxTasksPerPath = 1500;

// The threshold names its unit: in the project's own unit, a thousand minutes would let in tasks
// that are merely late, and a thousand weeks or months would keep out the drivers of the pin.
std::vector<FilterCondition> DriverConditions(std::int32_t dummy_unique_id) {
    return {{"Summary", "equals", "no"},
            {kTotalSlack, "is less than or equal to", "-1000d"},
            {"Actual Finish", "equals", "NA"},
            {"Unique ID", "does not equal", dummy_unique_id}};
}

// The rows of the current view, reached by moving the active cell, which starts on the first.
class ViewRows {
public:
    explicit ViewRows(const ProjectApp& app)
        : app_(&app), count_(app.ActiveTask() ? TasksInView(app).Count() : 0) {}

    std::int32_t Count() const { return count_; }

    // Rows count from 0. Leaves the active cell on the row.
    Task Activate(std::int32_t row) {
        if (row != active_) app_->SelectRow(row - active_);
        active_ = row;
        if (std::optional<Task> task = app_->ActiveTask()) return std::move(*task);
        throw Error(errors::kObjectNotSet, "Object not set: the active row has no task");
    }

private:
    const ProjectApp* app_;
    std::int32_t count_;
    std::int32_t active_ = 0;
};

class SlackGroupWalk {
public:
    SlackGroupWalk(const AnalysisContext& context, const TaggedEvent& event,
                   std::int32_t dummy_unique_id)
        : context_(context), event_(event), dummy_unique_id_(dummy_unique_id), rows_(context.app) {}

    void Run() {
        for (std::int32_t row = 0; row < rows_.Count();) row = Visit(row);
    }

private:
    // Answers the row to visit next.
    std::int32_t Visit(std::int32_t row) {
        const Task task = rows_.Activate(row);
        if (task.Summary()) return row + 1;
        context_.windowing.DoEvents();
        if (std::exchange(first_task_, false) && IsEventAlone(task, row)) return row + 1;

        const std::string slack = SlackOf(task);
        const bool new_group = groups_.empty() || slack != groups_.back();
        if (new_group && !StartPath(slack)) return rows_.Count();
        context_.app.SetTaskField(context_.settings.EmptyField, PathTag(PathNumber()));
        if (new_group) context_.windowing.DoEvents();
        context_.feedback.SetStatus("Determining Keldrin " + std::to_string(PathNumber()));
        if (++tasks_in_path_ < kMaxTasksPerPath) return row + 1;

        capped_.push_back(slack);
        if (capped_.size() == kMaxPaths) return rows_.Count();
        HideCappedGroups();
        return FirstRowAfterWalkedGroups();
    }

    std::string SlackOf(const Task& task) const {
        return FormatSlack(context_.app, task.TotalSlack(), event_.DurationUnits);
    }

    int PathNumber() const { return static_cast<int>(groups_.size()); }

    // An event that leads the view with a slack of its own is no group: it keeps the tag of path 1,
    // and the tasks after it are that path.
    bool IsEventAlone(const Task& task, std::int32_t row) {
        if (task.UniqueID() != event_.unique_id || row + 1 == rows_.Count()) return false;
        const std::string next_slack = SlackOf(rows_.Activate(row + 1));
        return SlackOf(rows_.Activate(row)) != next_slack;
    }

    // False when that would be one path more than was asked for.
    bool StartPath(const std::string& slack) {
        if (PathNumber() >= std::min(event_.NumPaths, kMaxPaths)) return false;
        tasks_in_path_ = groups_.empty() ? 1 : 0;  // path 1 keeps a place for the event
        groups_.push_back(slack);
        return true;
    }

    void HideCappedGroups() {
        constexpr std::string_view kFilter = "Keldrins";
        std::vector<FilterCondition> conditions;
        for (const std::string& slack : capped_) {
            const std::string_view test = conditions.empty() ? "is greater than" : "does not equal";
            conditions.push_back({kTotalSlack, test, slack});
        }
        std::ranges::move(DriverConditions(dummy_unique_id_), std::back_inserter(conditions));
        context_.app.DefineFilter(kFilter, conditions);
        context_.app.FilterApply(kFilter);
        context_.app.SelectBeginning();
        rows_ = ViewRows(context_.app);
    }

    // The rebuilt filter lets through the groups between two capped ones, and a capped group whose
    // slack text is rounded. The view is sorted by slack, so they lead it, and a binary search
    // passes over them without visiting each task.
    std::int32_t FirstRowAfterWalkedGroups() {
        std::int32_t low = 0;
        for (std::int32_t high = rows_.Count(); low < high;) {
            const std::int32_t middle = low + (high - low) / 2;
            if (std::ranges::count(groups_, SlackOf(rows_.Activate(middle))) > 0) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low;
    }

    const AnalysisContext& context_;
    const TaggedEvent& event_;
    std::int32_t dummy_unique_id_;
    ViewRows rows_;
    std::vector<std::string> groups_;  // the slack text of each path so far
    std::vector<std::string> capped_;  // those of them that reached the cap
    int tasks_in_path_ = 0;
    bool first_task_ = true;
};

}  // namespace

bool ShowDrivers(const ProjectApp& app, std::int32_t dummy_unique_id) {
    constexpr std::string_view kFilter = "PathKeld";
    app.FilterApply(kAllTasksFilter);
    app.DefineFilter(kFilter, DriverConditions(dummy_unique_id));
    app.FilterApply(kFilter);
    return AnyTasksShown(app) && TasksInView(app).Count() > 1;
}

void Set_Paths(const AnalysisContext& context, const TaggedEvent& event,
               std::int32_t dummy_unique_id) {
    Guarded(context.feedback, {"Set_Paths", kModuleMain},
            [&] { SlackGroupWalk(context, event, dummy_unique_id).Run(); });
}

}  // namespace keldrin
