// Stands in for the maker's support component. Beyond the component's members, a script can read
// `LastReport` and write `UpdateInfo`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/variant.h"
#include "standins/automation/traffic.h"

namespace keldrin::standin {

struct SupportReport {
    std::string application_name;
    std::string version;  // "major.minor.revision"
    std::string display_name;
    std::string text;

    bool operator==(const SupportReport&) const = default;
};

// The maker's end of the line, which outlives the components that talk to it.
struct SupportDesk {
    std::vector<SupportReport> reports;
    std::string update_page;  // empty: no update is on offer
    std::shared_ptr<Traffic> traffic = std::make_shared<Traffic>();
};

ObjectRef NewSupportComponent(std::shared_ptr<SupportDesk> desk);

}  // namespace keldrin::standin
