#include "standins/powerpoint/deck.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/error.h"

namespace keldrin::standin {
namespace {

// The size that an enhanced metafile's header gives its picture.
Extent FrameOf(std::string_view metafile) {
    constexpr std::size_t kFrameOffset = 24;
    constexpr std::size_t kSignatureOffset = 40;
    constexpr double kPointsPerUnit = 72.0 / 2540;  // a unit is a hundredth of a millimetre

    std::array<std::int32_t, 4> frame{};
    if (metafile.size() > kSignatureOffset && metafile.substr(kSignatureOffset, 4) == " EMF") {
        std::memcpy(frame.data(), metafile.data() + kFrameOffset, sizeof frame);
    }
    const auto [left, top, right, bottom] = frame;
    if (right <= left || bottom <= top) {
        throw Error(errors::kBadFileFormat, "The picture is no enhanced metafile");
    }
    return {(static_cast<double>(right) - left) * kPointsPerUnit,
            (static_cast<double>(bottom) - top) * kPointsPerUnit};
}

}  // namespace

PastedPicture::PastedPicture(std::string metafile_bytes, Extent slide)
    : metafile(std::move(metafile_bytes)), original(FrameOf(metafile)) {
    const double factor =
        std::min({1.0, slide.width / original.width, slide.height / original.height});
    size = {original.width * factor, original.height * factor};
    left = (slide.width - size.width) / 2;
    top = (slide.height - size.height) / 2;
}

void PastedPicture::Resize(double Extent::*side, double length) {
    if (length < 0) throw Error(errors::kInvalidArgument, "The specified value is out of range");
    if (aspect_locked && size.*side > 0) {
        const double factor = length / size.*side;
        size = {size.width * factor, size.height * factor};
    }
    size.*side = length;
}

}  // namespace keldrin::standin
