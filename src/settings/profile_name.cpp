#include "settings/profile_name.h"

#include "common/text.h"

namespace keldrin {

bool IsDefaultProfile(std::string_view name) {
    return EqualsIgnoringCase(name, kDefaultProfile);
}

bool IsValidProfileName(std::string_view name) {
    // A backslash would start a sub-key, and a NUL from a COM caller would cut the path short.
    using std::operator""sv;
    return !Trim(name).empty() && name.find_first_of("\\\0"sv) == std::string_view::npos;
}

}  // namespace keldrin
