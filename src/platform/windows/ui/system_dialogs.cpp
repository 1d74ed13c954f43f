#include "platform/windows/ui/system_dialogs.h"

#include <windows.h>

#include <shlobj.h>

#include "platform/windows/ui/handles.h"
#include "platform/windows/ui/modality.h"
#include "platform/windows/ui/visual_styles.h"
#include "platform/windows/wide.h"

namespace keldrin::ui {
namespace {

UINT StyleOf(Buttons buttons) {
    if (buttons == Buttons::YesNo) return MB_YESNO;
    return buttons == Buttons::YesNoCancel ? MB_YESNOCANCEL : MB_OK;
}

UINT StyleOf(Icon icon) {
    if (icon == Icon::Stop) return MB_ICONSTOP;
    return icon == Icon::Exclamation ? MB_ICONEXCLAMATION : 0;
}

int CALLBACK BrowseCallbackProc(HWND dialog, UINT message, LPARAM item, LPARAM start_folder) {
    wchar_t path[MAX_PATH] = {};
    if (message == BFFM_INITIALIZED) {
        SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, start_folder);
    } else if (message == BFFM_SELCHANGED) {
        // A folder outside the file system has no path, and so clears the status line.
        SHGetPathFromIDListW(reinterpret_cast<PCIDLIST_ABSOLUTE>(item), path);
        Send(dialog, BFFM_SETSTATUSTEXTW, 0, path);
    }
    return 0;
}

}  // namespace

Answer ShowMessageBox(std::string_view prompt, std::string_view title, Buttons buttons, Icon icon) {
    const VisualStyles styles;
    switch (MessageBoxW(FrontWindow(), Widen(prompt).c_str(), Widen(title).c_str(),
                        StyleOf(buttons) | StyleOf(icon))) {
        case IDOK:
            return Answer::Ok;
        case IDYES:
            return Answer::Yes;
        case IDNO:
            return Answer::No;
        default:
            return Answer::Cancel;
    }
}

std::string PickFolder(std::string_view prompt, std::string_view start_folder) {
    const VisualStyles styles;
    const std::wstring title = Widen(prompt);
    const std::wstring start = Widen(start_folder);
    BROWSEINFOW request{.hwndOwner = FrontWindow(),
                        .lpszTitle = title.c_str(),
                        .ulFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN | BIF_STATUSTEXT,
                        .lpfn = BrowseCallbackProc,
                        .lParam = reinterpret_cast<LPARAM>(start.c_str())};
    const Scoped<PIDLIST_ABSOLUTE, CoTaskMemFree> folder(SHBrowseForFolderW(&request));
    wchar_t path[MAX_PATH] = {};
    return folder && SHGetPathFromIDListW(folder.get(), path) ? Narrow(path) : std::string();
}

}  // namespace keldrin::ui
