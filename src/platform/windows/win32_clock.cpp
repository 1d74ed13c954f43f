#include "platform/windows/win32_clock.h"

#include "platform/windows/system_time.h"

namespace keldrin {

Date Win32Clock::Now() const {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return FromSystemTime(now);
}

void Win32Clock::Sleep(std::chrono::milliseconds duration) {
    using std::chrono::steady_clock;
    const auto end = steady_clock::now() + duration;
    // Windows may wake a thread up to one tick early.
    while (duration.count() > 0) {
        ::Sleep(static_cast<DWORD>(duration.count()));
        duration = std::chrono::ceil<std::chrono::milliseconds>(end - steady_clock::now());
    }
}

}  // namespace keldrin
