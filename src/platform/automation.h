// The seam to outside programs: objects whose members are found by name and called by number, and
// the means to create them. Callers use it through LateBound.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/variant.h"

namespace keldrin {

using DispatchId = std::int32_t;
inline constexpr DispatchId kDefaultMember = 0;

enum class Access {
    Get,  // calls a method or reads a property
    Put,  // writes a property; the value is the last positional argument
};

struct NamedValue {
    DispatchId parameter;
    Variant value;
};

struct Invocation {
    DispatchId member;
    Access access = Access::Get;
    std::vector<Variant> positional;  // first argument first
    std::vector<NamedValue> named;
};

// Every function throws Error when the object refuses.
class Dispatch {
public:
    virtual ~Dispatch() = default;

    // `names` is a member followed by names of its parameters; the result has an id for each.
    virtual std::vector<DispatchId> LookUp(std::span<const std::string_view> names) = 0;
    virtual Variant Invoke(const Invocation& invocation) = 0;
    // The items of a collection, in its own order.
    virtual std::vector<Variant> Enumerate() = 0;
};

// Both functions throw Error rather than return the empty reference.
class Automation {
public:
    virtual ~Automation() = default;

    virtual ObjectRef Create(std::string_view prog_id) = 0;
    // An object of the class that holds the document at `path`.
    virtual ObjectRef OpenDocument(std::string_view path, std::string_view prog_id) = 0;
};

}  // namespace keldrin
