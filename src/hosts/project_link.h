// Holds the process's one reference to Microsoft Project, obtained when it is first needed.
#pragma once

#include <optional>

#include "hosts/project.h"

namespace keldrin {

class ProjectLink {
public:
    explicit ProjectLink(Automation& automation) : automation_(automation) {}

    bool IsHeld() const { return MSProjectApp.has_value(); }
    // The application object, created when none is held. Throws when it cannot be.
    const ProjectApp& App();
    // Replaces the held object by a new one; a failure keeps the old.
    void Renew();

private:
    Automation& automation_;
    std::optional<ProjectApp> MSProjectApp;
};

}  // namespace keldrin
