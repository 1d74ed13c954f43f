// Time: today's date, and waiting.
#pragma once

#include <chrono>

#include "platform/date.h"

namespace keldrin {

class Clock {
public:
    virtual ~Clock() = default;

    virtual Date Now() const = 0;
    // Blocks the thread for at least this long, whatever happens to the time of day.
    virtual void Sleep(std::chrono::milliseconds duration) = 0;
};

}  // namespace keldrin
