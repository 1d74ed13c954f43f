// A user's desk under Wine: the (stand-in) host with a schedule, a stored profile, and the few
// calls with which a macro starts the add-in. All of it goes through COM, on the calling thread.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "hosts/project.h"
#include "platform/late_bound.h"
#include "platform/windows/com_automation.h"

namespace keldrin::launcher {

// Properties of Keldrin2016.ProfileData.
using Profile = std::vector<std::pair<std::string_view, Variant>>;

class Desk {
public:
    Desk();

    void OpenSchedule(std::string_view path) const;
    // Makes it the default profile, and changes in it just these properties.
    void StoreProfile(std::string_view name, const Profile& properties);
    // Returns when the main window has closed.
    void ShowAddIn();

    ProjectApp Project() const { return ProjectApp(project_); }
    LateBound Create(std::string_view prog_id);

private:
    ComAutomation automation_;
    ObjectRef project_;
};

}  // namespace keldrin::launcher
