// A form's menu entries, as they stand now, as a Windows menu with its icons and shortcuts.
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/windows/ui/handles.h"
#include "platform/windows/ui/screen.h"

namespace keldrin::ui {

class MenuBar {
public:
    MenuBar(const Form& form, Scale scale);

    // Null for a form without menu entries.
    HMENU Handle() const { return menu_.get(); }
    // Answers whether the message was a shortcut, which the window has then received as a command.
    bool TranslateShortcut(HWND window, MSG& message) const;

private:
    ScopedMenu Build(const Form& form, const Control* parent, Scale scale);
    void Append(HMENU menu, const MenuItem& item, Scale scale);

    std::vector<ScopedBitmap> icons_;
    ScopedMenu menu_;
    ScopedAccelerators shortcuts_;
};

}  // namespace keldrin::ui
