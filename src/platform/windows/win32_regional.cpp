#include "platform/windows/win32_regional.h"

#include <array>

#include "platform/windows/com_error.h"
#include "platform/windows/ole_values.h"
#include "platform/windows/wide.h"

namespace keldrin {
namespace {

std::string Setting(LCTYPE setting) {
    std::array<wchar_t, 16> text{};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, setting, text.data(), text.size());
    return Narrow(text.data());
}

}  // namespace

std::optional<Date> Win32Regional::ParseDate(std::string_view text) const {
    DATE date = 0;
    if (FAILED(VarDateFromStr(Bstr(text).Get(), LOCALE_USER_DEFAULT, 0, &date))) {
        return std::nullopt;
    }
    return FromOleDate(date);
}

std::string Win32Regional::ShortDate(Date date) const {
    Bstr text;
    Check(VarBstrFromDate(ToOleDate(date), LOCALE_USER_DEFAULT, VAR_DATEVALUEONLY, text.Out()));
    return text.Text();
}

std::string Win32Regional::LongTime(Date date) const {
    SYSTEMTIME time{};
    std::array<wchar_t, 80> text{};
    VariantTimeToSystemTime(ToOleDate(date), &time);
    GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &time, nullptr, text.data(), text.size());
    return Narrow(text.data());
}

std::string Win32Regional::DateSeparator() const {
    return Setting(LOCALE_SDATE);
}

std::string Win32Regional::TimeSeparator() const {
    return Setting(LOCALE_STIME);
}

std::optional<double> Win32Regional::ParseNumber(std::string_view text) const {
    double number = 0;
    if (FAILED(VarR8FromStr(Bstr(text).Get(), LOCALE_USER_DEFAULT, 0, &number))) {
        return std::nullopt;
    }
    return number;
}

std::string Win32Regional::GeneralNumber(double number) const {
    Bstr text;
    Check(VarBstrFromR8(number, LOCALE_USER_DEFAULT, 0, text.Out()));
    return text.Text();
}

std::string Win32Regional::Percent(double fraction) const {
    constexpr int kRegional = -2;
    Variant value(fraction);
    OleVariant argument = ToOle(value);
    Bstr text;
    Check(VarFormatPercent(&argument, 0, kRegional, kRegional, kRegional, 0, text.Out()));
    return text.Text();
}

std::string Win32Regional::UpperCase(std::string_view text) const {
    std::wstring wide = Widen(text);
    CharUpperBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return Narrow(wide);
}

std::string Win32Regional::SortKey(std::string_view text) const {
    const std::wstring wide = Widen(text);
    // With this flag the result is bytes, and is measured in them.
    const auto map = [&](char* key, std::size_t size) {
        return LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_SORTKEY | NORM_IGNORECASE, wide.c_str(), -1,
                            reinterpret_cast<wchar_t*>(key), static_cast<int>(size));
    };
    std::string key(map(nullptr, 0), '\0');
    key.resize(map(key.data(), key.size()));
    return key;
}

std::optional<std::string> Win32Regional::ToAnsi(std::string_view text) const {
    std::string bytes = Encode(Widen(text), CP_ACP);
    if (FromAnsi(bytes) != text) return std::nullopt;
    return bytes;
}

std::string Win32Regional::FromAnsi(std::string_view bytes) const {
    return Narrow(Decode(bytes, CP_ACP));
}

}  // namespace keldrin
