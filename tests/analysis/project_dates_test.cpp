// Date texts from Microsoft Project, whose years have two digits, read in the plan's century.
#include <gmock/gmock.h>

#include "analysis/project_dates.h"
#include "tests/support/fixed_regional.h"

namespace keldrin::test {
namespace {

// A two-digit year gets the century that brings the date within fifty years of the start. Seen
// from 1 June 2054, 12/31/03 can be in 2103, but 6/2/04 would be a day past the limit in 2104 and
// becomes 2004. A text without a year takes the platform's 2026, not the start's 2090.
TEST(ProjectDates, ATwoDigitYearFallsWithinFiftyYearsOfTheStartWhateverThePlatformsWindow) {
    const Date in_2054 = MakeDate(2054, 6, 1, 8);
    const Date in_1990 = MakeDate(1990, 6, 1, 8);
    const struct {
        const char* text;
        bool day_first;
        Date start;
        std::optional<Date> date;
    } cases[] = {
        {"1/16/60", false, in_2054, MakeDate(2060, 1, 16)},
        {"1/16/60", false, in_1990, MakeDate(1960, 1, 16)},
        {"1/16/45", false, in_1990, MakeDate(1945, 1, 16)},
        {"1/16/40", false, in_2054, MakeDate(2040, 1, 16)},
        {"12/31/03", false, in_2054, MakeDate(2103, 12, 31)},  // the start's day counts
        {"6/2/04", false, in_2054, MakeDate(2004, 6, 2)},
        {"16/01/60", true, in_2054, MakeDate(2060, 1, 16)},
        {"1/16/60 5:30 PM", false, in_2054, MakeDate(2060, 1, 16, 17, 30)},
        {"16/01/60 08:00", true, in_2054, MakeDate(2060, 1, 16, 8)},
        {"2/29/60", false, in_2054, MakeDate(2060, 2, 29)},
        // Four digits, and none, are taken as the platform reads them.
        {"1/16/2160", false, in_2054, MakeDate(2160, 1, 16)},
        {"16/01/1960 08:00", true, in_2054, MakeDate(1960, 1, 16, 8)},
        {"1/16", false, MakeDate(2090, 6, 1), MakeDate(2026, 1, 16)},
        {"NA", false, in_2054, std::nullopt},
        {"", false, in_2054, std::nullopt},
    };
    for (const auto& c : cases) {
        // The result must not depend on the window: for the year 40, one that starts in 1950 gives
        // 2040 and one that starts in 1930 gives 1940.
        for (const int window : {1950, 1930}) {
            FixedRegional regional;
            regional.day_first = c.day_first;
            regional.two_digit_years_from = window;
            EXPECT_EQ(ReadProjectDate(regional, c.text, c.start), c.date)
                << c.text << " from " << window;
        }
    }
}

}  // namespace
}  // namespace keldrin::test
