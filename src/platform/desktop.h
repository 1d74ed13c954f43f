// The user's desktop beyond the add-in's own windows: shell, help viewer and clipboard.
#pragma once

#include <string_view>

namespace keldrin {

class Desktop {
public:
    virtual ~Desktop() = default;

    // Opens a web or mail address. When nothing can open it, nothing happens.
    virtual void OpenAddress(std::string_view address) = 0;
    // Starts the program at exactly this path, without waiting for it. Throws Error.
    virtual void StartProgram(std::string_view path) = 0;

    // Opens a help file at its default topic, owned by the active window.
    virtual void ShowHelp(std::string_view path) = 0;
    virtual void CloseAllHelp() = 0;

    virtual void ClearClipboard() = 0;
};

}  // namespace keldrin
