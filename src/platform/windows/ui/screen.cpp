#include "platform/windows/ui/screen.h"

#include <algorithm>
#include <cmath>

#include "platform/windows/module.h"
#include "platform/windows/wide.h"

namespace keldrin::ui {
namespace {

// Windows maps this name to the dialog font of its language. Forms are laid out for 8 points.
constexpr std::string_view kDialogFace = "MS Shell Dlg";
constexpr double kDialogPoints = 8;

// Only Windows 10 and later give each window a resolution of its own.
UINT WindowDpi(HWND window) {
    auto* const dpi_of =
        ExportOf<UINT WINAPI(HWND)>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    return dpi_of && window ? dpi_of(window) : 0;
}

RECT Outline(HWND window) {
    RECT outline{};
    GetWindowRect(window, &outline);
    return outline;
}

// Of a window too large for the work area, the top left corner stays in view.
void MoveWithin(HWND window, RECT outline, HMONITOR monitor) {
    MONITORINFO info{.cbSize = sizeof info};
    if (GetMonitorInfoW(monitor, &info)) {
        const RECT& area = info.rcWork;
        OffsetRect(&outline, std::min(0L, area.right - outline.right),
                   std::min(0L, area.bottom - outline.bottom));
        OffsetRect(&outline, std::max(0L, area.left - outline.left),
                   std::max(0L, area.top - outline.top));
    }
    SetWindowPos(window, nullptr, outline.left, outline.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

Scale Scale::Of(HWND window) {
    const int dpi = static_cast<int>(WindowDpi(window));
    return Scale(dpi != 0 ? dpi : GetDeviceCaps(NewCanvas().get(), LOGPIXELSY));
}

ScopedFont Scale::MakeFont(const Font& font) const {
    const double points = font.points > 0 ? font.points : kDialogPoints;
    LOGFONTW description{
        .lfHeight = -Pixels(static_cast<int>(std::lround(points * kTwipsPerPoint))),
        .lfWeight = font.bold ? FW_BOLD : FW_NORMAL,
        .lfUnderline = font.underlined,
        .lfCharSet = DEFAULT_CHARSET};
    Widen(font.face.empty() ? kDialogFace : font.face)
        .copy(description.lfFaceName, LF_FACESIZE - 1);
    return ScopedFont(Created(CreateFontIndirectW(&description)));
}

Size Scale::MeasureLabel(std::string_view text, std::optional<int> width) const {
    const ScopedCanvas canvas = NewCanvas();
    const ScopedFont font = MakeFont({});
    const Selected selected(canvas.get(), font.get());
    RECT room{.right = Pixels(width.value_or(0))};
    DrawTextW(canvas.get(), Widen(text).c_str(), -1, &room,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (width ? DT_WORDBREAK : 0));

    const auto twips = [this](int pixels) { return (pixels * kTwipsPerInch + dpi_ - 1) / dpi_; };
    // A word that is longer than the width cannot be wrapped, and so widens the label.
    const bool fits = width && room.right <= Pixels(*width);
    return {fits ? *width : twips(room.right), twips(room.bottom)};
}

void ResizeClientArea(HWND window, int width, int height) {
    // Twice, because at another width the menu bar may take another number of lines.
    for (int pass = 0; pass < 2; ++pass) {
        const RECT outline = Outline(window);
        RECT client{};
        GetClientRect(window, &client);
        SetWindowPos(window, nullptr, 0, 0, outline.right - outline.left - client.right + width,
                     outline.bottom - outline.top - client.bottom + height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CenterOn(HWND window, POINT center) {
    RECT outline = Outline(window);
    OffsetRect(&outline, center.x - (outline.left + outline.right) / 2,
               center.y - (outline.top + outline.bottom) / 2);
    MoveWithin(window, outline, MonitorFromPoint(center, MONITOR_DEFAULTTONEAREST));
}

void KeepOnWorkArea(HWND window) {
    MoveWithin(window, Outline(window), MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

}  // namespace keldrin::ui
