#include "shell/maker.h"

#include "common/product.h"

namespace keldrin {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

}  // namespace

std::string MakersNotice(const Clock& clock) {
    return "© " + std::to_string(PartsOf(clock.Now()).year) + " Varno. All rights reserved.";
}

std::string UpdatePageAddress(std::string_view UpdateInfo) {
    std::string address = std::string(product::kWebAddress) + "/";
    // A browser climbs out of the folder for this name, encoded or not.
    if (UpdateInfo == "..") return address;

    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    for (const char c : UpdateInfo) {
        // A signed char would give bytes above 127 a negative index; unsigned, 195 becomes %C3.
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(c)) {
            address += c;
        } else {
            address += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        }
    }
    return address;
}

}  // namespace keldrin
