// Puts every page of some saved charts on a slide of its own in a new presentation, which is left
// open and unsaved. The pages travel over the clipboard.
#pragma once

#include <string>
#include <vector>

#include "common/feedback.h"
#include "export/placement_rules.h"
#include "platform/automation.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/windowing.h"

namespace keldrin {

struct ExportContext {
    Automation& automation;
    Desktop& desktop;
    Windowing& windowing;
    Feedback& feedback;
    StatusLine& status;
};

struct ExportRequest {
    std::vector<std::string> paths;
    std::vector<PlacementRule> rules;
    bool force_4_by_3 = false;
};

// Lets window events run once for each chart. A chart that cannot be opened is skipped with a
// message; any other failure closes the open chart and is thrown, leaving the slides made so far.
void ExportCharts(const ExportContext& context, const ExportRequest& request);

}  // namespace keldrin
