/*
 * Copies the enhanced metafile on the clipboard into a string of bytes, or returns nothing if the
 * clipboard cannot be opened or holds none.
 */
#include "standins/com/clipboard_reader.h"

#include "platform/windows/clipboard.h"

namespace keldrin::standin {

std::optional<std::string> ReadClipboardMetafile() {
    const OpenedClipboard clipboard;
    if (!clipboard) return std::nullopt;

    // The handle stays the clipboard's.
    const auto metafile = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE));
    // Without a buffer the function returns the size needed.
    const UINT size = metafile ? GetEnhMetaFileBits(metafile, 0, nullptr) : 0;
    if (size == 0) return std::nullopt;
    std::string bytes(size, '\0');
    GetEnhMetaFileBits(metafile, size, reinterpret_cast<BYTE*>(bytes.data()));
    return bytes;
}

}  // namespace keldrin::standin
