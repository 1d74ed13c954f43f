/*
 * Looks in the registry for the chart program and its document types, and in a folder for its
 * templates. DetectChartProgram tests for the program first, so that Complaint can tell a missing
 * program from one that is too old.
 */
#include "shell/chart_program.h"

#include "common/text.h"
#include "settings/registry_values.h"

namespace keldrin {
namespace {

bool IsRegistered(const Registry& registry, const char* key) {
    return QueryRegValue(registry, {Hive::ClassesRoot, key}, "") != kFailure;
}

bool isMilesInstalled(const Registry& registry) {
    return IsRegistered(registry, "Milestones");
}

std::string checkMilesVersion(const Registry& registry) {
    // The order decides: the first registered extension wins, so with .mle and .mld both present
    // the result is .mle.
    for (const char* extension : {".mlf", ".mle", ".mld", ".mlb"}) {
        if (IsRegistered(registry, extension)) return extension;
    }
    return {};
}

}  // namespace

std::string_view ChartProgram::Complaint() const {
    return installed ? "Milestones Professional version 2008 or later is required."
                     : "Milestones Professional was not detected. Milestones must be installed to "
                       "create charts.";
}

ChartProgram DetectChartProgram(const Registry& registry) {
    if (!isMilesInstalled(registry)) return {};
    return {true, checkMilesVersion(registry)};
}

std::vector<std::string> TemplateNames(const Files& files, std::string_view folder) {
    constexpr std::string_view kExtension = ".mtp";
    std::vector<std::string> names;
    for (const FileEntry& file : files.List(folder, "*")) {
        if (file.is_folder || file.is_hidden) continue;
        // Only the comparison is in lower case. Plan.MTP is accepted and listed as Plan, with its
        // own spelling kept.
        if (AsciiLower(file.name).ends_with(kExtension)) {
            names.push_back(file.name.substr(0, file.name.size() - kExtension.size()));
        }
    }
    return names;
}

}  // namespace keldrin
