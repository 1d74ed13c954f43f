// The platform in memory with the stand-in for Microsoft Project installed, for the tests of a
// subsystem's windows. Whoever includes this links keldrin_hosts and test_schedules.
#pragma once

#include <string>

#include "hosts/project_link.h"
#include "standins/project/project_host.h"
#include "tests/support/recording_feedback.h"
#include "tests/support/test_platform.h"

namespace keldrin::test {

struct ProjectPlatform : TestPlatform {
    ProjectPlatform() {
        automation.classes[std::string(ProjectApp::kProgId)] = [this] {
            return host.Application();
        };
    }

    standin::ProjectHost host{files, regional};
    ProjectLink project{automation};
    RecordingFeedback feedback{windowing};
};

}  // namespace keldrin::test
