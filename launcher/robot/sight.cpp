/*
 * Looks at windows through Win32: which dialog is in front, what it shows, and where a control,
 * menu entry or column header is. Searches for controls and texts start from ControlsOf, which
 * lists the visible controls afresh on each call. FindByCaption picks from that list by text, and
 * FindControl by a test, optionally starting at a caption. A control, menu entry or header that is
 * not found ends in Miss, whose exception describes the window.
 */
#include "launcher/robot/sight.h"

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

#include "common/text.h"
#include "platform/windows/ui/handles.h"
#include "platform/windows/ui/modality.h"
#include "platform/windows/wide.h"

namespace keldrin::robot {
namespace {

// In characters, with the closing null; menu captions, cells and headers beyond it are cut.
constexpr int kLongestText = 1024;

// "&Run" becomes "Run". Only the first ampersand goes.
std::string WithoutMnemonic(std::string caption) {
    if (const auto mark = caption.find('&'); mark != std::string::npos) caption.erase(mark, 1);
    return caption;
}

// In tab order, with what stands in frames but not the parts of other controls.
void AddVisibleControls(HWND parent, std::vector<HWND>& controls) {
    // Siblings come in Z-order from the top, which is the tab order of a dialog.
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        controls.push_back(child);
        // This is the system's class for dialogs. A hidden one was skipped above together with all
        // it holds.
        if (IsOfClass(child, L"#32770")) AddVisibleControls(child, controls);
    }
}

std::vector<HWND> ControlsOf(HWND window) {
    std::vector<HWND> controls;
    AddVisibleControls(window, controls);
    return controls;
}

[[noreturn]] void Miss(HWND window, const std::string& wanted) {
    throw std::runtime_error("There is no \"" + wanted + "\" in " + Describe(window));
}

// The first after the caption's that `answers`, skipping as many as `where` says.
HWND FindControl(HWND window, const Where& where, const std::string& kind,
                 const std::function<bool(HWND)>& answers) {
    std::vector<HWND> controls = ControlsOf(window);
    if (!where.caption.empty()) {
        // The caption's own control stays in the list and counts if it passes the test. The skip
        // applies to the controls that pass, not to the captions.
        controls.erase(controls.begin(),
                       std::ranges::find(controls, FindByCaption(window, where.caption)));
    }
    std::erase_if(controls, [&](HWND control) { return !answers(control); });
    if (where.skip >= std::ssize(controls)) Miss(window, kind + " " + where.caption);
    return controls[where.skip];
}

// Searches depth first, each submenu right after the entry that opens it.
std::optional<MenuEntry> FindIn(HMENU menu, const std::string& caption) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t text[kLongestText] = {};
        MENUITEMINFOW item{.cbSize = sizeof item,
                           .fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING,
                           .dwTypeData = text,
                           .cch = kLongestText};
        GetMenuItemInfoW(menu, position, TRUE, &item);
        const bool enabled = !(item.fState & MFS_DISABLED);
        const std::string shown = WithoutMnemonic(Narrow(text));
        // The shortcut after the tab is not compared: "Open\tCtrl+O" matches "Open".
        if (shown.substr(0, shown.find('\t')) == caption) return MenuEntry{item.wID, enabled};
        if (const auto entry = item.hSubMenu ? FindIn(item.hSubMenu, caption) : std::nullopt) {
            // An entry can be chosen only if every menu on the way to it is enabled.
            return MenuEntry{entry->command, enabled && entry->enabled};
        }
    }
    return std::nullopt;
}

}  // namespace

HWND FrontDialog() {
    HWND front = ui::FrontWindow();
    return IsOfClass(front, L"#32770") ? front : nullptr;
}

// Only buttons lose their ampersand; the text of other controls, labels included, keeps it.
std::string TextOf(HWND window) {
    const std::string text = Narrow(ui::WindowText(window));
    return IsOfClass(window, WC_BUTTONW) ? WithoutMnemonic(text) : text;
}

Texts TextsIn(HWND window, std::wstring_view window_class) {
    Texts texts;
    for (HWND control : ControlsOf(window)) {
        if (window_class.empty() || IsOfClass(control, window_class)) {
            texts.push_back(TextOf(control));
        }
    }
    // With empty texts gone, a position here does not tell the position of the control.
    std::erase(texts, "");
    return texts;
}

std::string Describe(HWND window) {
    // Also covers null, which FrontDialog answers when no dialog is in front.
    if (!IsWindowVisible(window)) return "no window";
    return "the window \"" + TextOf(window) + "\" [" + Join(TextsIn(window), " | ") + "]";
}

