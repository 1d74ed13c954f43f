// Dates that Microsoft Project gives as text, read back in the plan's own century however the
// platform reads a two-digit year.
#pragma once

#include <optional>
#include <string_view>

#include "platform/regional.h"

namespace keldrin {

// The date that a text from Microsoft Project names, or nothing. The host writes the year with two
// digits, and the platform reads such a year in a hundred years of its own (1950 to 2049, or 1930
// to 2029 on older settings), which a plan may well leave. So a two-digit year is taken in the
// century that puts the date within fifty years of the project's start; a year written in full,
// and a date without a year, are read as the platform reads them.
std::optional<Date> ReadProjectDate(const Regional& regional, std::string_view text,
                                    Date project_start);

}  // namespace keldrin
