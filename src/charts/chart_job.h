// What all charts of one event are drawn from, and the rule by which their files are named.
#pragma once

#include <string>
#include <string_view>

#include "analysis/event.h"
#include "analysis/paths.h"
#include "hosts/milestones.h"
#include "platform/clock.h"

namespace keldrin {

// The full paths under which an event's documents are saved, and by which they link to each other.
class DocumentPaths {
public:
    DocumentPaths(const AnalysisContext& context, std::string_view EventName,
                  std::string MilesFileExt);

    std::string ItemizedList(int path) const;
    std::string MasterDescription() const;
    std::string Master() const;

private:
    std::string stem_;
    std::string extension_;
};

struct ChartJob {
    // Gives the chart program time before a chart is started in it.
    void PauseMs(int Milliseconds = 1000) const;
    // `name` is that of a template in the template folder, without its extension.
    void StartFromTemplate(std::string_view name) const;

    const AnalysisContext& context;
    Clock& clock;
    const MilestonesApp& chart;
    const TaggedEvent& event;
    const Paths& paths;
    DocumentPaths documents;
};

// "Path 1" to "Path 5".
std::string PathName(int path);

// "Install pump needed : 3/14/2024, Projected : 4/2/2024", under the name given for the task.
std::string NeededAndProjected(std::string_view name, const PathRow& row);

}  // namespace keldrin
