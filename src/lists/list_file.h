// A profile's task lists and the file that stores them, one "name|type|data" line to a list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/regional.h"
#include "platform/registry.h"

namespace keldrin {

inline constexpr std::string_view kFilterList = "FILTER";
inline constexpr std::string_view kUidList = "UID";
// The name that marks a list to be left out of the file.
inline constexpr std::string_view kDeleted = "DELETED";

struct ListInfo {
    std::string ListName;
    std::string ListType;  // empty for a list that was never saved by itself
    std::string ListData;  // a filter's name, or Unique IDs joined by commas

    bool operator==(const ListInfo&) const = default;
};

// The stored lists, less any damaged lines; none when there is no file. Throws when the file cannot
// be read.
std::vector<ListInfo> ReadLists(const Files& files, const Regional& regional,
                                std::string_view profile_name);
// Replaces the stored lists. Throws when it cannot, and then the previous file is still whole.
void WriteLists(Files& files, const Regional& regional, std::string_view profile_name,
                const std::vector<ListInfo>& lists);
// Whether the file can hold this text as the name of a list or of a filter.
bool FitsListFile(const Regional& regional, std::string_view text);

// The name of the list chosen last for a profile; empty when none is stored.
std::string LastListSelected(const Registry& registry, std::string_view profile_name);
void SaveLastListSelected(Registry& registry, std::string_view profile_name,
                          std::string_view list_name);

}  // namespace keldrin
