// The window system on Win32. It belongs to one thread, and holds nothing of Windows while no form
// is open.
#pragma once

#include <vector>

#include "platform/windowing.h"

struct tagMSG;

namespace keldrin {

namespace ui {
class FormWindow;
}

class Win32Windowing final : public Windowing {
public:
    void DoEvents() override;

    Cursor MousePointer() const override { return pointer_; }
    void SetMousePointer(Cursor cursor) override;
    void Beep() override;

    Size MeasureLabel(std::string_view text, std::optional<int> width) const override;

    Answer Ask(std::string_view prompt, std::string_view title, Buttons buttons,
               Icon icon) override;
    std::string InputBox(std::string_view prompt, std::string_view title,
                         std::string_view initial_text) override;
    std::string BrowseForFolder(std::string_view prompt, std::string_view start_folder) override;

private:
    // WM_QUIT closes the form without asking it, and is passed on to the loop beneath.
    void RunModal(Form& form, Point center) override;
    void Dispatch(tagMSG& message);

    std::vector<ui::FormWindow*> windows_;  // the topmost last
    Point center_;                          // of the latest form
    Cursor pointer_ = Cursor::Default;
};

}  // namespace keldrin
