// The child window that shows one control. Each kind of control has its kind of widget, which
// mirrors the control's state and turns the window's notifications into the control's handlers.
#pragma once

#include <memory>

#include "platform/controls.h"
#include "platform/windows/ui/handles.h"
#include "platform/windows/ui/screen.h"

namespace keldrin::ui {

class Widget {
public:
    virtual ~Widget() = default;
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // The window goes with its parent.
    HWND Handle() const { return window_; }

    // From the control to the window.
    void Rescale(Scale scale);
    void ShowEverything();
    virtual void Show(Change change);
    // Shows what Show has put off because more of the same was likely to follow.
    virtual void CatchUp() {}

    // From the window to the control. Collect fetches state that comes without a notification; the
    // others answer with the handler to run, if any.
    virtual void Collect() {}
    virtual Handler OnCommand(UINT /*code*/) { return {}; }
    virtual Handler OnNotify(NMHDR& /*notice*/, LRESULT& /*answer*/) { return {}; }
    virtual Handler OnEnterKey() { return {}; }

    // Answers the background brush, or null for the usual colours.
    virtual HBRUSH Color(HDC /*canvas*/) const { return nullptr; }
    virtual void Draw(const DRAWITEMSTRUCT& /*request*/) const {}

protected:
    Widget(const Control& control, HWND window);
    Widget(const Control& control, HWND parent, const wchar_t* window_class, DWORD style,
           DWORD extended_style = 0);

    // Gives the window its place, and whatever else is measured in pixels.
    virtual void Arrange(Scale scale);
    HFONT ShownFont() const { return font_.get(); }
    void SetStyleBit(DWORD bit, bool set);

private:
    const Control& control_;
    HWND window_;
    Scale scale_{USER_DEFAULT_SCREEN_DPI};
    ScopedFont font_;
};

// A widget whose control is of a known kind.
template <class Kind>
class WidgetOf : public Widget {
protected:
    template <class... Window>
    explicit WidgetOf(Kind& shown, Window... window) : Widget(shown, window...), control(shown) {}

    Kind& control;
};

std::unique_ptr<Widget> MakeWidget(Label& label, HWND parent);
std::unique_ptr<Widget> MakeWidget(Frame& frame, HWND parent);
std::unique_ptr<Widget> MakeWidget(Picture& picture, HWND parent);
std::unique_ptr<Widget> MakeWidget(Divider& divider, HWND parent);
std::unique_ptr<Widget> MakeWidget(StatusLine& line, HWND parent);
std::unique_ptr<Widget> MakeWidget(Button& button, HWND parent);
std::unique_ptr<Widget> MakeWidget(CheckBox& box, HWND parent);
std::unique_ptr<Widget> MakeWidget(OptionButton& option, HWND parent);
std::unique_ptr<Widget> MakeWidget(TextBox& box, HWND parent);
std::unique_ptr<Widget> MakeWidget(ComboBox& list, HWND parent);
std::unique_ptr<Widget> MakeWidget(ListView& list, HWND parent);

// The widget of the control's kind; none for a menu entry.
std::unique_ptr<Widget> MakeWidgetFor(Control& control, HWND parent);

// A dialog window without controls.
HWND CreateEmptyDialog(HWND parent, DWORD style, DWORD extended_style, DLGPROC procedure);

// Whether a dialog procedure gives its answer to this message as its result.
constexpr bool IsColorRequest(UINT message) {
    return message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC;
}

}  // namespace keldrin::ui
