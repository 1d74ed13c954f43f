// Dates, variants and text: the conversions on which everything else leans.
#include <gmock/gmock.h>

#include "common/text.h"
#include "platform/error.h"
#include "platform/variant.h"

namespace keldrin {
namespace {

using testing::ElementsAre;

// Where the target month is too short, the day drops to its last one and the hour stays: 31 March
// 17:00 less a month is 28 February 17:00.
TEST(Dates, AMonthOrYearAwayStaysInsideAShorterMonth) {
    EXPECT_EQ(AddMonths(MakeDate(2025, 3, 31, 17), -1), MakeDate(2025, 2, 28, 17));
    EXPECT_EQ(AddYears(MakeDate(2024, 2, 29), 5), MakeDate(2029, 2, 28));
    EXPECT_EQ(AddYears(MakeDate(1985, 6, 1, 8), -20), MakeDate(1965, 6, 1, 8));
    // Only two hours lie between these, but midnight does too, so calendar days are counted and
    // not spans of 24 hours.
    EXPECT_EQ(DaysBetween(MakeDate(2025, 1, 2, 1), MakeDate(2025, 1, 1, 23)), -1);
}

TEST(Variants, ConvertOnlyWhatNeedsNoRegionalSettings) {
    // Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(Variant(2.5).ToInteger(), 2);
    EXPECT_EQ(Variant(3.5).ToInteger(), 4);
    EXPECT_EQ(Variant("14").ToInteger(), 14);
    // Whether the comma is a decimal or a thousands sign depends on the region, so the text is
    // refused instead of guessed at.
    EXPECT_THROW(Variant("1,4").ToInteger(), Error);
    EXPECT_THROW(Variant(1e10).ToInteger(), Error);
    EXPECT_THROW(Variant("NA").ToDate(), Error);
}

TEST(Text, IsCutByCharacterAndSplitWithItsEmptyPieces) {
    // Seven characters take eleven bytes in UTF-8, so a count or cut by bytes would give another
    // result.
    EXPECT_EQ(Length("Größe €"), 7U);
    EXPECT_EQ(Left("Größe €", 3), "Grö");
    EXPECT_THAT(Split("1,,x,", ","), ElementsAre("1", "", "x", ""));
    EXPECT_EQ(CleanFileName(R"(a|b\c?d>e<f:g/h*i"j)", "^"), "a^b^c^d^e^f^g^h^i^j");
}

}  // namespace
}  // namespace keldrin
