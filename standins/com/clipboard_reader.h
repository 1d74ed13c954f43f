// Takes a picture from the Windows clipboard, for the stand-in that pastes.
#pragma once

#include <optional>
#include <string>

namespace keldrin::standin {

// The bytes of the clipboard's enhanced metafile. Nothing when it has none or cannot be opened.
std::optional<std::string> ReadClipboardMetafile();

}  // namespace keldrin::standin
