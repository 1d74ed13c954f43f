// The rules that say where a chart's pictures stand on their slides, chosen by a keyword in the
// path of the chart's file.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace keldrin {

// In points. A measure that is not given stays as the picture was pasted.
struct Placement {
    std::optional<double> left;
    std::optional<double> top;
    std::optional<double> width;
    std::optional<double> height;
};

struct PlacementRule {
    std::string keyword;
    Placement placement;
};

// A rule as the user typed it, in inches.
struct TypedRule {
    std::string_view keyword;
    std::string_view left;
    std::string_view top;
    std::string_view width;
    std::string_view height;
};

// Nothing unless every measure is empty or digits with an optional sign and decimal point. The
// regional settings have no say.
std::optional<PlacementRule> ParseRule(const TypedRule& typed);

// That of the first rule whose keyword is not blank and occurs in the path exactly as typed.
std::optional<Placement> PlacementFor(std::span<const PlacementRule> rules, std::string_view path);

}  // namespace keldrin
