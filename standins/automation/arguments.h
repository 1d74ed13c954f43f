// The arguments of one call to a stand-in, bound to its parameters. Stand-ins are strict: a value
// of the wrong kind throws a type mismatch, and a missing one without a fallback throws too.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation.h"

namespace keldrin::standin {

struct Parameter {
    Parameter(const char* required_name) : name(required_name) {}

    std::string_view name;
    bool required = true;
};

inline Parameter Optional(const char* name) {
    Parameter parameter(name);
    parameter.required = false;
    return parameter;
}

// The parameter under which a property write finds what is written.
inline constexpr const char* kNewValue = "NewValue";

class Arguments {
public:
    // Throws on too many arguments, on one given twice and on a required one left out.
    Arguments(std::span<const Parameter> parameters, const Invocation& invocation);

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const Variant& Value(std::string_view name) const;

    std::string Text(std::string_view name, std::optional<std::string_view> fallback = {}) const;
    double Number(std::string_view name) const;
    double NumberWithin(std::string_view name, double least, double most) const;
    std::int32_t Integer(std::string_view name, std::optional<std::int32_t> fallback = {}) const;
    // A Boolean, or a number that stands for one.
    bool Flag(std::string_view name, std::optional<bool> fallback = {}) const;

private:
    const Variant* Find(std::string_view name) const;

    std::span<const Parameter> parameters_;
    std::vector<const Variant*> values_;
    const Variant* new_value_ = nullptr;
};

}  // namespace keldrin::standin
