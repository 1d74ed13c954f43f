// What a user can see of a window: its controls, menu entries and rows. All of it is to be called
// on the thread that owns the window. What is looked for in vain throws std::runtime_error.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace keldrin::robot {

// Names a visible control. A button goes by its caption (without "&") and an input by the label
// before it; `skip` passes over so many that answer to the same. Without a caption, all controls of
// the kind answer, in tab order: {"", 2} is the third.
struct Where {
    Where(const char* text = "", int skipped = 0) : caption(text), skip(skipped) {}
    Where(std::string text, int skipped = 0) : caption(std::move(text)), skip(skipped) {}

    std::string caption;
    int skip;
};

using Texts = std::vector<std::string>;

// The thread's dialog that takes input now, or null.
HWND FrontDialog();

// Without the "&" of a mnemonic.
std::string TextOf(HWND window);
// Of all visible controls that have one (or of those of one class), in tab order.
Texts TextsIn(HWND window, std::wstring_view window_class = {});
// The caption and the texts, for a report.
std::string Describe(HWND window);

bool IsOfClass(HWND window, std::wstring_view window_class);
// Whether it and all that it stands in is visible and enabled.
bool TakesInput(HWND window);

HWND FindByCaption(HWND window, const Where& where);
HWND FindInput(HWND window, const Where& where, const std::vector<std::wstring_view>& classes);
// An edit box, or a combo box that takes typing.
HWND FindTypingBox(HWND window, const Where& where);

struct MenuEntry {
    UINT command;
    bool enabled;
};
MenuEntry FindMenuEntry(HWND window, const std::string& caption);

Texts EntriesOf(HWND drop_down_list);
std::vector<Texts> RowsOf(HWND list_view);
// The middle of a column's header, within the list's header control.
POINT FindHeader(HWND header_control, const std::string& caption);

void SavePicture(HWND window, const std::string& png_path);

}  // namespace keldrin::robot
