// Owners of the window system's handles, and the smallest helpers for working with them.
#pragma once

#include <windows.h>

#include <source_location>
#include <string>

#include "platform/error.h"
#include "platform/windows/scoped.h"

namespace keldrin::ui {

using ScopedAccelerators = Scoped<HACCEL, DestroyAcceleratorTable>;
using ScopedBitmap = Scoped<HBITMAP, DeleteObject>;
using ScopedCanvas = Scoped<HDC, DeleteDC>;
using ScopedFont = Scoped<HFONT, DeleteObject>;
using ScopedIcon = Scoped<HICON, DestroyIcon>;
using ScopedMenu = Scoped<HMENU, DestroyMenu>;
using ScopedPen = Scoped<HPEN, DeleteObject>;
using ScopedWindow = Scoped<HWND, DestroyWindow>;

// Passes on a handle that has just been made, and throws if there is none.
template <class Handle>
Handle Created(Handle handle, std::source_location where = std::source_location::current()) {
    if (!handle) throw Error(errors::kOutOfMemory, "Windows is out of resources", where);
    return handle;
}

// Keeps a font, pen or bitmap selected into a device context.
class Selected {
public:
    Selected(HDC canvas, HGDIOBJ tool) : canvas_(canvas), previous_(SelectObject(canvas, tool)) {}
    ~Selected() { SelectObject(canvas_, previous_); }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC canvas_;
    HGDIOBJ previous_;
};

// A device context in memory that measures and draws like the screen.
inline ScopedCanvas NewCanvas() {
    return ScopedCanvas(Created(CreateCompatibleDC(nullptr)));
}

inline std::wstring WindowText(HWND window) {
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

// SendMessage for a message whose last argument is a pointer or a handle.
inline LRESULT Send(HWND window, UINT message, WPARAM first, const void* second) {
    return SendMessageW(window, message, first, reinterpret_cast<LPARAM>(second));
}

}  // namespace keldrin::ui
