// Counts what a stand-in is asked, and lets a test make one of its calls fail.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace keldrin::standin {

struct Traffic {
    std::int64_t calls = 0;
    std::int64_t look_ups = 0;
    std::int64_t live_objects = 0;
    // The call that brings `calls` to this number is refused and has no effect. 0: none is.
    std::int64_t failing_call = 0;
    // Sees every call before it is made or refused; what it throws refuses the call.
    std::function<void(std::string_view kind, std::string_view member, bool is_write)> on_call;
};

}  // namespace keldrin::standin
