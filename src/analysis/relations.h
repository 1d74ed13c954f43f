// A task's links as Microsoft Project writes them, such as "12,15SS+2 days": the Unique ID of each
// linked task, followed by type and lag unless the link is a plain finish-to-start.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keldrin {

struct Relation {
    std::optional<std::int32_t> unique_id;  // nothing when the entry does not begin with a number
    std::string link_type;                  // "FS", "SS", "FF", "SF", or "" for a plain link

    bool operator==(const Relation&) const = default;
};

// One relation for each entry of the list, in its order.
std::vector<Relation> AllRelations(std::string_view list);

// The first 1500 of them.
std::vector<Relation> ParseRelationList(std::string_view list);

}  // namespace keldrin
