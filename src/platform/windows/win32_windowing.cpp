#include "platform/windows/win32_windowing.h"

#include <windows.h>

#include <memory>
#include <optional>

#include "platform/windows/ui/form_window.h"
#include "platform/windows/ui/input_form.h"
#include "platform/windows/ui/system_dialogs.h"
#include "platform/windows/ui/visual_styles.h"

namespace keldrin {
namespace {

// The host's windows, which a handler may make it open, must not get our manifest.
std::unique_ptr<ui::FormWindow> CreateStyled(Form& form, Point center, const Cursor& pointer) {
    const ui::VisualStyles styles;
    return std::make_unique<ui::FormWindow>(form, center, pointer);
}

}  // namespace

void Win32Windowing::DoEvents() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        if (message.message == WM_QUIT) return PostQuitMessage(static_cast<int>(message.wParam));
        Dispatch(message);
    }
}

void Win32Windowing::SetMousePointer(Cursor cursor) {
    pointer_ = cursor;
    SetCursor(ui::SystemCursor(cursor));
}

void Win32Windowing::Beep() {
    MessageBeep(MB_OK);
}

Size Win32Windowing::MeasureLabel(std::string_view text, std::optional<int> width) const {
    HWND neighbour = windows_.empty() ? nullptr : windows_.back()->Handle();
    return ui::Scale::Of(neighbour).MeasureLabel(text, width);
}

Answer Win32Windowing::Ask(std::string_view prompt, std::string_view title, Buttons buttons,
                           Icon icon) {
    return ui::ShowMessageBox(prompt, title, buttons, icon);
}

std::string Win32Windowing::InputBox(std::string_view prompt, std::string_view title,
                                     std::string_view initial_text) {
    // Like the system's own dialogs, it does not count as a form: none is activated afterwards.
    ui::InputForm form(prompt, title, initial_text);
    RunModal(form, center_);
    return form.Reply();
}

std::string Win32Windowing::BrowseForFolder(std::string_view prompt,
                                            std::string_view start_folder) {
    return ui::PickFolder(prompt, start_folder);
}

void Win32Windowing::RunModal(Form& form, Point center) {
    center_ = center;
    std::optional<int> quit_code;
    {
        const auto window = CreateStyled(form, center, pointer_);
        windows_.push_back(window.get());
        try {
            window->Open();
            for (MSG message; form.IsOpen() && !quit_code;) {
                if (GetMessageW(&message, nullptr, 0, 0)) {
                    Dispatch(message);
                } else {
                    quit_code = static_cast<int>(message.wParam);
                }
            }
        } catch (...) {
            windows_.pop_back();
            throw;
        }
        windows_.pop_back();
    }
    if (quit_code) PostQuitMessage(*quit_code);
}

void Win32Windowing::Dispatch(MSG& message) {
    if (!windows_.empty() && windows_.back()->RouteKey(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace keldrin
