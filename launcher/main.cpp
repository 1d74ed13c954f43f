// The demo's launcher. It does what a user's macro does: opens a schedule, creates the add-in and
// calls Show. Unattended, a robot then takes the user's place.
#include <fcntl.h>
#include <io.h>
#include <ole2.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "common/feedback.h"
#include "launcher/desk.h"
#include "launcher/options.h"
#include "launcher/output_folder.h"
#include "launcher/sample.h"
#include "launcher/unattended.h"
#include "platform/windows/win32_regional.h"
#include "settings/settings.h"

namespace keldrin::launcher {
namespace {

constexpr auto kLongestStep = std::chrono::minutes(5);

// The task that finishes last, of those that can be analysed.
Task LastEvent(const Tasks& tasks) {
    std::vector<Task> events = tasks.All();
    std::erase_if(events, [](const Task& task) {
        return task.Summary() || task.ActualFinish() || task.PredecessorTasks().Count() == 0;
    });
    if (events.empty()) throw std::runtime_error("No unfinished task has a predecessor");
    return *std::ranges::max_element(events.rbegin(), events.rend(), {}, &Task::Finish);
}

Task ChooseEvent(const ProjectApp& project, const Options& options) {
    const Tasks tasks = project.ActiveProject().Tasks();
    if (options.schedule && !options.event) return LastEvent(tasks);
    const std::int32_t unique_id = options.event.value_or(kSampleEvent);
    if (!TaskUIDExists(project, std::to_string(unique_id))) {
        throw std::runtime_error("No task has the Unique ID " + std::to_string(unique_id));
    }
    return tasks.ByUniqueID(unique_id);
}

// Without a date from the command line or the schedule, the event is measured against its finish.
Profile ChooseTarget(const ProjectApp& project, const Task& event, const Options& options) {
    const Win32Regional regional;
    std::optional<Date> target = event.Finish();
    if (options.target) {
        target = regional.ParseDate(*options.target);
        if (!target) throw std::invalid_argument("--target takes a date, not " + *options.target);
    } else if (event.GetField(project.TaskFieldConstant(kSampleTargetField)) != "NA") {
        return {};
    }
    return {{"cbTargetField", kUserDefinedDate}, {"txtTargetDate", regional.ShortDate(*target)}};
}

// PowerPoint's stand-in has no window from which to save.
void SavePresentation(Desk& desk, const Options& options) {
    std::optional<LateBound> presentation;
    Attempt([&] {
        presentation =
            desk.Create("PowerPoint.Application").Child("Presentation", "ActivePresentation");
    });
    if (presentation) {
        presentation->Call("SaveAs", {options.out + "\\Charts.pptx"});
    } else if (options.unattended) {
        throw std::runtime_error("The export made no presentation");
    }
}

void Launch(const Options& options) {
    const OutputFolder folder(options.out);
    Desk desk;
    desk.OpenSchedule(options.schedule.value_or(SampleSchedule()));
    const ProjectApp project = desk.Project();
    const Task event = ChooseEvent(project, options);
    const std::int32_t unique_id = event.UniqueID();
    std::cout << "Event: " << event.Name() << " (Unique ID " << unique_id << ")" << std::endl;

    // The main window offers the task in the active cell.
    project.EditGoTo(event.ID());
    desk.StoreProfile("Demo", SampleProfile(options.out));
    desk.StoreProfile("Demo", ChooseTarget(project, event, options));

    if (options.unattended) {
        robot::Robot::Work([&] { desk.ShowAddIn(); },
                           [&](robot::Robot& robot) { ChartAndExport(robot, unique_id, folder); },
                           kLongestStep);
    } else {
        desk.ShowAddIn();
    }
    SavePresentation(desk, options);
    for (const std::string& name : folder.NewFiles()) std::cout << "Made " << name << '\n';
}

}  // namespace
}  // namespace keldrin::launcher

int wmain(int argc, wchar_t** argv) {
    using namespace keldrin::launcher;
    // The output goes to a Unix terminal.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    if (FAILED(OleInitialize(nullptr))) return EXIT_FAILURE;
    int status = EXIT_SUCCESS;
    try {
        Launch(ParseOptions({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        std::cerr << "The demo failed. " << error.what() << '\n';
        status = EXIT_FAILURE;
    }
    OleUninitialize();
    return status;
}
