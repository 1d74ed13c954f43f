#include "platform/windows/wide.h"

#include <windows.h>

namespace keldrin {

std::wstring Widen(std::string_view text) {
    // UTF-16 never needs more units than UTF-8 needs bytes.
    std::wstring wide(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size));
    return wide;
}

std::string Narrow(std::wstring_view text) {
    const auto convert = [text](char* bytes, std::size_t room) {
        return WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes,
                                   static_cast<int>(room), nullptr, nullptr);
    };
    std::string narrow(convert(nullptr, 0), '\0');
    convert(narrow.data(), narrow.size());
    return narrow;
}

}  // namespace keldrin
