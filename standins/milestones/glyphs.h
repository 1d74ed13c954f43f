// The look of symbols and bars, on a line and in the legend alike. `size` is that of the text
// beside them.
#pragma once

#include "standins/milestones/document.h"

namespace keldrin::standin::milestones {

bool HasMark(Shape shape);
// From the middle of a mark, or of the bar that the symbol belongs to, to its edge.
double ReachOf(Shape shape, double size);

// Adds nothing for a shape without a mark.
void AddMark(Drawing& drawing, const SymbolStyle& style, Point center, double size);
// From `from` to the place `to` on the same level, and filled up to the place `done`.
void AddBar(Drawing& drawing, const BarStyle& style, Point from, double to, double done,
            double size);

void AddStatusLine(Drawing& drawing, Point top, Point bottom);

}  // namespace keldrin::standin::milestones
