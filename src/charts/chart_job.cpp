/*
 * Forms the file names of an event's documents and holds small steps and texts for drawing its
 * charts. The document names grow from one stem, the save folder plus the upper-cased, cleaned
 * event name, so a name used in a link matches the one used for saving.
 */
#include "charts/chart_job.h"

#include "common/text.h"

namespace keldrin {
namespace {

std::string StripFileNameChars(std::string_view text) {
    return CleanFileName(text, "");
}

}  // namespace

DocumentPaths::DocumentPaths(const AnalysisContext& context, std::string_view EventName,
                             std::string MilesFileExt)
    : stem_(context.settings.SaveLocation + '\\' +
            StripFileNameChars(context.regional.UpperCase(EventName))),
      extension_(std::move(MilesFileExt)) {}

// For the event "Pump" and path 2 the name is "PUMP Path2 Desc" plus the extension, with no space
// before the number, unlike PathName.
std::string DocumentPaths::ItemizedList(int path) const {
    return stem_ + " Path" + std::to_string(path) + " Desc" + extension_;
}

std::string DocumentPaths::MasterDescription() const {
    return stem_ + " Master Detail" + extension_;
}

std::string DocumentPaths::Master() const {
    return stem_ + " Master" + extension_;
}

void ChartJob::PauseMs(int Milliseconds) const {
    // Events are let through on both sides of the sleep, since this thread handles none during it.
    context.windowing.DoEvents();
    clock.Sleep(std::chrono::milliseconds(Milliseconds));
    context.windowing.DoEvents();
}

void ChartJob::StartFromTemplate(std::string_view name) const {
    chart.Template(context.settings.TemplateLocation + '\\' + std::string(name) + ".MTP");
}

std::string PathName(int path) {
    return "Path " + std::to_string(path);
}

std::string NeededAndProjected(std::string_view name, const PathRow& row) {
    return std::string(name) + " needed : " + row.LateFinishText.text +
           ", Projected : " + row.FinishText.text;
}

}  // namespace keldrin
