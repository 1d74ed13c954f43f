/*
 * Reads and writes dates, numbers and text by fixed rules instead of the machine's own settings.
 * day_first switches the order of day and month, the clock and the number marks together. Text is
 * handled as UTF-8; ToAnsi narrows it to one byte per character and FromAnsi widens it again.
 */
#include "tests/support/fixed_regional.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/text.h"
#include "platform/plain_number.h"

namespace keldrin::test {

// Like Windows, this takes a time of day, a year-first date and a date without a year, but no name
// of a weekday.
std::optional<Date> FixedRegional::ParseDate(std::string_view text) const {
    const std::string input(Trim(text));
    DateParts p{};
    int used = 0;
    if (std::sscanf(input.c_str(), "%4d-%2d-%2d%n", &p.year, &p.month, &p.day, &used) != 3) {
        // %n notes where the date ends, 3 for "3/4" or past the year if there is one, so that the
        // rest can be read as a time. The failed first scan may have left a number in p.year, so a
        // date without a year must set it again.
        const int parts =
            std::sscanf(input.c_str(), "%2d/%2d%n/%4d%n", &p.month, &p.day, &used, &p.year, &used);
        if (parts < 2) return std::nullopt;
        if (parts == 2) p.year = current_year;
        if (day_first) std::swap(p.month, p.day);
        if (p.year < 100) {
            const int first = two_digit_years_from;
            // With 1950, 49 gains 1900 + 100 and becomes 2049, while 50 gains 1900 and becomes
            // 1950.
            p.year += first - first % 100 + (p.year < first % 100 ? 100 : 0);
        }
    }
    const std::string time = input.substr(used);
    if (!time.empty() &&
        std::sscanf(time.c_str(), " %2d:%2d:%2d", &p.hour, &p.minute, &p.second) < 2) {
        return std::nullopt;
    }
    // 12 AM becomes 12 % 12 = 0, 12 PM stays 12 and 3 PM becomes 15.
    if (time.ends_with("M")) p.hour = p.hour % 12 + (time.ends_with("PM") ? 12 : 0);
    if (!(std::chrono::year{p.year} / p.month / p.day).ok()) return std::nullopt;
    return MakeDate(p.year, p.month, p.day, p.hour, p.minute, p.second);
}

std::string FixedRegional::ShortDate(Date date) const {
    const DateParts p = PartsOf(date);
    return day_first ? fmt::format("{:02}/{:02}/{}", p.day, p.month, p.year)
                     : fmt::format("{}/{}/{}", p.month, p.day, p.year);
}

std::string FixedRegional::LongTime(Date date) const {
    const DateParts p = PartsOf(date);
    return day_first ? fmt::format("{:02}:{:02}:{:02}", p.hour, p.minute, p.second)
                     : fmt::format("{}:{:02}:{:02} {}", (p.hour + 11) % 12 + 1, p.minute, p.second,
                                   p.hour < 12 ? "AM" : "PM");
}

std::optional<double> FixedRegional::ParseNumber(std::string_view text) const {
    std::string plain(Trim(text));
    // Grouping marks must go first: with day_first, "1.234,5" becomes "1234,5" and then "1234.5".
    // In the other order the new point would be erased too.
    std::erase(plain, day_first ? '.' : ',');
    std::ranges::replace(plain, ',', '.');
    if (plain.starts_with('+')) plain.erase(0, 1);
    const std::optional<double> number = ParsePlainNumber<double>(plain);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string FixedRegional::GeneralNumber(double number) const {
    std::string text = fmt::format("{:.15g}", number);
    if (day_first) std::ranges::replace(text, '.', ',');
    return text;
}

std::string FixedRegional::Percent(double fraction) const {
    return fmt::format("{}%", std::lround(fraction * 100));
}

std::string FixedRegional::UpperCase(std::string_view text) const {
    std::string upper(text);
    char previous = 0;
    for (char& c : upper) {
        // In UTF-8 these letters are C3 A0 to C3 BE, 0x20 above their capitals: é (C3 A9) becomes
        // É (C3 89). C3 B7 is the division sign, and the capital of ÿ (C3 BF) lies outside
        // Latin-1, so both stay.
        const bool latin1 = previous == '\xC3' && c >= '\xA0' && c <= '\xBE' && c != '\xB7';
        previous = c;
        if (latin1 || (c >= 'a' && c <= 'z')) c = static_cast<char>(c - 0x20);
    }
    return upper;
}

std::string FixedRegional::SortKey(std::string_view text) const {
    return UpperCase(text);
}

std::optional<std::string> FixedRegional::ToAnsi(std::string_view text) const {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            bytes += text[i];
        } else if ((lead == 0xC2 || lead == 0xC3) && ++i < text.size()) {
            // The two low bits of the lead go on top: C3 A9 gives C0 | 29 = E9. A lead byte at the
            // very end, or any other lead, fails the whole text.
            bytes += static_cast<char>((lead & 0x03) << 6 | (text[i] & 0x3F));
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

std::string FixedRegional::FromAnsi(std::string_view bytes) const {
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) text += static_cast<char>(0xC0 | byte >> 6);
        text += byte >= 0x80 ? static_cast<char>(0x80 | (byte & 0x3F)) : c;
    }
    return text;
}

}  // namespace keldrin::test
