// Writes a presentation in the Office Open XML format.
#pragma once

#include <string>

#include "standins/powerpoint/deck.h"

namespace keldrin::standin {

// The bytes of a .pptx file whose slides have a blank layout on a plain master.
std::string Pptx(const Deck& deck);

}  // namespace keldrin::standin
