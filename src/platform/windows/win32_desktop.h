// The Windows shell, HTML Help and the clipboard.
#pragma once

#include "platform/desktop.h"

namespace keldrin {

class Win32Desktop final : public Desktop {
public:
    void OpenAddress(std::string_view address) override;
    void StartProgram(std::string_view path) override;

    void ShowHelp(std::string_view path) override;
    void CloseAllHelp() override;

    void ClearClipboard() override;

private:
    bool help_shown_ = false;
};

}  // namespace keldrin
