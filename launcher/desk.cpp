/*
 * Works the host and the add-in by name through late-bound calls; one host object lasts as long as
 * the desk, while each profile or add-in object is created for its call.
 */
#include "launcher/desk.h"

namespace keldrin::launcher {

Desk::Desk() : project_(automation_.Create(ProjectApp::kProgId)) {}

void Desk::OpenSchedule(std::string_view path) const {
    LateBound(project_, "Application").Call("FileOpenEx", {Named("Name", path)});
}

void Desk::StoreProfile(std::string_view name, const Profile& properties) {
    const LateBound profile = Create("Keldrin2016.ProfileData");
    profile.Put("ProfileName", name);
    for (const auto& [property, value] : properties) profile.Put(property, value);
    profile.Call("Save");
}

void Desk::ShowAddIn() {
    Create("Keldrin2016.Keldrin").Call("Show");
}

LateBound Desk::Create(std::string_view prog_id) {
    return {automation_.Create(prog_id), "Object"};
}

}  // namespace keldrin::launcher
