/*
 * Splits a link list at its commas, and each entry into its leading digits and the two characters
 * after them: "15SS+2 days" gives 15 and "SS", and the lag is dropped.
 */
#include "analysis/relations.h"

#include <algorithm>

#include "common/text.h"
#include "platform/plain_number.h"

namespace keldrin {
namespace {

constexpr std::size_t kMaxRelations = 1500;

Relation ParseEntry(std::string_view entry) {
    // For an entry of digits only, such as "12", the search gives npos; the minimum turns that
    // into the length, since substr would throw on npos as a start.
    const std::size_t digits = std::min(entry.find_first_not_of("0123456789"), entry.size());
    return {.unique_id = ParsePlainNumber<std::int32_t>(entry.substr(0, digits)),
            .link_type = std::string(Left(entry.substr(digits), 2))};
}

}  // namespace

std::vector<Relation> AllRelations(std::string_view list) {
    std::vector<Relation> relations;
    for (const std::string& entry : Split(list, ",")) relations.push_back(ParseEntry(entry));
    return relations;
}

std::vector<Relation> ParseRelationList(std::string_view list) {
    std::vector<Relation> relations = AllRelations(list);
    // Without the minimum, resize would pad a shorter list with empty relations.
    relations.resize(std::min(relations.size(), kMaxRelations));
    return relations;
}

}  // namespace keldrin
