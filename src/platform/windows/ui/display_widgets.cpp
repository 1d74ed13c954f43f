// The widgets that only show something: label, frame, picture, divider and status line.
#include <windows.h>

#include <commctrl.h>

#include "platform/windows/ui/images.h"
#include "platform/windows/ui/widget.h"
#include "platform/windows/wide.h"

namespace keldrin::ui {
namespace {

class LabelWidget : public WidgetOf<Label> {
public:
    LabelWidget(Label& label, HWND parent)
        : WidgetOf(label, parent, WC_STATICW,
                   WS_GROUP | SS_NOPREFIX | (label.Look().link ? SS_NOTIFY : 0)) {}

    void Show(Change change) override {
        if (change == Change::Alignment) SetStyleBit(SS_CENTER, control.Look().centered);
        Widget::Show(change);
    }

    Handler OnCommand(UINT code) override {
        return code == STN_CLICKED ? control.on_click : nullptr;
    }

    HBRUSH Color(HDC canvas) const override {
        if (!control.Look().link) return nullptr;
        SetTextColor(canvas, GetSysColor(COLOR_HOTLIGHT));
        SetBkColor(canvas, GetSysColor(COLOR_BTNFACE));
        return GetSysColorBrush(COLOR_BTNFACE);
    }
};

// A child dialog, which the keyboard enters as if its controls stood in the form itself.
class FrameWidget : public WidgetOf<Frame> {
public:
    FrameWidget(Frame& frame, HWND parent)
        : WidgetOf(frame, CreateEmptyDialog(parent, WS_CHILD | WS_GROUP | DS_CONTROL,
                                            WS_EX_CONTROLPARENT, PassToParent)) {
        if (frame.Text().empty()) return;
        border_ = Created(CreateWindowExW(0, WC_BUTTONW, Widen(frame.Text()).c_str(),
                                          WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX, 0, 0, 0,
                                          0, Handle(), nullptr, nullptr, nullptr));
    }

    void Show(Change change) override {
        if (change == Change::Enabled && border_) EnableWindow(border_, control.Enabled());
        if (change != Change::Text) Widget::Show(change);
    }

private:
    static INT_PTR CALLBACK PassToParent(HWND frame, UINT message, WPARAM first, LPARAM second) {
        const bool from_control = message == WM_COMMAND || message == WM_NOTIFY ||
                                  message == WM_DRAWITEM || IsColorRequest(message);
        if (!from_control) return FALSE;
        const LRESULT answer = SendMessageW(GetParent(frame), message, first, second);
        SetWindowLongPtrW(frame, DWLP_MSGRESULT, answer);
        return IsColorRequest(message) ? answer : TRUE;
    }

    void Arrange(Scale scale) override {
        Widget::Arrange(scale);
        if (!border_) return;
        SendMessageW(border_, WM_SETFONT, reinterpret_cast<WPARAM>(ShownFont()), FALSE);
        MoveWindow(border_, 0, 0, scale.Pixels(control.Bounds().width),
                   scale.Pixels(control.Bounds().height), TRUE);
    }

    HWND border_ = nullptr;
};

class PictureWidget : public WidgetOf<Picture> {
public:
    PictureWidget(Picture& picture, HWND parent)
        : WidgetOf(picture, parent, WC_STATICW, WS_GROUP | SS_OWNERDRAW) {}

    void Draw(const DRAWITEMSTRUCT& request) const override {
        const RECT& area = request.rcItem;
        const ScopedBitmap image = RenderImage(control.Text(), area.right, area.bottom);
        if (!image) return;
        const ScopedCanvas source = NewCanvas();
        const Selected selected(source.get(), image.get());
        BitBlt(request.hDC, 0, 0, area.right, area.bottom, source.get(), 0, 0, SRCCOPY);
    }
};

class DividerWidget : public WidgetOf<Divider> {
public:
    DividerWidget(Divider& divider, HWND parent)
        : WidgetOf(divider, parent, WC_STATICW, WS_GROUP | SS_ETCHEDHORZ) {}

private:
    void Arrange(Scale scale) override {
        constexpr int kEtchedPixels = 2;
        const Rect& bounds = control.Bounds();
        MoveWindow(Handle(), scale.Pixels(bounds.left), scale.Pixels(bounds.top),
                   scale.Pixels(bounds.width), kEtchedPixels, TRUE);
    }
};

class StatusWidget : public WidgetOf<StatusLine> {
public:
    StatusWidget(StatusLine& line, HWND parent)
        : WidgetOf(line, parent, STATUSCLASSNAMEW, WS_GROUP | CCS_NORESIZE | CCS_NOPARENTALIGN) {}

    // A repaint can take far longer than the step that it tells of.
    void Show(Change change) override {
        constexpr ULONGLONG kLeastMillisecondsApart = 50;
        if (change == Change::Text) return ShowText();
        if (change != Change::Progress) return Widget::Show(change);
        if (GetTickCount64() - painted_at_ >= kLeastMillisecondsApart) ShowText();
    }

    void CatchUp() override { ShowText(); }

private:
    void ShowText() {
        Widget::Show(Change::Text);
        UpdateWindow(Handle());
        painted_at_ = GetTickCount64();
    }

    ULONGLONG painted_at_ = 0;
};

}  // namespace

std::unique_ptr<Widget> MakeWidget(Label& label, HWND parent) {
    return std::make_unique<LabelWidget>(label, parent);
}

std::unique_ptr<Widget> MakeWidget(Frame& frame, HWND parent) {
    return std::make_unique<FrameWidget>(frame, parent);
}

std::unique_ptr<Widget> MakeWidget(Picture& picture, HWND parent) {
    return std::make_unique<PictureWidget>(picture, parent);
}

std::unique_ptr<Widget> MakeWidget(Divider& divider, HWND parent) {
    return std::make_unique<DividerWidget>(divider, parent);
}

std::unique_ptr<Widget> MakeWidget(StatusLine& line, HWND parent) {
    return std::make_unique<StatusWidget>(line, parent);
}

}  // namespace keldrin::ui
