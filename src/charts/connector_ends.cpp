/*
 * Finds the successor's entry in the predecessor's list and turns its link type into two symbol
 * numbers. The first entry with the right ID and a known type decides.
 */
#include "charts/connector_ends.h"

#include <algorithm>
#include <array>

#include "analysis/relations.h"

namespace keldrin {
namespace {

bool IsLinkType(std::string_view text) {
    // The empty type is a valid one and gets the ends of "FS".
    constexpr std::array<std::string_view, 5> kLinkTypes{"", "FS", "SS", "FF", "SF"};
    return std::ranges::find(kLinkTypes, text) != kLinkTypes.end();
}

}  // namespace

// With 3 symbols on the predecessor's line and 4 on the successor's, "SF" joins 1 to 4 and "FS"
// joins 3 to 1.
int StartOfLink(std::string_view link_type, int PredSymbols) {
    return link_type.starts_with('S') ? 1 : PredSymbols;
}

int EndOfLink(std::string_view link_type, int SuccSymbols) {
    return link_type.ends_with('F') ? SuccSymbols : 1;
}

ConnectorEnds getRelTypeConn(Feedback& feedback, int PredSymbols, int SuccSymbols,
                             std::int32_t SuccUID, std::string_view SuccList) {
    for (const Relation& relation : AllRelations(SuccList)) {
        if (relation.unique_id == SuccUID && IsLinkType(relation.link_type)) {
            return {StartOfLink(relation.link_type, PredSymbols),
                    EndOfLink(relation.link_type, SuccSymbols)};
        }
    }
    feedback.ShowMessage(
        "Unable to determine the connection type for " + std::to_string(SuccUID) + ".",
        WordWrap::On);
    // The minimum keeps the end on the line: a predecessor with one symbol gives 1, not 2.
    return {.from = std::min(2, PredSymbols), .to = 1};
}

}  // namespace keldrin
