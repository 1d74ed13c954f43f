// Numbers as programs write them, whatever the regional settings are.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace keldrin {

// Nothing unless all of the text is one number that fits. An integer may be given a `base`.
template <class Number>
std::optional<Number> ParsePlainNumber(std::string_view text, auto... base) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, number, base...);
    if (fault != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace keldrin
