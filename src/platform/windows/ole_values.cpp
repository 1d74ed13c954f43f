/*
 * Converts values between Variant and OLE's VARIANT, with strings and dates as the harder parts.
 * Outbound, ToOle visits the stored kind and OleWriter sets the matching tag and field. Inbound,
 * FromOle switches on the tag, first resolves references through FromReference, and lets OLE
 * coerce the kinds that Variant lacks. A by-reference integer is the exception to copying: its
 * VARIANT points into the Variant, which must therefore outlive it and stay in place.
 */
#include "platform/windows/ole_values.h"

#include <cmath>
#include <new>

#include "platform/windows/com_dispatch.h"
#include "platform/windows/com_error.h"
#include "platform/windows/wide.h"

namespace keldrin {
namespace {

using Days = std::chrono::duration<double, std::chrono::days::period>;

constexpr Date kOleEpoch = std::chrono::local_days{std::chrono::year{1899} / 12 / 30};
constexpr DATE kDayBeforeYear100 = -657435;
constexpr DATE kFirstDayOfYear10000 = 2958466;

struct OleWriter {
    // Writes nothing, so the target keeps the empty tag it started with.
    void operator()(std::monostate) const {}
    void operator()(bool flag) const { As(VT_BOOL).boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE; }
    void operator()(std::int16_t number) const { As(VT_I2).iVal = number; }
    void operator()(Int16ByRef& number) const { As(VT_BYREF | VT_I2).piVal = &number.value; }
    void operator()(std::int32_t number) const { As(VT_I4).lVal = number; }
    void operator()(double number) const { As(VT_R8).dblVal = number; }
    void operator()(Date date) const { As(VT_DATE).date = ToOleDate(date); }
    // Detach hands the string over to the VARIANT, which from then on owns it.
    void operator()(const std::string& text) const { As(VT_BSTR).bstrVal = Bstr(text).Detach(); }
    void operator()(const ObjectRef& object) const {
        // The VARIANT takes over the reference. An empty reference travels as a null VT_DISPATCH,
        // distinct from an empty value.
        As(VT_DISPATCH).pdispVal = ComDispatch::InterfaceOf(object).Detach();
    }

    VARIANT& As(VARTYPE type) const {
        target.vt = type;
        return target;
    }

    VARIANT& target;
};

OleVariant Converted(VARIANT value, VARTYPE type) {
    OleVariant converted;
    Check(VariantChangeType(&converted, &value, 0, type));
    return converted;
}

Variant FromReference(VARIANT reference) {
    if (!reference.byref) throw ErrorOf(E_POINTER);
    // Stays by-reference in kind, but holds a copy of the number rather than the callee's pointer.
    if (reference.vt == (VT_BYREF | VT_I2)) return Int16ByRef{*reference.piVal};
    OleVariant value;
    // Copies what the reference points to, so that FromOle sees a plain value.
    Check(VariantCopyInd(&value, &reference));
    return FromOle(value);
}

}  // namespace

std::string FromBstr(BSTR text) {
    // The stored length keeps embedded nulls, and is 0 for a null BSTR, which OLE treats as empty
    // text.
    return Narrow({text, SysStringLen(text)});
}

Bstr::Bstr(std::string_view text) {
    const std::wstring wide = Widen(text);
    text_ = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    if (!text_) throw std::bad_alloc();
}

// Before the epoch the days count backwards, yet the fraction still runs forwards from midnight.
DATE ToOleDate(Date date) {
    const double day = Days(DayOf(date) - kOleEpoch).count();
    // 06:00 on 29 December 1899 is day -1 and fraction 0.25, written as -1.25, not -0.75. On the
    // epoch day itself the sign is positive.
    return day + std::copysign(Days(date - DayOf(date)).count(), day);
}

Date FromOleDate(DATE date) {
    // Both bounds are excluded, and NaN needs its own test because it fails every comparison.
    if (std::isnan(date) || date <= kDayBeforeYear100 || date >= kFirstDayOfYear10000) {
        throw ErrorOf(DISP_E_OVERFLOW);
    }
    const double day = std::trunc(date);
    // Undoes the sign rule: -1.25 splits into day -1 and 0.25, which is 06:00 on 29 December.
    // Rounding to seconds removes the error of a binary fraction of a day.
    return kOleEpoch + std::chrono::round<std::chrono::seconds>(Days(day + std::abs(date - day)));
}

OleVariant ToOle(Variant& value) {
    OleVariant converted;
    std::visit(OleWriter{converted}, value.Get());
    return converted;
}

Variant FromOle(const VARIANT& value) {
    if (value.vt & VT_BYREF) return FromReference(value);
    switch (value.vt) {
        case VT_EMPTY:
        case VT_NULL:
            return {};
        case VT_ERROR:
            // This code is how Automation passes an omitted argument, so it counts as empty.
            if (value.scode != DISP_E_PARAMNOTFOUND) throw ErrorOf(DISP_E_TYPEMISMATCH);
            return {};
        case VT_BOOL:
            return value.boolVal != VARIANT_FALSE;
        case VT_I2:
            // The exact type selects the 16-bit constructor, so the value goes back out as VT_I2.
            return std::int16_t{value.iVal};
        case VT_I1:
        case VT_UI1:
        case VT_UI2:
        case VT_I4:
        case VT_INT:
            // Each of these kinds fits in 32 bits, or is reported by the conversion.
            return static_cast<std::int32_t>(Converted(value, VT_I4).lVal);
        case VT_DATE:
            return FromOleDate(value.date);
        case VT_BSTR:
            return FromBstr(value.bstrVal);
        case VT_DISPATCH:
            return ComDispatch::Wrap(value.pdispVal);
        case VT_UNKNOWN:
            // The converted temporary keeps its reference until the statement ends, after Wrap has
            // taken another.
            return ComDispatch::Wrap(Converted(value, VT_DISPATCH).pdispVal);
        default:
            // Wider integers, currency and decimals become doubles; what OLE cannot coerce, such
            // as an array, throws.
            return Converted(value, VT_R8).dblVal;
    }
}

}  // namespace keldrin
