// Works real windows as a user would, from a second thread, while the first is inside a modal loop.
// Every wait has a time limit, and whatever a user could not do throws std::runtime_error.
#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "launcher/robot/window.h"
#include "launcher/robot/window_thread.h"

namespace keldrin::robot {

class Robot {
public:
    using Script = std::function<void(Robot&)>;

    // Calls `show`, which opens windows and blocks, and meanwhile runs the script. Afterwards it
    // closes what is still open (answering No to any question) and throws what either has thrown.
    // If `show` cannot be made to return, it ends the process.
    static void Work(const std::function<void()>& show, const Script& script,
                     std::chrono::seconds patience = std::chrono::seconds(60));

    // Waits until the window that takes input has this caption and, if given, shows this text.
    Window Await(const std::string& caption, const std::string& showing = {});
    // Waits for a system message box or the like, presses the button, and answers the text.
    std::string Answer(const std::string& caption, const std::string& button);
    // Whichever window takes input.
    Window Front();

    // Asks again and again until the condition holds. `what` is for the report if it never does.
    void WaitUntil(const std::string& what, const std::function<bool()>& condition);

    // Runs a task on the thread of the windows and of the COM objects, and answers its result.
    template <class Task>
    auto OnWindowThread(Task task) {
        return Finish(thread_.Post(std::move(task)));
    }

    // Waits for the end of such a task, or of what Window::Start began.
    template <class Result>
    Result Finish(std::future<Result> result) const {
        if (result.wait_for(patience_) != std::future_status::ready) {
            throw std::runtime_error("The windows do not respond");
        }
        return result.get();
    }

private:
    friend class Window;

    explicit Robot(std::chrono::seconds patience) : patience_(patience) {}
    void Perform(const Script& script);
    void CloseEverything();

    std::chrono::seconds patience_;
    WindowThread thread_;
    std::atomic<bool> showing_ = true;
    // Each window's latest input, which ends when its handler returns.
    std::map<HWND, std::future<void>> inputs_;
};

}  // namespace keldrin::robot
