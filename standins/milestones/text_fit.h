// Sets text in a given room. No text is ever cut: what does not fit is wrapped, then set smaller.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standins/milestones/drawing.h"

namespace keldrin::standin::milestones {

// Exact for ASCII, and rather too wide than too narrow for other characters.
double TextWidth(std::string_view text, const Font& font);

struct TextBlock {
    std::vector<std::string> lines;
    Font font;
    double width = 0;
};

// Control characters count as blanks, and a run of blanks as one.
TextBlock FitText(std::string_view text, const Font& font, double width, double height);

// Centred between the top and the bottom of the box.
void AddText(Drawing& drawing, const TextBlock& block, const Box& box, Align align);
void AddText(Drawing& drawing, std::string_view text, const Font& font, const Box& box,
             Align align);

}  // namespace keldrin::standin::milestones
