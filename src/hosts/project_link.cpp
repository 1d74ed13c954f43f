#include "hosts/project_link.h"

namespace keldrin {

const ProjectApp& ProjectLink::App() {
    if (!IsHeld()) Renew();
    return *MSProjectApp;
}

void ProjectLink::Renew() {
    MSProjectApp = ProjectApp(automation_.Create(ProjectApp::kProgId));
}

}  // namespace keldrin
