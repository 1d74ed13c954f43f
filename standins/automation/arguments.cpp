/*
 * Binds the values of one call to the parameters of the member called, by position and then by
 * name, and checks that the required ones are there. The readers then look a value up by parameter
 * name and convert it or throw. The values are not copied, so the invocation must outlive this
 * object.
 */
#include "standins/automation/arguments.h"

#include <algorithm>

#include "platform/error.h"

namespace keldrin::standin {
namespace {

Error WrongKind(std::string_view name, std::string_view wanted) {
    return {errors::kTypeMismatch,
            "Type mismatch: " + std::string(name) + " must be " + std::string(wanted)};
}

Error Missing(std::string_view name) {
    return {errors::kArgumentNotOptional, "Argument not optional: " + std::string(name)};
}

}  // namespace

Arguments::Arguments(std::span<const Parameter> parameters, const Invocation& invocation)
    : parameters_(parameters), values_(parameters.size()) {
    std::span positional(invocation.positional);
    if (invocation.access == Access::Put) {
        if (positional.empty()) throw Missing(kNewValue);
        // A write carries its new value as the last positional argument, and any before it are
        // indexes. Writing "x" with the positional values 3 and "x" leaves 3 for the first
        // parameter.
        new_value_ = &positional.back();
        positional = positional.first(positional.size() - 1);
    }
    // Must come before the copy below, which would otherwise run past the end of values_.
    if (positional.size() > values_.size()) {
        throw Error(errors::kWrongArgumentCount, "Wrong number of arguments");
    }
    std::ranges::transform(positional, values_.begin(), [](const Variant& v) { return &v; });
    for (const auto& [parameter, value] : invocation.named) {
        // A negative id becomes a huge index here and fails the range test.
        const auto index = static_cast<std::size_t>(parameter);
        if (index >= values_.size() || values_[index]) {
            throw Error(errors::kUnknownArgument, "Named argument not found, or given twice");
        }
        values_[index] = &value;
    }
    // Checked last, since a required parameter may be filled by position or by name.
    for (const Parameter& parameter : parameters) {
        if (parameter.required && !Has(parameter.name)) throw Missing(parameter.name);
    }
}

const Variant& Arguments::Value(std::string_view name) const {
    if (const Variant* value = Find(name)) return *value;
    throw Missing(name);
}

std::string Arguments::Text(std::string_view name, std::optional<std::string_view> fallback) const {
    // The fallback covers absence alone; a value of the wrong kind still throws.
    if (fallback && !Has(name)) return std::string(*fallback);
    if (const auto* text = Value(name).If<std::string>()) return *text;
    throw WrongKind(name, "a text");
}

double Arguments::Number(std::string_view name) const {
    if (!Value(name).IsNumber()) throw WrongKind(name, "a number");
    return Value(name).ToNumber();
}

double Arguments::NumberWithin(std::string_view name, double least, double most) const {
    const double number = Number(name);
    // Both bounds are allowed. Written as a test for being inside, it also refuses NaN, which
    // fails each comparison.
    if (number >= least && number <= most) return number;
    throw Error(errors::kInvalidArgument, std::string(name) + " is out of range");
}

std::int32_t Arguments::Integer(std::string_view name, std::optional<std::int32_t> fallback) const {
    return fallback && !Has(name) ? *fallback : RoundToInteger(Number(name));
}

bool Arguments::Flag(std::string_view name, std::optional<bool> fallback) const {
    if (fallback && !Has(name)) return *fallback;
    if (const auto* flag = Value(name).If<bool>()) return *flag;
    // So 0 is false and -1 is true, while a text throws in Number.
    return Number(name) != 0;
}

const Variant* Arguments::Find(std::string_view name) const {
    if (name == kNewValue) return new_value_;
    const auto parameter = std::ranges::find(parameters_, name, &Parameter::name);
    if (parameter == parameters_.end()) {
        throw Error(errors::kInternal, "No parameter is named " + std::string(name));
    }
    // values_ runs parallel to parameters_, with null where nothing was given.
    const Variant* value = values_[static_cast<std::size_t>(parameter - parameters_.begin())];
    // An optional argument that a script skips arrives empty.
    return value && value->IsEmpty() && !parameter->required ? nullptr : value;
}

}  // namespace keldrin::standin
