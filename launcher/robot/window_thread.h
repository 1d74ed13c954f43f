// Runs small tasks on the thread that owns the windows, whenever that thread takes its messages.
// There a task sees the windows at rest, and may ask about focus and keyboard.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/windows/scoped.h"

namespace keldrin::robot {

class WindowThread {
public:
    // Make it, and let it go, on the thread that owns the windows.
    WindowThread();

    // The task may outlast its caller's patience, so it must own all that it uses.
    template <class Task>
    auto Post(Task task) {
        auto packaged = std::make_shared<std::packaged_task<decltype(task())()>>(std::move(task));
        auto result = packaged->get_future();
        Enqueue([packaged] { (*packaged)(); });
        return result;
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM first, LPARAM second);
    void Enqueue(std::function<void()> task);
    std::function<void()> Dequeue();

    std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
    Scoped<HWND, DestroyWindow> mailbox_;
};

}  // namespace keldrin::robot
