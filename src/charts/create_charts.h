// The chart step of one major event: builds its paths, then draws and saves its charts.
#pragma once

#include <string>

#include "analysis/event.h"
#include "hosts/milestones.h"
#include "platform/clock.h"

namespace keldrin {

struct ChartContext {
    const AnalysisContext& analysis;
    MilestonesLink& milestones;
    Clock& clock;
    std::string MilesFileExt;     // the chart documents' extension, with its dot
    std::string txtLinesPerPage;  // as the profile holds it
};

// `EventName` is the text from which the file names are formed. Reports its own errors. Answers
// whether the master chart was saved; that chart is then still open in `context.milestones`.
bool Create_Charts(const ChartContext& context, const TaggedEvent& event,
                   const std::string& EventName);

}  // namespace keldrin
