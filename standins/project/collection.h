// A collection whose items are fixed when it is made: Count, enumeration, and Item by position or,
// where the items have names, by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "standins/automation/served_object.h"

namespace keldrin::standin::project {

struct CollectionSource {
    std::size_t count;
    std::function<Variant(std::size_t index)> item;  // from 0
    std::function<Variant(const std::string& name)> named_item;
};

// `kind` is a literal.
ObjectRef MakeCollection(std::string_view kind, std::shared_ptr<Traffic> traffic,
                         CollectionSource source);

// The argument "Index", which counts from 1, as an index from 0. Throws unless it is below `count`.
std::size_t PositionIn(std::size_t count, const Arguments& arguments);

inline Variant CountValue(std::size_t count) {
    return static_cast<std::int32_t>(count);
}

}  // namespace keldrin::standin::project
