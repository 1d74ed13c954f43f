/*
 * Work runs the windows on the calling thread and the script on a second one. The script's waits
 * all go through WaitUntil, which polls a condition; the conditions here look at the windows by
 * tasks sent to the window thread. Once `show` has returned, showing_ turns false, which cuts the
 * waits short, and the calling thread serves the remaining tasks until the second thread is done.
 */
#include "launcher/robot/robot.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <thread>

#include "common/text.h"

namespace keldrin::robot {
namespace {

using namespace std::chrono_literals;

constexpr auto kPollingPause = 10ms;

bool Shows(HWND window, const std::string& text) {
    const Texts texts = TextsIn(window);
    return text.empty() || std::ranges::find(texts, text) != texts.end();
}

// A Yes/No message box has no working close button, so it gets No instead. Posting, unlike
// sending, does not wait for the window's handler.
void AskToClose(HWND window) {
    if (GetDlgItem(window, IDNO)) {
        PostMessageW(window, WM_COMMAND, IDNO, 0);
    } else {
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
}

// Takes over from the modal loop, which has ended. Only WM_APP messages are dispatched; others
// stay in the queue.
void TakeMessagesUntilReady(const std::future<void>& result) {
    while (result.wait_for(1ms) != std::future_status::ready) {
        for (MSG message; PeekMessageW(&message, nullptr, WM_APP, WM_APP, PM_REMOVE);) {
            DispatchMessageW(&message);
        }
    }
}

std::exception_ptr FailureOf(const std::function<void()>& work) {
    try {
        work();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

}  // namespace

void Robot::Work(const std::function<void()>& show, const Script& script,
                 std::chrono::seconds patience) {
    Robot robot(patience);
    std::future<void> performance = std::async(std::launch::async, [&] { robot.Perform(script); });
    const std::exception_ptr failure = FailureOf(show);
    // Must precede the wait below, since CloseEverything on the other thread goes on until it sees
    // this.
    robot.showing_ = false;
    TakeMessagesUntilReady(performance);
    // If both have failed, the failure of `show` is the one thrown.
    if (failure) std::rethrow_exception(failure);
    performance.get();
}

Window Robot::Await(const std::string& caption, const std::string& showing) {
    HWND found = nullptr;
    WaitUntil("the window \"" + caption + "\"" + (showing.empty() ? "" : " with " + showing), [&] {
        // The strings are captured by copy because the task may still run after Finish has given
        // up on it and this call has ended.
        found = OnWindowThread([caption, showing] {
            HWND front = FrontDialog();
            return front && TextOf(front) == caption && Shows(front, showing) ? front : nullptr;
        });
        return found != nullptr;
    });
    return {*this, found};
}

std::string Robot::Answer(const std::string& caption, const std::string& button) {
    const Window question = Await(caption, button);
    // The text is read before the click, which may close the window.
    std::string text = Join(question.Labels(), "\n");
    question.Click(button);
    return text;
}

Window Robot::Front() {
    HWND found = nullptr;
    WaitUntil("a window", [&] { return (found = OnWindowThread(FrontDialog)) != nullptr; });
    return {*this, found};
}

void Robot::WaitUntil(const std::string& what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience_;
    while (true) {
        // Decided before the condition is tested, so that the condition gets one last test after
        // the deadline or after `show` has returned.
        const bool last_try = !showing_ || std::chrono::steady_clock::now() > deadline;
        if (condition()) return;
        if (last_try) {
            throw std::runtime_error("Waited in vain for " + what + "; in front is " +
                                     OnWindowThread([] { return Describe(FrontDialog()); }));
        }
        std::this_thread::sleep_for(kPollingPause);
    }
}

void Robot::Perform(const Script& script) {
    // A failure of the script is kept until the windows are closed, because `show` cannot return
    // before that.
    const std::exception_ptr failure = FailureOf([&] { script(*this); });
    try {
        CloseEverything();
    } catch (const std::exception& error) {
        // The other thread is stuck inside `show`, so there is no one to throw to.
        std::cerr << error.what() << std::endl;
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    }
    if (failure) std::rethrow_exception(failure);
}

void Robot::CloseEverything() {
    WaitUntil("all windows to close", [this] {
        // Only the dialog in front is asked each time. Closing it may uncover another or raise a
        // question, which the next round deals with.
        OnWindowThread([] {
            if (HWND front = FrontDialog()) AskToClose(front);
        });
        return !showing_;
    });
}

}  // namespace keldrin::robot
