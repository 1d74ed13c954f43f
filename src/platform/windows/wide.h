// Text crosses the Windows edge here: UTF-8 inside, UTF-16 outside.
#pragma once

#include <string>
#include <string_view>

namespace keldrin {

// Both keep embedded NULs, and turn what is malformed into U+FFFD.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// The same for any code page. A character that it lacks becomes a substitute.
std::wstring Decode(std::string_view bytes, unsigned code_page);
std::string Encode(std::wstring_view text, unsigned code_page);

}  // namespace keldrin
