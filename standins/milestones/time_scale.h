// The time scale above the lines, in weeks, months, quarters or years, whichever is the finest that
// has room for its captions.
#pragma once

#include "standins/milestones/layout.h"

namespace keldrin::standin::milestones {

// Writes on the heading band, and rules `body` from top to bottom.
void AddTimeScale(Drawing& drawing, const Layout& layout, const Box& body);

}  // namespace keldrin::standin::milestones
