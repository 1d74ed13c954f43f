/*
 * Turns measures typed in inches into a placement in points, and finds the placement for a path by
 * keyword. Rules are tried in their given order and the search ends at the first match, so a broad
 * keyword ahead of a narrower one hides it.
 */
#include "export/placement_rules.h"

#include "common/text.h"
#include "platform/plain_number.h"

namespace keldrin {
namespace {

constexpr double kPointsPerInch = 72;

// Answers whether the text is acceptable. An empty one is, and leaves `points` alone.
bool ReadInches(std::string_view text, std::optional<double>& points) {
    if (text.empty()) return true;
    const bool negative = text.starts_with('-');
    // Just one sign comes off, so "+-2" fails the digit check below. "-1.5" ends as -1.5 * 72 =
    // -108 points.
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    if (text.find_first_not_of("0123456789.") != std::string_view::npos) return false;

    const std::optional<double> inches = ParsePlainNumber<double>(text);
    if (!inches) return false;
    points = (negative ? -*inches : *inches) * kPointsPerInch;
    return true;
}

}  // namespace

std::optional<PlacementRule> ParseRule(const TypedRule& typed) {
    Placement placement;
    if (ReadInches(typed.left, placement.left) && ReadInches(typed.top, placement.top) &&
        ReadInches(typed.width, placement.width) && ReadInches(typed.height, placement.height)) {
        return PlacementRule{std::string(typed.keyword), placement};
    }
    return std::nullopt;
}

std::optional<Placement> PlacementFor(std::span<const PlacementRule> rules, std::string_view path) {
    for (const PlacementRule& rule : rules) {
        // Trim serves only the blank test; spaces typed around a keyword still have to occur in
        // the path.
        if (!Trim(rule.keyword).empty() && Contains(path, rule.keyword)) return rule.placement;
    }
    return std::nullopt;
}

}  // namespace keldrin
