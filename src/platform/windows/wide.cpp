#include "platform/windows/wide.h"

#include <windows.h>

namespace keldrin {

std::wstring Widen(std::string_view text) {
    return Decode(text, CP_UTF8);
}

std::string Narrow(std::wstring_view text) {
    return Encode(text, CP_UTF8);
}

std::wstring Decode(std::string_view bytes, unsigned code_page) {
    // No code page in use gives more UTF-16 units than it takes bytes.
    std::wstring text(bytes.size(), L'\0');
    const int size = static_cast<int>(bytes.size());
    text.resize(MultiByteToWideChar(code_page, 0, bytes.data(), size, text.data(), size));
    return text;
}

std::string Encode(std::wstring_view text, unsigned code_page) {
    const auto convert = [&](char* bytes, std::size_t room) {
        return WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()), bytes,
                                   static_cast<int>(room), nullptr, nullptr);
    };
    std::string bytes(convert(nullptr, 0), '\0');
    convert(bytes.data(), bytes.size());
    return bytes;
}

}  // namespace keldrin
