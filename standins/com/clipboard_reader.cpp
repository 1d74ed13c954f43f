#include "standins/com/clipboard_reader.h"

#include <windows.h>

namespace keldrin::standin {

std::optional<std::string> ReadClipboardMetafile() {
    if (!OpenClipboard(nullptr)) return std::nullopt;
    const struct Closer {
        ~Closer() { CloseClipboard(); }
    } closer;

    // The handle stays the clipboard's.
    const auto metafile = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE));
    const UINT size = metafile ? GetEnhMetaFileBits(metafile, 0, nullptr) : 0;
    if (size == 0) return std::nullopt;
    std::string bytes(size, '\0');
    GetEnhMetaFileBits(metafile, size, reinterpret_cast<BYTE*>(bytes.data()));
    return bytes;
}

}  // namespace keldrin::standin
