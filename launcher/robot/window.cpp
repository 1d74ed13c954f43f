/*
 * Works a window through closures that run on the thread that owns it. An input waits for the one
 * before it, is posted, and leaves its future in the robot's inputs_ under the window's handle,
 * except that Start gives the future to its caller. A question waits in the same way and then
 * brings its answer back. What a closure throws travels in its future, so a failed input may
 * surface only in a later call on the window.
 */
#include "launcher/robot/window.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "launcher/robot/robot.h"
#include "platform/windows/ui/handles.h"
#include "platform/windows/wide.h"

namespace keldrin::robot {
namespace {

// Sent messages reach a disabled control too, so this check refuses what a real mouse or keyboard
// could not do.
HWND Usable(HWND control) {
    if (TakesInput(control)) return control;
    throw std::runtime_error("\"" + TextOf(control) + "\" is disabled in " +
                             Describe(GetAncestor(control, GA_ROOT)));
}

HWND Focused(HWND control) {
    // Goes through the dialog, not SetFocus, so that the default button follows the focus; TRUE
    // says that a handle is passed.
    SendMessageW(GetAncestor(Usable(control), GA_ROOT), WM_NEXTDLGCTL,
                 reinterpret_cast<WPARAM>(control), TRUE);
    return control;
}

void ClickAt(HWND control, POINT spot) {
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(spot.x, spot.y));
    SendMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(spot.x, spot.y));
}

auto Clicking(const Where& caption) {
    return [caption](HWND window) { ClickAt(Usable(FindByCaption(window, caption)), {2, 2}); };
}

HWND ListIn(HWND window) {
    return FindInput(window, {}, {WC_LISTVIEWW});
}

// Replaces the key table of the calling thread, so it must run on the window's thread. Every key
// not named here counts as up.
void Hold(Held held) {
    constexpr BYTE kDown = 0x80;
    std::array<BYTE, 256> keys{};
    keys[VK_SHIFT] = held == Held::Shift ? kDown : 0;
    keys[VK_CONTROL] = held == Held::Ctrl ? kDown : 0;
    keys[VK_MENU] = held == Held::Alt ? kDown : 0;
    SetKeyboardState(keys.data());
}

void PostKey(HWND target, int key, Held held) {
    // The low word is a repeat count of 1, the high word holds flags: with Alt the press carries
    // 0x20000001 and the release 0xE0000001. Both are posted, not sent, so that the message loop
    // can translate the key.
    const LPARAM down = MAKELPARAM(1, held == Held::Alt ? KF_ALTDOWN : 0);
    PostMessageW(target, held == Held::Alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, down);
    PostMessageW(target, held == Held::Alt ? WM_SYSKEYUP : WM_KEYUP, key,
                 down | MAKELPARAM(0, KF_REPEAT | KF_UP));
}

}  // namespace

void Window::Settle() const {
    std::future<void>& input = robot_->inputs_[handle_];
    if (!input.valid()) return;
    const auto ended = [&] {
        return input.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    // Ends when the handler has returned or the window no longer takes input, as under a modal
    // dialog. In the second case the future stays in inputs_, and the next call waits for it
    // again.
    robot_->WaitUntil("a handler to return", [&] {
        const bool covered =
            !robot_->OnWindowThread([window = handle_] { return TakesInput(window); });
        return covered || ended();
    });
    // Rethrows what the handler threw and leaves the future invalid, so one failure is reported
    // once.
    if (ended()) input.get();
}

std::future<void> Window::Begin(const Input& input) const {
    Settle();
    robot_->OnWindowThread([window = handle_] {
        if (!TakesInput(window)) {
            throw std::runtime_error("Cannot work " + Describe(window) + "; in front is " +
                                     Describe(FrontDialog()));
        }
        SetActiveWindow(window);
    });
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): it loses track of std::function
    return robot_->thread_.Post([window = handle_, input] { input(window); });
}

void Window::Do(const Input& input) const {
    // Begin settles the earlier input before its future is overwritten. If a dialog covers the
    // window, Begin throws and the old future is kept.
    robot_->inputs_[handle_] = Begin(input);
    Settle();
}

template <class Question>
auto Window::Ask(Question question) const {
    Settle();
    return robot_->OnWindowThread([window = handle_, question] { return question(window); });
}

void Window::Click(const Where& caption) const {
    Do(Clicking(caption));
}

std::future<void> Window::Start(const Where& caption) const {
    return Begin(Clicking(caption));
}

