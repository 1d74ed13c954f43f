// Finds the task that an event's identifier names, and tests that it can be analysed.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "hosts/project.h"
#include "platform/regional.h"

namespace keldrin {

inline constexpr std::string_view kIdField = "ID";
inline constexpr std::string_view kUniqueIdField = "Unique ID";

// The identifier cannot name one task of that field.
struct BadIdentifier {
    std::string message;
};

// No task has the identifier, or the one that has it is no event to analyse.
struct UnfitEvent {
    std::string message;
};

using SearchResult = std::variant<Task, BadIdentifier, UnfitEvent>;

// `EventType` is the field to search: kIdField, kUniqueIdField or the major-event field. The view
// must show all tasks; summary tasks that it hides are shown for the time of the search.
SearchResult FindEvent(const ProjectApp& app, const Regional& regional,
                       const std::string& EventType, const std::string& EventID);

}  // namespace keldrin
