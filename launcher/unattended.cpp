#include "launcher/unattended.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/product.h"
#include "common/text.h"
#include "launcher/add_in_windows.h"

namespace keldrin::launcher {
namespace {

using robot::Robot;
using robot::Window;

void Say(const std::string& line) {
    std::cout << line << std::endl;
}

[[noreturn]] void Reject(const Window& intruder) {
    throw std::runtime_error("The add-in opened " + intruder.Description());
}

// Reads out a message and acknowledges it. Any other window has no business here.
void DealWith(const Window& intruder) {
    if (intruder.Caption() != product::kDisplayName) Reject(intruder);
    Say("  Message: " + Join(intruder.Labels(), " "));
    intruder.Click("OK");
}

// Presses the button and reads out the status line until its work is done.
void PressAndWatch(Robot& robot, const Window& window, const std::string& button) {
    std::future<void> work = window.Start(button);
    std::string last_status;
    robot.WaitUntil("the end of " + button, [&] {
        const std::string status = window.Status();
        if (status != std::exchange(last_status, status) && !status.empty()) Say("  " + status);
        if (const Window front = robot.Front(); front.Handle() != window.Handle()) DealWith(front);
        return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    work.get();
}

// The first window after the splash, which has no caption, must be the main one.
Window OpenMainWindow(Robot& robot) {
    robot.WaitUntil("the splash window to close", [&] { return !robot.Front().Caption().empty(); });
    const Window first = robot.Front();
    if (std::ranges::count(first.Labels(), "Event Field") == 0) Reject(first);
    return AwaitMainWindow(robot);
}

void Export(Robot& robot, const Window& main, const std::vector<std::string>& new_files) {
    main.Menu("Export to PowerPoint");
    const Window window = robot.Await("Export to PowerPoint");
    PressAndWatch(robot, window, "Find Now");

    // The folder may also hold the charts of earlier runs.
    const std::vector<robot::Texts> rows = window.Rows();
    std::vector<int> wanted;
    for (int row = 0; row < std::ssize(rows); ++row) {
        if (std::ranges::binary_search(new_files, rows[row].front())) wanted.push_back(row);
    }
    window.SelectRows(wanted);
    window.Click("Force (4:3) Aspect Ratio");  // the slides that a page fills by default
    PressAndWatch(robot, window, "Export to PPT");
    window.Close();
}

}  // namespace

void ChartAndExport(Robot& robot, std::int32_t event, const OutputFolder& folder) {
    const Window main = OpenMainWindow(robot);
    Say("Typing the event and pressing Run");
    main.Choose("Event Field", "Unique ID");
    main.Type("Event", std::to_string(event));
    PressAndWatch(robot, main, "Run");

    const std::vector<std::string> new_files = folder.NewFiles();
    const auto is_master = [](const std::string& name) { return Contains(name, " Master."); };
    if (std::ranges::none_of(new_files, is_master)) {
        throw std::runtime_error("The run made no master chart");
    }
    Say("Exporting the charts to PowerPoint");
    Export(robot, main, new_files);
    main.Menu("Exit");
}

}  // namespace keldrin::launcher
