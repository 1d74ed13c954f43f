// Texts and addresses that speak for the maker.
#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace keldrin {

// The copyright notice, with the current year.
std::string MakersNotice(const Clock& clock);

// Always a page directly under the maker's web address, whatever `UpdateInfo` holds.
std::string UpdatePageAddress(std::string_view UpdateInfo);

}  // namespace keldrin
