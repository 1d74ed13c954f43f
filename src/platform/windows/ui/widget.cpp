#include "platform/windows/ui/widget.h"

#include <utility>

#include "platform/windows/ui/control_ids.h"
#include "platform/windows/wide.h"

namespace keldrin::ui {
namespace {

template <class... Kinds>
std::unique_ptr<Widget> MakeAmong(Control& control, HWND parent) {
    std::unique_ptr<Widget> widget;
    const auto make = [&](auto* of_kind) {
        if (of_kind) widget = MakeWidget(*of_kind, parent);
    };
    (make(dynamic_cast<Kinds*>(&control)), ...);
    return widget;
}

}  // namespace

Widget::Widget(const Control& control, HWND window) : control_(control), window_(window) {}

Widget::Widget(const Control& control, HWND parent, const wchar_t* window_class, DWORD style,
               DWORD extended_style)
    : Widget(control, Created(CreateWindowExW(
                          extended_style, window_class, L"", WS_CHILD | style, 0, 0, 0, 0, parent,
                          reinterpret_cast<HMENU>(INT_PTR{IdOf(control)}), nullptr, nullptr))) {}

void Widget::Rescale(Scale scale) {
    Font look = control_.Look().font;
    look.underlined |= control_.Look().link;
    const ScopedFont previous = std::exchange(font_, scale.MakeFont(look));
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
    scale_ = scale;
    Arrange(scale);
}

void Widget::ShowEverything() {
    for (const Change change : {Change::Text, Change::Alignment, Change::Items, Change::Selection,
                                Change::Enabled, Change::Visible}) {
        Show(change);
    }
}

void Widget::Show(Change change) {
    switch (change) {
        case Change::Text:
            // Writing what the user has just typed would move the caret.
            if (const std::wstring text = Widen(control_.Text()); text != WindowText(window_)) {
                SetWindowTextW(window_, text.c_str());
            }
            break;
        case Change::Enabled:
            EnableWindow(window_, control_.Enabled());
            break;
        case Change::Visible:
            ShowWindow(window_, control_.Visible() ? SW_SHOWNA : SW_HIDE);
            break;
        case Change::Bounds:
            Arrange(scale_);
            // A move carries the pixels along, those of a neighbour that lay over it included.
            RedrawWindow(GetParent(window_), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
            break;
        default:
            break;
    }
}

void Widget::Arrange(Scale scale) {
    const Rect& bounds = control_.Bounds();
    MoveWindow(window_, scale.Pixels(bounds.left), scale.Pixels(bounds.top),
               scale.Pixels(bounds.width), scale.Pixels(bounds.height), TRUE);
}

void Widget::SetStyleBit(DWORD bit, bool set) {
    const auto style = static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE));
    SetWindowLongW(window_, GWL_STYLE, static_cast<LONG>(set ? style | bit : style & ~bit));
    InvalidateRect(window_, nullptr, TRUE);
}

std::unique_ptr<Widget> MakeWidgetFor(Control& control, HWND parent) {
    return MakeAmong<Label, Frame, Picture, Divider, StatusLine, Button, CheckBox, OptionButton,
                     TextBox, ComboBox, ListView>(control, parent);
}

HWND CreateEmptyDialog(HWND parent, DWORD style, DWORD extended_style, DLGPROC procedure) {
    struct alignas(DWORD) {
        DLGTEMPLATE header;
        WORD no_menu_class_or_title[3];
    } const empty{{.style = style, .dwExtendedStyle = extended_style, .cx = 200, .cy = 200}, {}};
    return Created(CreateDialogIndirectW(nullptr, &empty.header, parent, procedure));
}

}  // namespace keldrin::ui
