// The system's local time.
#pragma once

#include "platform/clock.h"

namespace keldrin {

class Win32Clock final : public Clock {
public:
    Date Now() const override;
    void Sleep(std::chrono::milliseconds duration) override;
};

}  // namespace keldrin
