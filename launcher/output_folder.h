// The folder that receives the charts, and which of its files this run has made.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace keldrin::launcher {

class OutputFolder {
public:
    // Creates the folder if need be. What it holds already is left alone.
    explicit OutputFolder(std::string_view path);

    // The names of the files written since, in alphabetical order.
    std::vector<std::string> NewFiles() const;

private:
    using Stamps = std::map<std::string, std::filesystem::file_time_type>;
    Stamps ReadStamps() const;

    std::filesystem::path path_;
    Stamps before_;
};

}  // namespace keldrin::launcher
