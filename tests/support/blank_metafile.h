// The start of an enhanced metafile: as much as tells its kind and the size of its picture.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace keldrin::test {

inline std::string BlankMetafile(double width_inches, double height_inches) {
    std::array<std::int32_t, 10> header{};
    header[8] = static_cast<std::int32_t>(width_inches * 2540);
    header[9] = static_cast<std::int32_t>(height_inches * 2540);
    return std::string(reinterpret_cast<const char*>(header.data()), sizeof header) + " EMF";
}

}  // namespace keldrin::test
