// What a presentation holds: slides of one size with pictures on them. All measures are points.
#pragma once

#include <deque>
#include <string>

namespace keldrin::standin {

struct Extent {
    double width = 0;
    double height = 0;
};

struct PastedPicture {
    // Centred on the slide, and shrunk in proportion if it would not fit. Throws Error unless the
    // bytes are those of an enhanced metafile.
    PastedPicture(std::string metafile_bytes, Extent slide);

    // While the aspect ratio is locked, the other side follows. Throws on a negative length.
    void Resize(double Extent::*side, double length);

    std::string metafile;
    Extent original;
    Extent size;
    double left = 0;
    double top = 0;
    bool aspect_locked = true;
};

// Slides and pictures are only ever appended, so references to them stay good.
struct Slide {
    std::deque<PastedPicture> pictures;
};

struct Deck {
    Extent slide_size{960, 540};
    std::deque<Slide> slides;
};

}  // namespace keldrin::standin
