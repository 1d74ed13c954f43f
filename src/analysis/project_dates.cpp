#include "analysis/project_dates.h"

#include <algorithm>
#include <cctype>

namespace keldrin {
namespace {

constexpr int kCentury = 100;
constexpr int kReach = kCentury / 2;

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The date is the text's first word with a digit in it, whatever the separators or the order of
// its day, month and year: "16.01.60" in "16.01.60 08:00". Its year has two digits when it is
// three numbers of two digits at most.
bool HasTwoDigitYear(std::string_view text) {
    const auto first = std::ranges::find_if(text, IsDigit);
    std::string_view date(first, std::find_if(first, text.end(), IsBlank));
    int numbers = 0;
    while (!date.empty()) {
        const auto digits =
            static_cast<std::size_t>(std::ranges::find_if_not(date, IsDigit) - date.begin());
        if (digits > 2) return false;
        if (digits > 0) ++numbers;
        date.remove_prefix(std::max<std::size_t>(digits, 1));
    }
    return numbers == 3;
}

}  // namespace

std::optional<Date> ReadProjectDate(const Regional& regional, std::string_view text,
                                    Date project_start) {
    std::optional<Date> date = regional.ParseDate(text);
    if (!date || !HasTwoDigitYear(text)) return date;
    const Date earliest = AddYears(project_start, -kReach);
    const Date latest = AddYears(project_start, kReach);
    while (*date < earliest) *date = AddYears(*date, kCentury);
    while (*date >= latest) *date = AddYears(*date, -kCentury);
    return date;
}

}  // namespace keldrin
