// Helpers for UTF-8 text that do not depend on regional settings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace keldrin {

bool Contains(std::string_view text, std::string_view part);
// Whether the text is one or more of the digits 0 to 9.
bool IsDigits(std::string_view text);

// Without the blanks at both ends.
std::string_view Trim(std::string_view text);

// All pieces, the empty ones included. An empty text has none.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// Both count characters, not bytes.
std::size_t Length(std::string_view text);
std::string_view Left(std::string_view text, std::size_t count);

// For names that programs give; what a user typed takes Regional::UpperCase.
std::string AsciiLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Puts `replacement` in place of each of the nine characters that a file name cannot hold.
std::string CleanFileName(std::string_view text, std::string_view replacement);

}  // namespace keldrin
