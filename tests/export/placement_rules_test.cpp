/*
 * Pins how typed measures become points and how a path picks its placement: ParseRule gives a rule
 * or nothing, and PlacementFor goes by the order of the rules.
 */
#include "export/placement_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace keldrin {
namespace {

TEST(PlacementRules, MeasuresAreDigitsWithOptionalSignAndPoint) {
    // A measure is multiplied by 72, so 1.5 gives 108 and -.25 gives -18.
    const std::pair<const char*, std::optional<double>> accepted[] = {
        {"1.5", 108}, {"0", 0}, {"-.25", -18}, {"+2.", 144}, {"", std::nullopt}};
    for (const auto& [text, points] : accepted) {
        EXPECT_EQ(ParseRule({.top = text}).value().placement.top, points) << text;
    }
    for (const char* text : {"1,5", " ", "1 ", "-", ".", "+-1", "1.2.3", "1e2", "inf", "2in"}) {
        EXPECT_FALSE(ParseRule({.height = text})) << text;
    }
    EXPECT_FALSE(ParseRule({.left = std::string(400, '9')}));
}

TEST(PlacementRules, TheFirstKeywordThatOccursAsTypedDecides) {
    const std::vector<PlacementRule> rules{
        {" ", {.left = 1}}, {" Master", {.left = 2}}, {"Desc", {.left = 3}}, {"", {.left = 4}}};
    // This path contains a space, yet the keyword made of one space is passed over, so a blank
    // keyword matches nothing.
    EXPECT_EQ(PlacementFor(rules, R"(C:\Desc\A Master.mlf)").value().left, 2);
    EXPECT_EQ(PlacementFor(rules, R"(C:\Desc\Master.mlf)").value().left, 3);
    EXPECT_FALSE(PlacementFor(rules, R"(C:\desc\A MASTER.mlf)"));
}

}  // namespace
}  // namespace keldrin
