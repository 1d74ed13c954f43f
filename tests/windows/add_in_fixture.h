// The real DLL and its real windows on a desk that is ready for a run: the sample schedule is open
// in the stand-in host, and its profile is the default one. The DLL keeps its state while the
// process lives, so each case needs a process of its own (no ONE_PROCESS).
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "launcher/add_in_windows.h"
#include "launcher/desk.h"
#include "launcher/robot/robot.h"
#include "launcher/sample.h"
#include "platform/windows/win32_files.h"

namespace keldrin::test {

using launcher::AcknowledgeMessage;
using launcher::kSampleEvent;
using robot::Held;
using robot::Robot;
using robot::Window;

class AddInFixture : public testing::Test {
protected:
    static constexpr const char* kProfile = "Sample";
    static constexpr const char* kChartFolder = "C:\\Charts";

    AddInFixture() {
        files.CreateFolder(kChartFolder);
        desk.OpenSchedule(launcher::SampleSchedule());
        desk.StoreProfile(kProfile, launcher::SampleProfile(kChartFolder));
    }

    // Shows the add-in, hands its main window to the script, and closes what that leaves open. The
    // script has a thread of its own: it reaches COM objects through Robot::OnWindowThread.
    void Work(const std::function<void(Robot&, const Window& main)>& script) {
        Robot::Work([this] { desk.ShowAddIn(); },
                    [&](Robot& robot) { script(robot, launcher::AwaitMainWindow(robot)); });
    }

    // Leaves NAME.png in the folder that KELDRIN_PICTURES names (such as Z:/tmp), if it is set.
    static void Portray(const Window& window, const std::string& name) {
        if (const char* folder = std::getenv("KELDRIN_PICTURES")) {
            window.TakePicture(folder + ("/" + name) + ".png");
        }
    }

    // All that a run must put back.
    std::vector<Variant> ProjectState() const {
        const Project active = project.ActiveProject();
        std::vector<Variant> state{active.CurrentView(), active.CurrentTable(),
                                   project.Calculation()};
        for (const Task& task : active.Tasks().All()) {
            state.insert(state.end(), {task.UniqueID(), task.ConstraintType(),
                                       task.ConstraintDate(), task.Deadline(), task.Finish()});
        }
        return state;
    }

    Win32Files files;
    launcher::Desk desk;
    const ProjectApp project = desk.Project();
};

}  // namespace keldrin::test
