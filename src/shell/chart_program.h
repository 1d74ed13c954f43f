// What the machine has of Milestones Professional: the program, its document type and templates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/registry.h"

namespace keldrin {

struct ChartProgram {
    bool installed = false;
    // The newest chart document extension that is set up; empty when the program is too old.
    std::string MilesFileExt;

    bool MilestonesReady() const { return !MilesFileExt.empty(); }
    // Why it is not ready.
    std::string_view Complaint() const;
};

ChartProgram DetectChartProgram(const Registry& registry);

// The templates of a folder, without their extension.
std::vector<std::string> TemplateNames(const Files& files, std::string_view folder);

}  // namespace keldrin
