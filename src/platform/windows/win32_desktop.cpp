#include "platform/windows/win32_desktop.h"

#include <windows.h>

#include <htmlhelp.h>
#include <shellapi.h>

#include "platform/windows/clipboard.h"
#include "platform/windows/com_error.h"
#include "platform/windows/module.h"
#include "platform/windows/scoped.h"
#include "platform/windows/wide.h"

namespace keldrin {
namespace {

// The viewer comes from the system folder alone, never from beside a schedule. It stays loaded,
// since its windows and threads outlive the call.
void CallHelpViewer(HWND owner, const wchar_t* path, UINT command) {
    const HMODULE viewer = LoadLibraryExW(L"hhctrl.ocx", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    auto* const html_help = ExportOf<decltype(HtmlHelpW)>(viewer, "HtmlHelpW");
    if (html_help) html_help(owner, path, command, 0);
}

}  // namespace

void Win32Desktop::OpenAddress(std::string_view address) {
    ShellExecuteW(nullptr, nullptr, Widen(address).c_str(), nullptr, L"C:\\", SW_SHOWNORMAL);
}

void Win32Desktop::StartProgram(std::string_view path) {
    const std::wstring program = Widen(path);
    std::wstring command_line = L'"' + program + L'"';
    STARTUPINFOW startup{.cb = sizeof(STARTUPINFOW)};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &started)) {
        const std::string reason = SystemMessage(GetLastError());
        throw Error(errors::kFileNotFound, reason + ": " + std::string(path));
    }
    const ScopedHandle process(started.hProcess);
    const ScopedHandle thread(started.hThread);
}

void Win32Desktop::ShowHelp(std::string_view path) {
    CallHelpViewer(GetActiveWindow(), Widen(path).c_str(), HH_DISPLAY_TOPIC);
    help_shown_ = true;
}

void Win32Desktop::CloseAllHelp() {
    if (help_shown_) CallHelpViewer(nullptr, nullptr, HH_CLOSE_ALL);
    help_shown_ = false;
}

void Win32Desktop::ClearClipboard() {
    if (const OpenedClipboard clipboard; clipboard) EmptyClipboard();
}

}  // namespace keldrin
