// Two fixed regional settings: month first with a decimal point, and day first with a decimal
// comma. Letter case and the code page cover Latin-1.
#pragma once

#include "platform/regional.h"

namespace keldrin::test {

class FixedRegional : public Regional {
public:
    bool day_first = false;
    // A two-digit year is read in the hundred years from this one: 1950 as Windows has it by
    // default, 1930 on older settings.
    int two_digit_years_from = 1950;
    // A date without a year falls in this one, as Windows takes the year of today.
    int current_year = 2026;

    std::optional<Date> ParseDate(std::string_view text) const override;
    std::string ShortDate(Date date) const override;
    std::string LongTime(Date date) const override;
    std::string DateSeparator() const override { return "/"; }
    std::string TimeSeparator() const override { return ":"; }
    std::optional<double> ParseNumber(std::string_view text) const override;
    std::string GeneralNumber(double number) const override;
    std::string Percent(double fraction) const override;
    std::string UpperCase(std::string_view text) const override;
    std::string SortKey(std::string_view text) const override;
    std::optional<std::string> ToAnsi(std::string_view text) const override;
    std::string FromAnsi(std::string_view bytes) const override;
};

}  // namespace keldrin::test
