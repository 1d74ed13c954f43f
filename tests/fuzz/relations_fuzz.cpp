// Feeds arbitrary link texts to the relation-list parser.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "analysis/relations.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view list(reinterpret_cast<const char*>(data), size);
    const std::vector<keldrin::Relation> all = keldrin::AllRelations(list);
    const std::vector<keldrin::Relation> first = keldrin::ParseRelationList(list);
    // Blank entries count too: "a,,b" has two commas and must give three relations, while
    // ParseRelationList gives as many only up to 1500.
    const std::size_t entries = list.empty() ? 0 : std::count(list.begin(), list.end(), ',') + 1;
    if (all.size() != entries || first.size() != std::min<std::size_t>(entries, 1500)) std::abort();
    for (const keldrin::Relation& relation : all) {
        if (relation.unique_id && *relation.unique_id < 0) std::abort();
        // The link type must be a piece of the input as it stands; an empty one passes, since find
        // returns 0 for it.
        if (list.find(relation.link_type) == std::string_view::npos) std::abort();
    }
    return 0;
}
