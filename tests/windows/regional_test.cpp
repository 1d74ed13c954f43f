/*
 * Checks how Win32Regional formats, parses, compares and converts text under the user's settings.
 * The expected values hold for US English with code page 1252, so another locale on the test
 * machine would fail them.
 */
#include <gmock/gmock.h>

#include "platform/windows/win32_regional.h"

namespace keldrin {
namespace {

TEST(Regional, FormatsAndParsesAsTheUsersLocaleDoes) {
    const Win32Regional regional;
    const Date date = MakeDate(2026, 3, 9, 17, 5, 7);
    EXPECT_EQ(regional.ShortDate(date), "3/9/2026");
    EXPECT_EQ(regional.LongTime(date), "5:05:07 PM");
    EXPECT_EQ(regional.LongTime(DayOf(date)), "12:00:00 AM");
    EXPECT_EQ(regional.DateSeparator() + regional.TimeSeparator(), "/:");
    EXPECT_EQ(regional.ParseDate("3/9/26 5:05:07 PM"), date);
    // Neither a day that February lacks nor a bare number passes as a date.
    for (const char* text : {"", "NA", "2/30/2026", "12"}) {
        EXPECT_FALSE(regional.ParseDate(text)) << text;
    }

    EXPECT_EQ(regional.ParseNumber(" -1,200.5 "), -1200.5);
    // The whole text has to be a number, and 1e999 is beyond the range of a double.
    for (const char* text : {"", "5 days", "1e999"}) {
        EXPECT_FALSE(regional.ParseNumber(text)) << text;
    }
    EXPECT_EQ(regional.GeneralNumber(1234.1 + 0.2), "1234.3");
    EXPECT_EQ(regional.Percent(0.03), "3%");
    EXPECT_EQ(regional.Percent(0.004), "0%");
}

TEST(Regional, HandlesLettersBeyondAscii) {
    const Win32Regional regional;
    EXPECT_EQ(regional.UpperCase("prüfung ω"), "PRÜFUNG Ω");
    EXPECT_EQ(regional.Collate("Äpfel", "äPFEL"), 0);
    // By plain byte order Ä would come after b; the locale sorts it with A.
    EXPECT_LT(regional.Collate("Äpfel", "birne"), 0);
    EXPECT_LT(regional.Collate("", "a"), 0);
    EXPECT_EQ(regional.ToAnsi("é€"), "\xE9\x80");
    EXPECT_EQ(regional.FromAnsi("\xE9\x80"), "é€");
    EXPECT_EQ(regional.ToAnsi(""), "");
    EXPECT_FALSE(regional.ToAnsi("Ā"));  // for which the system would put a plain A
}

}  // namespace
}  // namespace keldrin
