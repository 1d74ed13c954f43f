// The error with which the stand-in turns down a request that it understood.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "platform/error.h"

namespace keldrin::standin::project {

inline Error Refusal(const std::string& why,
                     std::source_location where = std::source_location::current()) {
    constexpr std::int32_t kArgumentNotValid = 1101;
    return {kArgumentNotValid, why, where};
}

// `what` is a kind of thing, such as "filter".
inline Error NoSuch(std::string_view what, std::string_view name,
                    std::source_location where = std::source_location::current()) {
    return Refusal("There is no " + std::string(what) + " \"" + std::string(name) + "\".", where);
}

// For an argument that would change the outcome, and that the stand-in does not act on.
inline Error Unsupported(std::string_view argument,
                         std::source_location where = std::source_location::current()) {
    return Refusal("The stand-in does not support this use of " + std::string(argument) + ".",
                   where);
}

}  // namespace keldrin::standin::project
