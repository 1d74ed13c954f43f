/*
 * Reads one host task into a PathRow, with its dates as regional day texts and its duration in the
 * event's units. The constructor settles where progress comes from, and Read asks ProgressOf for
 * the value. The reader keeps a reference to the context, which must outlive it, but copies the
 * duration units.
 */
#include "analysis/row_reader.h"

namespace keldrin {
namespace {

// An unused Number field reads "0", which is no description.
std::string DescriptionPart(const Task& task, std::string_view field_name, FieldId field) {
    if (field_name.empty()) return {};
    std::string value = task.GetField(field);
    if (value == "0") value.clear();
    return value;
}

}  // namespace

RowReader::RowReader(const AnalysisContext& context, const TaggedEvent& event)
    : context_(context), duration_units_(event.DurationUnits) {
    const std::string& type = context.settings.ProgressType;
    // Other than the three built-in kinds, the setting is itself the name of a field. It is looked
    // up once here, not again for each task.
    if (type != kStatusDate && type != kPercentComplete && type != kPhysicalPercentComplete) {
        progress_field_ = context.app.FieldNameToFieldConstant(type);
    }
}

PathRow RowReader::Read(const Task& task) const {
    const Settings& settings = context_.settings;
    const double progress = ProgressOf(task);
    // Progress outside 0 to 100 becomes 0, not the nearer limit: both -5 and 140 give 0.
    return {.TaskID = task.ID(),
            .UniqueID = task.UniqueID(),
            .TaskName = task.Name(),
            .StartText = DayTextOf(context_.regional, task.Start()),
            .FinishText = DayTextOf(context_.regional, task.Finish()),
            .LateFinishText = DayTextOf(context_.regional, task.LateFinish()),
            .DurationText = context_.app.DurationFormat(task.Duration(), duration_units_),
            .PredecessorUIDs = task.UniqueIDPredecessors(),
            .SuccessorUIDs = task.UniqueIDSuccessors(),
            .PrependText =
                DescriptionPart(task, settings.DescPrependField, settings.DescPrependFieldID),
            .AppendText = DescriptionPart(task, settings.AppendField, settings.AppendFieldID),
            .Progress = progress >= 0 && progress <= 100 ? progress : 0};
}

double RowReader::ProgressOf(const Task& task) const {
    if (progress_field_) {
        // A field text that does not parse as a number counts as no progress.
        return context_.regional.ParseNumber(task.GetField(*progress_field_)).value_or(0);
    }
    const std::string& type = context_.settings.ProgressType;
    if (type == kPercentComplete) return task.PercentComplete();
    if (type == kPhysicalPercentComplete) return task.PhysicalPercentComplete();
    // Reached for kStatusDate, which takes no progress from the task.
    return 0;
}

}  // namespace keldrin
