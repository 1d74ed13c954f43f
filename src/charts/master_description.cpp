/*
 * Draws and saves a chart with one line per path, giving its number, its slack and a sentence on
 * its problem and immediate cause. The saved document is the one that the event's symbols may link
 * to.
 */
#include "charts/master_description.h"

namespace keldrin {
namespace {

enum Column { kSlack = 1, kNumber = 2, kSentence = 6 };

// The last row is the problem and the first its cause. A path without rows gets an empty sentence
// but keeps its number and slack.
std::string ProblemSentence(const Path& path) {
    if (path.rows.empty()) return {};
    const PathRow& last = path.rows.back();
    return "Problem: " + NeededAndProjected(last.TaskName, last) + ". Immediate cause is " +
           path.rows.front().TaskName;
}

void DrawDescriptions(const ChartJob& job) {
    const AnalysisContext& context = job.context;
    context.windowing.DoEvents();
    context.feedback.SetStatus("Creating Master Descriptions");
    job.PauseMs();
    job.StartFromTemplate("KeldrinDesc");

    const MilestonesApp& chart = job.chart;
    for (int number = 1; number <= job.paths.NumPaths; ++number) {
        const Path& path = job.paths[number];
        chart.PutCell(number, kNumber, std::to_string(number) + '.');
        chart.PutCell(number, kSlack, path.slack);
        // Upper case is applied to the finished sentence, so task names are changed with it.
        chart.PutCell(number, kSentence, context.regional.UpperCase(ProblemSentence(path)));
    }
    chart.SetTitle1("TOP " + std::to_string(job.paths.NumPaths) + " SCHEDULE PROBLEMS FOR " +
                    context.regional.UpperCase(job.event.EventID));
    chart.SetTitle2(job.event.MilestoneName);
    chart.Save(job.documents.MasterDescription());
    context.app.SelectBeginning();
}

}  // namespace

void CreateMasterDescriptions(const ChartJob& job) {
    Guarded(job.context.feedback, {"CreateMasterDescriptions", kModuleMain},
            [&] { DrawDescriptions(job); });
}

}  // namespace keldrin
