/*
 * Converts a dynamically typed value to one wanted type by trying the stored kinds in turn, and
 * throws a type mismatch when none fits. Number, truth and integer conversions all pass through
 * ToNumber, so they accept the same kinds of input. Rounding and range checks sit in the free
 * functions at the end, which throw an overflow instead.
 */
#include "platform/variant.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/automation.h"
#include "platform/error.h"
#include "platform/plain_number.h"

namespace keldrin {
namespace {

Error TypeMismatch(std::source_location where = std::source_location::current()) {
    return {errors::kTypeMismatch, "Type mismatch", where};
}

}  // namespace

bool Variant::IsNumber() const {
    // A flag or a text of digits does not count here, although ToNumber accepts both.
    return If<std::int16_t>() || If<Int16ByRef>() || If<std::int32_t>() || If<double>();
}

bool Variant::ToBool() const {
    return ToNumber() != 0;
}

double Variant::ToNumber() const {
    if (IsEmpty()) return 0;
    // True is -1, as in Automation, where all bits of a true value are set.
    if (const auto* flag = If<bool>()) return *flag ? -1 : 0;
    if (const auto* number = If<std::int16_t>()) return *number;
    if (const auto* number = If<Int16ByRef>()) return number->value;
    if (const auto* number = If<std::int32_t>()) return *number;
    if (const auto* number = If<double>()) return *number;
    if (const auto* text = If<std::string>()) {
        if (const auto number = ParsePlainNumber<std::int32_t>(*text)) return *number;
    }
    throw TypeMismatch();
}

std::int32_t Variant::ToInteger() const {
    return RoundToInteger(ToNumber());
}

Date Variant::ToDate() const {
    if (const auto* date = If<Date>()) return *date;
    throw TypeMismatch();
}

std::string Variant::ToText() const {
    if (IsEmpty()) return {};
    if (const auto* text = If<std::string>()) return *text;
    if (const auto* flag = If<bool>()) return *flag ? "True" : "False";
    // This must come before the IsNumber branch, which would round 2.5 to "2". The shortest digits
    // that read back as the same double fit easily in 32 characters.
    if (const auto* number = If<double>()) {
        std::array<char, 32> digits{};
        return {digits.data(), std::to_chars(digits.begin(), digits.end(), *number).ptr};
    }
    if (IsNumber()) return std::to_string(ToInteger());
    if (const auto* object = If<ObjectRef>(); object && *object) {
        // Goes one level deep only: a default member that is itself an object ends in the type
        // mismatch below, as does a null reference.
        const Variant value = (*object)->Invoke({.member = kDefaultMember});
        if (!value.If<ObjectRef>()) return value.ToText();
    }
    throw TypeMismatch();
}

ObjectRef Variant::ToObject() const {
    if (IsEmpty()) return nullptr;
    if (const auto* object = If<ObjectRef>()) return *object;
    throw TypeMismatch();
}

std::int32_t RoundToInteger(double number) {
    using Limits = std::numeric_limits<std::int32_t>;
    // The remainder is taken from the nearest whole number, ties to even: 2.5 leaves 0.5 and gives
    // 2, while 3.5 leaves -0.5 and gives 4. An infinity yields NaN, which the next test catches.
    const double whole = number - std::remainder(number, 1.0);
    // Tested after rounding and before the cast, which is undefined out of range: 2147483647.4
    // still fits, 2147483647.5 does not.
    if (std::isnan(whole) || whole < Limits::min() || whole > Limits::max()) {
        throw Error(errors::kOverflow, "Overflow");
    }
    return static_cast<std::int32_t>(whole);
}

std::int16_t ToInt16(std::int32_t number) {
    if (!std::in_range<std::int16_t>(number)) throw Error(errors::kOverflow, "Overflow");
    return static_cast<std::int16_t>(number);
}

}  // namespace keldrin
