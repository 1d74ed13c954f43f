/*
 * Tells what a run has written by comparing two snapshots of names and write times, one from the
 * constructor and one from the call of NewFiles.
 */
#include "launcher/output_folder.h"

#include "platform/windows/wide.h"

namespace keldrin::launcher {

OutputFolder::OutputFolder(std::string_view path) : path_(Widen(path)) {
    // Must come before the snapshot, which throws if the folder is missing.
    std::filesystem::create_directories(path_);
    before_ = ReadStamps();
}

std::vector<std::string> OutputFolder::NewFiles() const {
    std::vector<std::string> names;
    for (const auto& [name, written] : ReadStamps()) {
        // An overwritten file counts too, by its changed time.
        if (!before_.contains(name) || before_.at(name) != written) names.push_back(name);
    }
    return names;
}

OutputFolder::Stamps OutputFolder::ReadStamps() const {
    Stamps stamps;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        if (!entry.is_regular_file()) continue;
        stamps[Narrow(entry.path().filename().native())] = entry.last_write_time();
    }
    return stamps;
}

}  // namespace keldrin::launcher
