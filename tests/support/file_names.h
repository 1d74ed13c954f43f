// What a folder holds, in a form that a test can compare.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace keldrin::test {

inline std::vector<std::string> FileNames(const Files& files, std::string_view folder,
                                          std::string_view pattern) {
    std::vector<std::string> names;
    for (const FileEntry& file : files.List(folder, pattern)) names.push_back(file.name);
    return names;
}

}  // namespace keldrin::test
