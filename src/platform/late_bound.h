// Calls an outside object by member name. Every look-up may cross a process, so its result is
// remembered for all objects of the same kind that were reached from the same root.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/automation.h"

namespace keldrin {

// A positional argument, `value`, or one made by Named. Positional ones come first.
struct Argument {
    template <std::convertible_to<Variant> Value>
    Argument(const Value& positional) : value(positional) {}

    std::string_view name;
    Variant value;
};

// `parameter` is a literal.
inline Argument Named(std::string_view parameter, const Variant& value) {
    Argument argument(value);
    argument.name = parameter;
    return argument;
}

class LateBound {
public:
    using Arguments = std::vector<Argument>;

    // `kind` is a literal that names the object's class, such as "Task". Throws on an empty
    // reference.
    LateBound(ObjectRef object, std::string_view kind);

    // Calls a method or reads a property.
    Variant Call(std::string_view member, const Arguments& arguments = {}) const;
    void Put(std::string_view member, Variant value) const;

    // Call, for a member that gives an object. Throws when it gives the empty reference.
    LateBound Child(std::string_view kind, std::string_view member,
                    const Arguments& arguments = {}) const;
    std::optional<LateBound> OptionalChild(std::string_view kind, std::string_view member,
                                           const Arguments& arguments = {}) const;

    // One item of a collection, through its default member.
    LateBound Item(std::string_view kind, Variant index) const;
    // All items of a collection but the empty ones.
    std::vector<LateBound> Items(std::string_view kind) const;

private:
    using IdCache = std::unordered_map<std::string, std::vector<DispatchId>>;

    LateBound(ObjectRef object, std::string_view kind, std::shared_ptr<IdCache> ids);
    const std::vector<DispatchId>& IdsOf(std::span<const std::string_view> names) const;

    ObjectRef object_;
    std::string_view kind_;
    std::shared_ptr<IdCache> ids_;
};

}  // namespace keldrin
