// The user's regional settings, as Automation applies them, so that the texts agree with those of
// the programs that the add-in drives.
#pragma once

#include "platform/regional.h"

namespace keldrin {

class Win32Regional final : public Regional {
public:
    std::optional<Date> ParseDate(std::string_view text) const override;
    std::string ShortDate(Date date) const override;
    std::string LongTime(Date date) const override;
    std::string DateSeparator() const override;
    std::string TimeSeparator() const override;

    std::optional<double> ParseNumber(std::string_view text) const override;
    std::string GeneralNumber(double number) const override;
    std::string Percent(double fraction) const override;

    std::string UpperCase(std::string_view text) const override;
    std::string SortKey(std::string_view text) const override;

    std::optional<std::string> ToAnsi(std::string_view text) const override;
    std::string FromAnsi(std::string_view bytes) const override;
};

}  // namespace keldrin