bool IsOfClass(HWND window, std::wstring_view window_class) {
    wchar_t name[kLongestText] = {};
    GetClassNameW(window, name, kLongestText);
    // Windows itself ignores case in class names.
    return EqualsIgnoringCase(Narrow(name), Narrow(window_class));
}

bool TakesInput(HWND window) {
    if (!IsWindowVisible(window) || !IsWindowEnabled(window)) return false;
    // A child stays enabled by its own flag when a modal dialog disables the window around it, so
    // each parent is asked up to the top-level window.
    return !(GetWindowLongW(window, GWL_STYLE) & WS_CHILD) || TakesInput(GetParent(window));
}

HWND FindByCaption(HWND window, const Where& where) {
    int skip = where.skip;
    for (HWND control : ControlsOf(window)) {
        const bool captioned = IsOfClass(control, WC_BUTTONW) || IsOfClass(control, WC_STATICW);
        // The skip counts down only on a match, so a skip of 1 answers the second control with
        // this caption.
        if (captioned && TextOf(control) == where.caption && skip-- == 0) return control;
    }
    Miss(window, where.caption);
}

// The first class names the kind in the error message, so the list must not be empty.
HWND FindInput(HWND window, const Where& where, const std::vector<std::wstring_view>& classes) {
    return FindControl(window, where, Narrow(classes[0]), [&](HWND control) {
        return std::ranges::any_of(classes, [&](auto name) { return IsOfClass(control, name); });
    });
}

HWND FindTypingBox(HWND window, const Where& where) {
    return FindControl(window, where, "Edit", [](HWND control) {
        // The styles are the values 1, 2 and 3 of one field, not separate flags. A test for the
        // CBS_DROPDOWN bit alone would also accept CBS_DROPDOWNLIST, which takes no typing.
        constexpr LONG kKind = CBS_SIMPLE | CBS_DROPDOWN | CBS_DROPDOWNLIST;
        return IsOfClass(control, WC_EDITW) ||
               (IsOfClass(control, WC_COMBOBOXW) &&
                (GetWindowLongW(control, GWL_STYLE) & kKind) == CBS_DROPDOWN);
    });
}

MenuEntry FindMenuEntry(HWND window, const std::string& caption) {
    // A window without a menu has no entries to search, and so ends in Miss.
    if (const auto entry = FindIn(GetMenu(window), caption)) return *entry;
    Miss(window, caption);
}

Texts EntriesOf(HWND drop_down_list) {
    Texts entries;
    for (LRESULT index = 0; index < SendMessageW(drop_down_list, CB_GETCOUNT, 0, 0); ++index) {
        // Sized to the entry's length; the null that the control adds falls on the string's own
        // terminator.
        std::wstring text(SendMessageW(drop_down_list, CB_GETLBTEXTLEN, index, 0), L'\0');
        ui::Send(drop_down_list, CB_GETLBTEXT, index, text.data());
        entries.push_back(Narrow(text));
    }
    return entries;
}

std::vector<Texts> RowsOf(HWND list_view) {
    const int columns = Header_GetItemCount(ListView_GetHeader(list_view));
    std::vector<Texts> rows(ListView_GetItemCount(list_view));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Empty cells are kept, so that an index in the row is the number of the column.
        for (int column = 0; column < columns; ++column) {
            wchar_t text[kLongestText] = {};
            const LVITEMW cell{.iSubItem = column, .pszText = text, .cchTextMax = kLongestText};
            ui::Send(list_view, LVM_GETITEMTEXTW, row, &cell);
            rows[row].push_back(Narrow(cell.pszText));
        }
    }
    return rows;
}

POINT FindHeader(HWND header_control, const std::string& caption) {
    for (int column = 0; column < Header_GetItemCount(header_control); ++column) {
        wchar_t text[kLongestText] = {};
        HDITEMW item{.mask = HDI_TEXT, .pszText = text, .cchTextMax = kLongestText};
        ui::Send(header_control, HDM_GETITEMW, column, &item);
        if (Narrow(text) != caption) continue;
        RECT area{};
        ui::Send(header_control, HDM_GETITEMRECT, column, &area);
        // The middle of the header, in the header control's own coordinates: an area from 100 to
        // 180 across and 0 to 24 down gives (140, 12).
        return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    }
    // The report describes the whole window around the header.
    Miss(GetAncestor(header_control, GA_ROOT), caption);
}

}  // namespace keldrin::robot
