// From twips and points to the pixels of a monitor.
#pragma once

#include <optional>
#include <string_view>

#include "platform/form.h"
#include "platform/windows/ui/handles.h"

namespace keldrin::ui {

class Scale {
public:
    explicit Scale(int dpi) : dpi_(dpi) {}
    // That of the window's monitor; without a window, the system's.
    static Scale Of(HWND window);

    int Pixels(int twips) const { return MulDiv(twips, dpi_, kTwipsPerInch); }
    // The side of a menu's or title bar's icon.
    int SmallIcon() const { return Pixels(240); }

    ScopedFont MakeFont(const Font& font) const;
    // In twips, rounded up: see Windowing::MeasureLabel.
    Size MeasureLabel(std::string_view text, std::optional<int> width) const;

private:
    int dpi_;
};

// Gives the window this client area, whatever room the system takes for title bar and menu.
void ResizeClientArea(HWND window, int width, int height);
// Centres the window on a point, as far as the work area of that point's monitor allows.
void CenterOn(HWND window, POINT center);
// Moves the window no further than it must to lie on its monitor's work area.
void KeepOnWorkArea(HWND window);

}  // namespace keldrin::ui
