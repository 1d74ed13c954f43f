// Where a profile keeps its task lists.
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

namespace keldrin {

// Ends with a backslash.
std::string ListFolder(const Files& files);
std::string ListFilePath(const Files& files, std::string_view profile_name);

}  // namespace keldrin
