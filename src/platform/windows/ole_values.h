// Automation's forms of a text, a date and a value, and the conversions to and from our own.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <utility>

#include "platform/date.h"
#include "platform/variant.h"

namespace keldrin {

// The flags by which IDispatch::Invoke is told to call or read a member, and to write it.
inline constexpr WORD kDispatchReads = DISPATCH_METHOD | DISPATCH_PROPERTYGET;
inline constexpr WORD kDispatchWrites = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;

// A null BSTR is the empty text.
std::string FromBstr(BSTR text);

class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::string_view text);
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(text_); }

    BSTR Get() const { return text_; }
    std::string Text() const { return FromBstr(text_); }
    // For a function that fills in an empty Bstr.
    BSTR* Out() { return &text_; }
    BSTR Detach() { return std::exchange(text_, nullptr); }

private:
    BSTR text_ = nullptr;
};

// A VARIANT that owns what it holds. It adds no data, so an array of these is an array of VARIANTs.
struct OleVariant : VARIANT {
    OleVariant() : VARIANT{} {}
    OleVariant(OleVariant&& other) noexcept : VARIANT(other.Detach()) {}
    ~OleVariant() { VariantClear(this); }

    VARIANT Detach() { return std::exchange<VARIANT>(*this, {}); }
};
static_assert(sizeof(OleVariant) == sizeof(VARIANT));

DATE ToOleDate(Date date);
// Rounds to the second. Throws when the number lies outside the years 100 to 9999.
Date FromOleDate(DATE date);

// An Int16ByRef points into `value`, which the callee may change. An object must be a ComDispatch.
OleVariant ToOle(Variant& value);
// Follows references, but for one to a 16-bit integer. Null and an argument left out are empty.
// Throws a type mismatch on what a Variant cannot hold.
Variant FromOle(const VARIANT& value);

}  // namespace keldrin
