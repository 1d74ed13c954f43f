/*
 * A message-only window serves as the mailbox: Enqueue stores a task and posts one WM_APP, and
 * Procedure takes one task for each such message, oldest first.
 */
#include "launcher/robot/window_thread.h"

#include <stdexcept>

namespace keldrin::robot {

WindowThread::WindowThread()
    : mailbox_(CreateWindowW(L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, {}, {}, nullptr)) {
    if (!mailbox_) throw std::runtime_error("No window can be made. Is there a display?");
    SetWindowLongPtrW(mailbox_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(mailbox_.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
}

LRESULT CALLBACK WindowThread::Procedure(HWND window, UINT message, WPARAM first, LPARAM second) {
    if (message != WM_APP) return DefWindowProcW(window, message, first, second);
    // Dequeue has released the mutex before the task runs, so a task may post others, or take
    // messages and so run the next one inside itself.
    reinterpret_cast<WindowThread*>(GetWindowLongPtrW(window, GWLP_USERDATA))->Dequeue()();
    return 0;
}

void WindowThread::Enqueue(std::function<void()> task) {
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
    PostMessageW(mailbox_.get(), WM_APP, 0, 0);
}

std::function<void()> WindowThread::Dequeue() {
    const std::scoped_lock lock(mutex_);
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    return task;
}

}  // namespace keldrin::robot
