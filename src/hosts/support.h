// The maker's support component, which takes error reports and knows of updates. It need not be
// installed, so neither function fails.
#pragma once

#include <string>
#include <string_view>

#include "platform/automation.h"

namespace keldrin {

void SubmitErrorReport(Automation& automation, std::string_view report);

// The name of the update page; empty when no update is known.
std::string FetchUpdateInfo(Automation& automation);

}  // namespace keldrin
