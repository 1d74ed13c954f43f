// The built-in images. They are drawings, so they are sharp at any size.
#pragma once

#include <string_view>

#include "platform/windows/ui/handles.h"

namespace keldrin::ui {

// The image as large as fits, in the middle of its own background; none for an unknown name.
ScopedBitmap RenderImage(std::string_view name, int width, int height);

ScopedIcon RenderWindowIcon(int side);

}  // namespace keldrin::ui