void Window::Type(const Where& label, const std::string& text) const {
    Do([label, text](HWND window) {
        HWND box = Focused(FindTypingBox(window, label));
        // A combo box takes its typing in an edit box of its own.
        if (COMBOBOXINFO parts{.cbSize = sizeof parts}; GetComboBoxInfo(box, &parts)) {
            box = parts.hwndItem;
        }
        // Selects everything, so that the first character replaces the old text. For empty text a
        // backspace deletes the selection.
        SendMessageW(box, EM_SETSEL, 0, -1);
        for (const wchar_t key : text.empty() ? L"\b" : Widen(text)) {
            SendMessageW(box, WM_CHAR, key, 1);
        }
    });
}

void Window::Choose(const Where& label, const std::string& entry) const {
    Do([label, entry](HWND window) {
        HWND list = Focused(FindInput(window, label, {WC_COMBOBOXW}));
        const Texts entries = EntriesOf(list);
        const auto found = std::ranges::find(entries, entry);
        if (found == entries.end()) {
            throw std::runtime_error("\"" + label.caption + "\" does not offer \"" + entry + "\"");
        }
        // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE of a user's choice is sent
        // by hand. The position in entries serves as the list index; of equal entries the first is
        // taken.
        SendMessageW(list, CB_SETCURSEL, found - entries.begin(), 0);
        ui::Send(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE), list);
    });
}

void Window::Menu(const std::string& caption) const {
    Do([caption](HWND window) {
        const MenuEntry entry = FindMenuEntry(window, caption);
        if (!entry.enabled) throw std::runtime_error("The menu entry is disabled: " + caption);
        SendMessageW(window, WM_COMMAND, entry.command, 0);
    });
}

void Window::Press(int key, Held held) const {
    Do([key, held](HWND window) {
        Hold(held);
        // The closure ends once the key is posted, so Do does not wait for the key's handler.
        // Without a focus the window itself gets the key.
        PostKey(GetFocus() ? GetFocus() : window, key, held);
    });
    // By now the key has been taken, and the character that it gave is next.
    robot_->OnWindowThread([] { Hold(Held::Nothing); });
    robot_->OnWindowThread([] {});
}

void Window::SelectRows(const std::vector<int>& rows) const {
    Do([rows](HWND window) {
        HWND list = Focused(ListIn(window));
        LVITEMW item{.stateMask = LVIS_SELECTED};
        // Row -1 means all rows, and the state is still 0, so this clears the selection. Rows {1,
        // 3} then select the second and the fourth.
        ui::Send(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), &item);
        item.state = LVIS_SELECTED;
        for (const int row : rows) ui::Send(list, LVM_SETITEMSTATE, row, &item);
    });
}

void Window::ClickHeader(const std::string& caption) const {
    Do([caption](HWND window) {
        HWND header = ListView_GetHeader(Usable(ListIn(window)));
        ClickAt(header, FindHeader(header, caption));
    });
}

void Window::Close() const {
    Do([](HWND window) { SendMessageW(window, WM_CLOSE, 0, 0); });
}

bool Window::IsOpen() const {
    return Ask([](HWND window) { return IsWindowVisible(window) != FALSE; });
}

std::string Window::Caption() const {
    return Ask(TextOf);
}

Texts Window::Labels() const {
    return Ask([](HWND window) { return TextsIn(window, WC_STATICW); });
}

std::string Window::Text(const Where& label) const {
    return Ask([label](HWND window) {
        return TextOf(FindInput(window, label, {WC_EDITW, WC_COMBOBOXW}));
    });
}

Texts Window::Entries(const Where& label) const {
    return Ask(
        [label](HWND window) { return EntriesOf(FindInput(window, label, {WC_COMBOBOXW})); });
}

bool Window::IsChecked(const Where& caption) const {
    return Ask([caption](HWND window) {
        // The third state, BST_INDETERMINATE, also gives false.
        return SendMessageW(FindByCaption(window, caption), BM_GETCHECK, 0, 0) == BST_CHECKED;
    });
}

bool Window::CanClick(const Where& caption) const {
    return Ask([caption](HWND window) { return TakesInput(FindByCaption(window, caption)); });
}

bool Window::CanUseMenu(const std::string& caption) const {
    return Ask([caption](HWND window) { return FindMenuEntry(window, caption).enabled; });
}

std::string Window::Status() const {
    return Ask([](HWND window) { return TextOf(FindInput(window, {}, {STATUSCLASSNAMEW})); });
}

std::vector<Texts> Window::Rows() const {
    return Ask([](HWND window) { return RowsOf(ListIn(window)); });
}

std::string Window::FocusedText() const {
    // GetFocus knows only the focus of the calling thread, so it has to be asked there.
    return Ask([](HWND /*window*/) { return TextOf(GetFocus()); });
}

std::string Window::Description() const {
    return Ask(Describe);
}

void Window::TakePicture(const std::string& png_path) const {
    Ask([png_path](HWND window) { SavePicture(window, png_path); });
}

}  // namespace keldrin::robot
