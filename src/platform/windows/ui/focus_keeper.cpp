#include "platform/windows/ui/focus_keeper.h"

#include <utility>

namespace keldrin::ui {

void FocusKeeper::Remember() {
    HWND focus = GetFocus();
    if (focus == current_ || !IsChild(window_, focus)) return;
    current_ = focus;
    displaced_ = nullptr;
}

void FocusKeeper::Restore() {
    if (CanTakeFocus(displaced_)) {
        current_ = std::exchange(displaced_, nullptr);
    } else if (!CanTakeFocus(current_)) {
        if (current_ && !displaced_ && !IsWindowEnabled(current_)) displaced_ = current_;
        current_ = GetNextDlgTabItem(window_, current_, FALSE);
        if (!CanTakeFocus(current_)) current_ = nullptr;
    }

    if (GetActiveWindow() != window_) return;
    if (!current_) {
        SetFocus(window_);
    } else if (GetFocus() != current_) {
        // Unlike SetFocus, this also moves the default button's border.
        SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(current_), TRUE);
    }
}

void FocusKeeper::MoveTo(HWND control) {
    current_ = control;
    displaced_ = nullptr;
    Restore();
}

bool FocusKeeper::CanTakeFocus(HWND control) const {
    for (; control && control != window_; control = GetParent(control)) {
        if ((GetWindowLongW(control, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED)) != WS_VISIBLE) break;
    }
    return control == window_;
}

}  // namespace keldrin::ui
