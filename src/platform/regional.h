// The user's regional settings: how dates and numbers read as text, letter case and order, and
// the ANSI code page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/date.h"

namespace keldrin {

class Regional {
public:
    virtual ~Regional() = default;

    // The platform's date test: nothing for a text that is no date.
    virtual std::optional<Date> ParseDate(std::string_view text) const = 0;
    // The named formats "Short Date" and "Long Time".
    virtual std::string ShortDate(Date date) const = 0;
    virtual std::string LongTime(Date date) const = 0;
    virtual std::string DateSeparator() const = 0;
    virtual std::string TimeSeparator() const = 0;

    // The platform's numeric test: nothing for a text that is no number.
    virtual std::optional<double> ParseNumber(std::string_view text) const = 0;
    // Up to 15 significant digits, without grouping.
    virtual std::string GeneralNumber(double number) const = 0;
    // A fraction as a percentage without decimal places: 0.03 gives "3%".
    virtual std::string Percent(double fraction) const = 0;

    virtual std::string UpperCase(std::string_view text) const = 0;
    // Bytes that compare as the texts do in a sorted list, which ignores case.
    virtual std::string SortKey(std::string_view text) const = 0;
    // Negative when `a` comes first in such a list.
    int Collate(std::string_view a, std::string_view b) const {
        return SortKey(a).compare(SortKey(b));
    }

    // Nothing when the code page cannot hold the text exactly.
    virtual std::optional<std::string> ToAnsi(std::string_view text) const = 0;
    virtual std::string FromAnsi(std::string_view bytes) const = 0;
};

}  // namespace keldrin
