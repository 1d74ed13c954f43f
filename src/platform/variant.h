// A value as it travels to and from an outside program.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/date.h"

namespace keldrin {

class Dispatch;

// An outside object. Null is the empty reference: a value like any other, as for a blank row.
using ObjectRef = std::shared_ptr<Dispatch>;

// A 16-bit integer that the callee wants passed by reference.
struct Int16ByRef {
    std::int16_t value;
    bool operator==(const Int16ByRef&) const = default;
};

class Variant {
public:
    using Value = std::variant<std::monostate, bool, std::int16_t, Int16ByRef, std::int32_t, double,
                               Date, std::string, ObjectRef>;

    Variant() = default;
    Variant(bool value) : value_(value) {}
    Variant(std::int16_t value) : value_(value) {}
    Variant(Int16ByRef value) : value_(value) {}
    Variant(std::int32_t value) : value_(value) {}
    Variant(double value) : value_(value) {}
    Variant(Date value) : value_(value) {}
    Variant(std::string value) : value_(std::move(value)) {}
    Variant(std::string_view value) : value_(std::string(value)) {}
    Variant(const char* value) : value_(std::string(value)) {}
    template <class Object>
    Variant(std::shared_ptr<Object> value) : value_(ObjectRef(std::move(value))) {}

    bool IsEmpty() const { return If<std::monostate>() != nullptr; }
    bool IsNumber() const;

    // The value when it is of exactly this kind, else null.
    template <class Kind>
    const Kind* If() const {
        return std::get_if<Kind>(&value_);
    }
    const Value& Get() const { return value_; }
    Value& Get() { return value_; }

    // Conversions that need no regional settings; each throws a type mismatch otherwise.
    bool ToBool() const;
    double ToNumber() const;         // also of a text of plain digits
    std::int32_t ToInteger() const;  // a half rounds to the even neighbour
    Date ToDate() const;
    std::string ToText() const;  // an object gives its default member
    ObjectRef ToObject() const;  // an empty value gives the empty reference

    bool operator==(const Variant&) const = default;

private:
    Value value_;
};

// The nearest whole number, a half going to the even neighbour. Throws when it does not fit.
std::int32_t RoundToInteger(double number);
// Throws when it does not fit.
std::int16_t ToInt16(std::int32_t number);

}  // namespace keldrin
