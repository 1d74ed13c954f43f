// Sees to it that some control of a window has the keyboard focus, whichever are disabled or
// hidden, and that the focus is where the user left it when the window becomes active again.
#pragma once

#include <windows.h>

namespace keldrin::ui {

class FocusKeeper {
public:
    explicit FocusKeeper(HWND window) : window_(window) {}

    // Notes where the focus is. Call it before anything that may take the focus away.
    void Remember();
    // Gives the focus to that control, or the next that can take it. A control that lost the focus
    // by being disabled gets it back, unless the user has moved on.
    void Restore();
    void MoveTo(HWND control);

private:
    bool CanTakeFocus(HWND control) const;

    HWND window_;
    HWND current_ = nullptr;
    HWND displaced_ = nullptr;
};

}  // namespace keldrin::ui
