// The Windows clipboard as the stand-in for Milestones Professional writes it.
#pragma once

#include "standins/milestones/drawing.h"

namespace keldrin::standin {

// Replaces what the clipboard holds by an enhanced metafile of the page, at its true size. Throws
// Error when it cannot.
void WriteClipboardMetafile(const milestones::Drawing& page);

}  // namespace keldrin::standin
