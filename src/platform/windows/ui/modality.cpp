#include "platform/windows/ui/modality.h"

namespace keldrin::ui {
namespace {

BOOL CALLBACK AddIfTakingInput(HWND window, LPARAM list) try {
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    }
    return TRUE;
} catch (...) {
    return FALSE;
}

// The frontmost first.
std::vector<HWND> WindowsTakingInput() {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), AddIfTakingInput, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

}  // namespace

Modality::Modality() : disabled_(WindowsTakingInput()) {
    for (HWND window : disabled_) EnableWindow(window, FALSE);
}

Modality::~Modality() {
    for (HWND window : disabled_) EnableWindow(window, TRUE);
}

HWND FrontWindow() {
    HWND active = GetActiveWindow();
    if (IsWindowVisible(active) && IsWindowEnabled(active)) return active;
    for (HWND window : WindowsTakingInput()) {
        // Tool tips and the like come and go, and would take the form with them.
        if (!(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW)) return window;
    }
    return nullptr;
}

}  // namespace keldrin::ui
